// The buttons of each window's title bar as the window system is asked for them once the window
// shows (the flags of its native window, from which the window manager's hints are made).
#include "editor/frmCustomFre.h"
#include "factory/frmPartFill.h"
#include "factory/frmVitualKey.h"
#include "platform/timer.h"
#include "shell_fixture.h"

#include <QWindow>

namespace {

class TitleBars : public ShellTest {
 protected:
  void TearDown() override {
    frmVitualKey::unload();
    frmPartFill::unload();
    frmCustomFre::unload();
    ShellTest::TearDown();
  }
};

// Every window the user may close has its close box, the service window too (a tool window with
// a maximise button, whose hints once left the close box out); the start-up picture has none.
TEST_F(TitleBars, EveryWindowButTheStartUpPictureShowsWithItsCloseBox) {
  startTexts(3, "[Setting]\nFirRun=0\nLanguage=3\n");
  for (int port = 1; port <= 16; ++port)  // the port tests of the loads reach no real port
    platform::ini::writeString(folder.path("dravenk.def"), "Config", QStringLiteral("Device%1").arg(port),
                               folder.path(QStringLiteral("nodevice%1").arg(port)));
  mdifrmMain& main = mdifrmMain::get();
  main.show();
  frmMain::SetOwner(&main);  // as the start-up does
  frmSplash& splash = frmSplash::get();
  splash.tmrSoftInit->stop();               // this start-up goes no further
  frmInputCode::get().tmrAutoExit->stop();  // the code prompt waits
  const std::initializer_list<QWidget*> closable{&main,
                                                 &frmAdjMode::get(),
                                                 &frmMain::get(),
                                                 &frmAdjMore::get(),
                                                 &frmVitualKey::get(),
                                                 &frmPartFill::get(),
                                                 &frmInputCode::get(),
                                                 &frmFlashSoft::get(),
                                                 &frmCommun::get(),
                                                 &frmToolCom::get(),
                                                 &frmCustomFre::get(),
                                                 &frmSetVolume::get(),
                                                 &frmAboutSoft::get(),
                                                 &frmShowErr::get()};
  const auto flagsShown = [](QWidget* w) {
    w->show();
    return w->windowHandle() ? w->windowHandle()->flags() : Qt::WindowFlags();
  };
  for (QWidget* w : closable) {
    const char* name = w->metaObject()->className();
    const Qt::WindowFlags flags = flagsShown(w);
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << name;
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint)) << name;
  }
  const Qt::WindowFlags service = frmMain::get().windowHandle()->flags();
  EXPECT_EQ(service & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_TRUE(service.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(service.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flagsShown(&splash).testFlag(Qt::WindowCloseButtonHint));
}

}  // namespace
