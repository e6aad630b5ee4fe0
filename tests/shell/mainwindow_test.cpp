// The main window: its menus, toolbar and status bar in each language, and its commands.
#include "core/program.h"
#include "shell/mdifrmMain.h"
#include "shell/modSoftFace.h"
#include "shell/shellvalues.h"
#include "shell_fixture.h"

#include <QMenuBar>
#include "support/dialogs.h"

namespace {

class MainWindow : public ShellTest, public ::testing::WithParamInterface<int> {
 protected:
  mdifrmMain& open(int language) {
    writeSettings("[Setting]\nFirRun=0\n");
    gstrDefFile = folder.path("dravenk.def");
    gintLanguage = static_cast<std::int16_t>(language);
    modSoftFace::InitSoftFaceStr();
    gstrDatFile = folder.path("Data/Untitled.Kmr4");
    mdifrmMain& w = mdifrmMain::get();
    mdimoduMain::SetSoftFace();
    w.show();
    return w;
  }
};

TEST_P(MainWindow, ShowsTheTextsOfTheLanguage) {
  const int language = GetParam();
  mdifrmMain& w = open(language);
  EXPECT_EQ(w.windowTitle(), softFace(16));
  EXPECT_EQ(w.mnuFile->title(), softFace(20));
  EXPECT_EQ(w.mnuLangSel1->text(), softFace(57));
  EXPECT_EQ(w.tlbButtons[12]->text(), softFace(8));
  EXPECT_EQ(w.PanelText(1), softFace(94));
  EXPECT_EQ(w.PanelText(3), softFace(85) + folder.path("Data/Untitled.Kmr4"));
  testing_support::wait(50);
  testing_support::screenshot(w, QStringLiteral("main_window_%1").arg(language));
  w.mnuSet->popup(w.mapToGlobal(QPoint(100, 30)));
  testing_support::wait(50);
  testing_support::screenshot(*w.mnuSet, QStringLiteral("settings_menu_%1").arg(language));
  w.mnuSet->hide();
}

INSTANTIATE_TEST_SUITE_P(Languages, MainWindow, ::testing::Values(1, 2, 3));

}  // namespace
