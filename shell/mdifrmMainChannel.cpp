// What the channel window's option buttons ask of the main window: the factory defaults opened
// as a data file, and the factory gate in front of the alignment window.
#include "core/program.h"
#include "editor/chmemhost.h"
#include "factory/accessgate.h"
#include "factory/frmAdjMode.h"
#include "shell/mdifrmMain.h"

namespace {

class MainWindowHost : public ChMemHost {
 public:
  void OpenFactoryDefaults(const QString& path) override {
    mdifrmMain& main = mdifrmMain::get();
    if (!main.OpenFile(path)) return;
    // The defaults are read, not opened for editing: a later save must not go over them.
    gstrDatFile = gstrUntitledFile;
    main.ShowDatFilePanel();
  }
  void OpenAlignmentWindow() override {
    if (!accessgate::Ask(accessgate::Gate::AlignmentWindow, nullptr)) return;
    frmAdjMode& window = frmAdjMode::get();
    window.show();
    window.raise();
    window.activateWindow();
  }
};

}  // namespace

void mdifrmMain::ConnectChannelWindow() {
  static MainWindowHost host;
  chmemhost::set(&host);
}
