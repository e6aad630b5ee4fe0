// The channel window's option buttons that reach above the editor, in a started program: the
// factory defaults opened through the main window, and the factory gate to the alignment window.
#include "core/image.h"
#include "core/modAdjMode.h"
#include "core/program.h"
#include "editor/frmChMem.h"
#include "factory/frmAdjMode.h"
#include "factory/frmInputCode.h"
#include "platform/widgets/textbox.h"
#include "start_fixture.h"
#include "support/image_bytes.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTest>

using testing_support::answerMessageBox;
using testing_support::answeredMessages;
using testing_support::dataRegions;

namespace {

class OptionButtons : public StartTest {
 protected:
  void SetUp() override {
    prepare(3);
    set("AccessCode", "Base", "24681357");
    start();
  }
  QPushButton* button(int i) { return frmChMem::get().cmdPc.at(static_cast<std::size_t>(i)); }
  // Presses the gate button and types keys into the code prompt, which then closes.
  void throughGate(const QString& keys) {
    testing_support::whenModal([keys](QWidget* w) {
      auto* prompt = qobject_cast<frmInputCode*>(w);
      ASSERT_NE(prompt, nullptr);
      EXPECT_EQ(prompt->parentWidget(), nullptr);
      QTest::keyClicks(prompt->txtInputCode, keys);
      prompt->close();
    });
    button(4)->click();
  }
};

TEST_F(OptionButtons, RestoreDefaultSettingReadsTheFactoryDefaultsAsAnUntitledFile) {
  const QString defaults = folder.path("DefRadioSet.def");
  modAdjMode::ReadDatFile(defaults);
  const QByteArray factory = dataRegions();
  gbytIicDat.fill(0x11);
  const QString current = folder.path("Data/mine.Kmr4");
  gstrDatFile = current;
  mdifrmMain& main = mdifrmMain::get();

  answerMessageBox(QMessageBox::Yes);
  button(0)->click();
  EXPECT_EQ(dataRegions(), factory);
  EXPECT_EQ(gstrDatFile, gstrUntitledFile) << "a later save does not go over the defaults";
  EXPECT_EQ(main.PanelText(3), "File Name:" + gstrUntitledFile);
  EXPECT_EQ(frmChMem::get().chkPc[3]->isChecked(), gbytIicDat[0xEC0B] != 0) << "the pages show them";

  // a defaults file that cannot be read changes nothing and says so
  gbytIicDat.fill(0x22);
  const QByteArray before = dataRegions();
  gstrDatFile = current;
  ASSERT_TRUE(QFile::remove(defaults));
  answerMessageBox(QMessageBox::Yes);
  answerMessageBox(QMessageBox::Ok);
  button(0)->click();
  EXPECT_EQ(dataRegions(), before);
  EXPECT_EQ(gstrDatFile, current);
  EXPECT_TRUE(answeredMessages().contains("The file could not be opened:\n" + defaults + "\nIt does not exist."))
      << answeredMessages().join(" | ").toStdString();
}

TEST_F(OptionButtons, TheGateButtonOpensTheAlignmentWindowOnlyForTheBaseCode) {
  for (const char* wrong : {"", "2468135", "24681357 ", "87654321"}) {
    throughGate(QLatin1String(wrong));
    EXPECT_FALSE(frmAdjMode::loaded() && frmAdjMode::get().isVisible()) << wrong;
  }
  throughGate(QStringLiteral("24681357"));
  ASSERT_TRUE(frmAdjMode::loaded());
  EXPECT_TRUE(frmAdjMode::get().isVisible());
  EXPECT_FALSE(frmInputCode::loaded()) << "the prompt is gone";
  EXPECT_TRUE(gstrInputCode.isEmpty());
  EXPECT_TRUE(answeredMessages().isEmpty());
}

}  // namespace
