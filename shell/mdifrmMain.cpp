#include "shell/mdifrmMain.h"

#include "core/chdisplay.h"
#include "core/image.h"
#include "core/modAdjMode.h"
#include "core/modShowErr.h"
#include "editor/frmChMem.h"
#include "platform/paths.h"

#include <algorithm>
#include <array>

namespace {
constexpr int kKeptFirst = 0xE700;
constexpr int kKeptCount = 17;  // band limits and the model byte
}  // namespace

void mdifrmMain::NewFileSol() {
  modShowErr::Trap(QStringLiteral("mdifrmMain->NewFileSol"), [] {
    std::array<std::uint8_t, kKeptCount> kept;
    std::copy_n(gbytIicDat.begin() + kKeptFirst, kKeptCount, kept.begin());
    InitTempArray();
    std::copy(kept.begin(), kept.end(), gbytIicDat.begin() + kKeptFirst);
    frmChMem::get().cboGridChCtdcs->hide();
    modChMem::SoftDisplay();
  });
}

void mdifrmMain::InitTempArray() {
  modShowErr::Trap(QStringLiteral("mdifrmMain->InitTempArray"), [] {
    modAdjMode::ReadDatFile(platform::inProgramFolder(QStringLiteral("dhcpqec.def")));
  });
}
