// The main window: its menus, toolbar and status bar in each language, and its commands.
#include "core/program.h"
#include "shell/mdifrmMain.h"
#include "shell/modSoftFace.h"
#include "shell/pictures.h"
#include "shell/shellvalues.h"
#include "shell_fixture.h"

#include <QMenuBar>
#include "support/dialogs.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

namespace {

class MainWindow : public ShellTest, public ::testing::WithParamInterface<int> {
 protected:
  mdifrmMain& open(int language) {
    gstrDatFile = folder.path("Data/Untitled.Kmr4");
    startTexts(language);
    mdifrmMain& w = mdifrmMain::get();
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

namespace {

// Counts what the commands of the main window would run, through the keys of the toolbar.
class Commands : public ShellTest {
 protected:
  void SetUp() override {
    startTexts(3);
    w.show();
    w.activateWindow();
    testing_support::wait(20);
  }
  mdifrmMain& w = mdifrmMain::get();
};

TEST_F(Commands, OnlyTheShortcutsOfShownItemsAct) {
  // Ctrl+N asks the New question: answering No changes nothing
  testing_support::answerMessageBox(QMessageBox::No);
  QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(testing_support::answeredMessages(), QStringList{"All data will be cleared,continue?"});

  // the items behind these keys are hidden or stand in a hidden menu (Ctrl+P, the print key,
  // is the Print button's)
  const bool lockBefore = w.mnuChLock->isChecked();
  for (auto [key, mod] : {std::pair{Qt::Key_L, Qt::ControlModifier}, {Qt::Key_F1, Qt::NoModifier},
                          {Qt::Key_F2, Qt::NoModifier}, {Qt::Key_F7, Qt::NoModifier},
                          {Qt::Key_T, Qt::ControlModifier},
                          {Qt::Key_B, Qt::ControlModifier}, {Qt::Key_M, Qt::ControlModifier},
                          {Qt::Key_F, Qt::ControlModifier}})
    QTest::keyClick(&w, key, mod);
  testing_support::wait(30);
  EXPECT_EQ(w.mnuChLock->isChecked(), lockBefore);
  EXPECT_EQ(w.PanelText(1), "Ready");
  EXPECT_EQ(testing_support::answeredMessages().size(), 1);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Commands, ToolbarKeysAreComparedExactly) {
  testing_support::answerMessageBox(QMessageBox::No);
  w.tlbMdiFrmMain_ButtonClick("FileNew");
  EXPECT_EQ(testing_support::answeredMessages().size(), 1);
  for (const char* key : {"filenew", "FILENEW", "Exit ", "", "Other"})
    w.tlbMdiFrmMain_ButtonClick(key);
  testing_support::wait(30);
  EXPECT_EQ(testing_support::answeredMessages().size(), 1);
  EXPECT_TRUE(w.isVisible());
}

TEST_F(Commands, ToolbarButtonsRunTheirKeys) {
  // the real button of "Exit" asks the exit question
  testing_support::answerMessageBox(QMessageBox::No);
  w.tlbButtons[16]->trigger();
  EXPECT_EQ(testing_support::answeredMessages(), QStringList{"Are you sure want to exit?"});
  EXPECT_EQ(w.tlbButtons[16]->data().toString(), "Exit");
  EXPECT_TRUE(w.tlbButtons[1]->isSeparator());
  EXPECT_TRUE(w.tlbButtons[17]->isSeparator());
  EXPECT_TRUE(w.tlbButtons[12]->icon().isNull()) << "Print has no picture";
  EXPECT_FALSE(w.tlbButtons[7]->icon().isNull());
}

}  // namespace

namespace {

// The program's icon draws a size when it is first asked for, and gives what the set of all
// its drawn sizes gives: the same pixels for every size, mode and state, drawn sizes or not
// (the toolbar's pictures are icons of the same kind).
TEST(ProgramIcon, GivesWhatTheSetOfItsDrawnSizesGives) {
  QIcon set;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) set.addPixmap(QPixmap::fromImage(pictures::ProgramIconImage(size)));
  const QIcon icon = pictures::ProgramIcon();
  const QIcon copy = icon;  // a copy answers the same
  EXPECT_EQ(icon.availableSizes(), set.availableSizes());
  EXPECT_EQ(icon.availableSizes(QIcon::Disabled), set.availableSizes(QIcon::Disabled));
  for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
    for (QIcon::State state : {QIcon::Off, QIcon::On})
      for (int size : {16, 20, 24, 32, 48, 64, 100, 128, 256, 300}) {
        const QString what = QStringLiteral("size %1, mode %2, state %3").arg(size).arg(mode).arg(state);
        EXPECT_EQ(icon.actualSize(QSize(size, size), mode, state), set.actualSize(QSize(size, size), mode, state))
            << what.toStdString();
        EXPECT_EQ(icon.pixmap(size, mode, state).toImage(), set.pixmap(size, mode, state).toImage()) << what.toStdString();
        EXPECT_EQ(copy.pixmap(size, mode, state).toImage(), set.pixmap(size, mode, state).toImage()) << what.toStdString();
        // painted into a rectangle of that size
        QImage painted(size + 4, size + 4, QImage::Format_ARGB32_Premultiplied), expected = painted;
        painted.fill(Qt::transparent);
        expected.fill(Qt::transparent);
        {
          QPainter p(&painted), q(&expected);
          icon.paint(&p, QRect(2, 2, size, size), Qt::AlignCenter, mode, state);
          set.paint(&q, QRect(2, 2, size, size), Qt::AlignCenter, mode, state);
        }
        EXPECT_EQ(painted, expected) << what.toStdString();
      }
  // a wide rectangle
  EXPECT_EQ(icon.pixmap(QSize(64, 32)).toImage(), set.pixmap(QSize(64, 32)).toImage());
  // the toolbar's pictures are drawn the same way, in their three sizes
  EXPECT_EQ(pictures::ToolbarPicture(4).availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}}));
}

}  // namespace
