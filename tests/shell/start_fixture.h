#pragma once
// A whole start of the program in the test's own program folder: the shipped files, a settings
// file past its first run, and serial ports that are either the simulated radio or missing
// devices (so no test ever touches a real port).
#include "platform/ini.h"
#include "shell/frmSplash.h"
#include "shell/mdifrmMain.h"
#include "shell_fixture.h"
#include "support/dialogs.h"

#include <QDir>

class StartTest : public ShellTest {
 protected:
  // Ships the program's files and writes the settings: the shipped file with FirRun=0, the
  // language, and Device1..16 pointing at missing devices unless set otherwise.
  void prepare(int language) {
    for (const char* name : {"dravenk.def", "dhcpqec.def", "DefRadioSet.def", "Norvy_CHS_3.jpg",
                             "Norvy_CHT_3.jpg", "Norvy_ENG_3.jpg"})
      ASSERT_TRUE(folder.ship(name)) << name;
    set("Setting", "FirRun", "0");
    set("Setting", "Language", QString::number(language));
    for (int port = 1; port <= 16; ++port)
      set("Config", QStringLiteral("Device%1").arg(port), folder.path(QStringLiteral("nodevice%1").arg(port)));
  }
  void set(const QString& section, const QString& key, const QString& value) {
    ASSERT_TRUE(platform::ini::writeString(folder.path("dravenk.def"), section, key, value));
  }
  // Starts as the program does and waits until the start-up is over.
  mdifrmMain& start() {
    frmSplash& splash = frmSplash::get();
    EXPECT_FALSE(splash.EndsProgram());
    splash.show();
    EXPECT_TRUE(testing_support::waitUntil(
        [] { return !frmSplash::loaded() && mdifrmMain::loaded() && mdifrmMain::get().isVisible(); },
        10000));
    testing_support::wait(20);
    return mdifrmMain::get();
  }
};
