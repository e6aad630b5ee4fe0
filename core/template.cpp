/*
 * Loads the template into the memory image through the data-file reader, inside an error trap. For
 * New, it saves 17 image bytes before that load, puts them back after it, and then redraws.
 */
#include "core/template.h"

#include "core/chdisplay.h"
#include "core/chmemview.h"
#include "core/image.h"
#include "core/modAdjMode.h"
#include "core/modShowErr.h"
#include "platform/paths.h"

#include <algorithm>
#include <array>

namespace modTemplate {
namespace {

// The band limits (0xE700..0xE70F) and the model index (0xE710) stay as they are.
constexpr int kKeptFirst = 0xE700;
constexpr int kKeptCount = 17;

}  // namespace

QString TemplateFile() { return platform::inProgramFolder(QStringLiteral("dhcpqec.def")); }

bool InitTempArray() {
  return modShowErr::Trap(QStringLiteral("mdifrmMain->InitTempArray"),
                          [] { modAdjMode::ReadDatFile(TemplateFile()); });
}

bool NewFileSol() {
  std::array<std::uint8_t, kKeptCount> kept{};
  std::copy_n(gbytIicDat.begin() + kKeptFirst, kKeptCount, kept.begin());
  const bool read = InitTempArray();
  // The bytes are restored whether or not the read succeeded, so a failed load also leaves them as
  // they were.
  std::copy(kept.begin(), kept.end(), gbytIicDat.begin() + kKeptFirst);
  chmem::view().GridChCtdcs().Hide();
  modChMem::SoftDisplay();
  return read;
}

}  // namespace modTemplate
