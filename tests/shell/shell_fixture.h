#pragma once
// A program folder of its own for each test, with the settings file the test writes.
#include "core/program.h"
#include "editor/frmChMem.h"
#include "editor/frmSetVolume.h"
#include "factory/frmAdjMode.h"
#include "factory/frmAdjMore.h"
#include "factory/frmInputCode.h"
#include "factory/frmMain.h"
#include "firmware/frmFlashSoft.h"
#include "link/dialogs/frmCommun.h"
#include "link/dialogs/frmToolCom.h"
#include "link/wholeradio.h"
#include "platform/ini.h"
#include "shell/frmAboutSoft.h"
#include "shell/frmShowErr.h"
#include "shell/frmSplash.h"
#include "shell/mdifrmMain.h"
#include "shell/modSoftFace.h"
#include "shell/shellvalues.h"
#include "support/dialogs.h"
#include "support/link_values.h"
#include "support/testing.h"

#include <QCoreApplication>

#include <QStandardPaths>
#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// Ends what a test of the shell left of a started program, so the next test of the same test
// program starts afresh: the program's windows unloaded, the program-wide values as before a
// start.
inline void endProgram() {
  frmAboutSoft::unload();
  frmCommun::unload();
  frmToolCom::unload();
  frmFlashSoft::unload();
  frmInputCode::unload();
  frmAdjMore::unload();
  frmAdjMode::unload();
  frmMain::FollowLink(false);
  frmMain::unload();
  frmShowErr::unload();
  frmSplash::unload();
  frmSetVolume::unload();
  frmChMem::unload();
  mdifrmMain::unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  mdifrmMain::SetRestartStarter({});
  modWholeRadio::SetFirmwareChoice(nullptr);
  testing_support::resetLinkValues();
  gintSoftExit = 0;
  gblnNoExitAsk = 0;
  gstrChannelLock = QStringLiteral("ShowNo");
  gintVolumeMode = 0;
  gstrDatFile.clear();
  gstrUntitledFile.clear();
  platform::ini::forgetCachedFiles();
}

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() { QStandardPaths::setTestModeEnabled(true); }
  // Every answer a test gave was used by a dialog the program opened.
  void TearDown() override {
    EXPECT_EQ(testing_support::pendingAnswers(), 0);
    endProgram();
  }

  // Writes the settings file of the program folder.
  void writeSettings(const QByteArray& text) {
    ASSERT_TRUE(testing_support::writeFile(folder.path(QStringLiteral("dravenk.def")), text));
    platform::ini::forgetCachedFiles();
  }
  QString setting(const QString& section, const QString& key) {
    platform::ini::forgetCachedFiles();
    return platform::ini::readString(folder.path(QStringLiteral("dravenk.def")), section, key,
                                     QStringLiteral("<missing>"), 256);
  }

  // The settings file, the language and the UI texts of a started program, with the main
  // window's texts set.
  void startTexts(int language, const QByteArray& settings = "[Setting]\nFirRun=0\n") {
    writeSettings(settings);
    gstrDefFile = folder.path(QStringLiteral("dravenk.def"));
    gintLanguage = static_cast<std::int16_t>(language);
    modSoftFace::InitSoftFaceStr();
    mdimoduMain::SetSoftFace();
  }

  testing_support::ProgramFolder folder;
};
