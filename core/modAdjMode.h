#pragma once
// Data files: the radio's data regions of the memory image saved to and loaded from a file of
// exactly 12,800 bytes. One format serves the user's *.Kmr4 files, the template dhcpqec.def, the
// factory defaults DefRadioSet.def and the alignment window's factory data files.
//
// The file stores 11,264 payload bytes, image 0xC800..0xEFFF then 0xF800..0xFBFF, scrambled pair
// by pair with three byte permutations that are drawn afresh at every save and stored in the
// file itself (so two saves of one image differ, and both load alike). This only obscures the
// bytes: anybody with the file can read them back. There is no header, size field or checksum,
// and there must never be one: files of the radio's earlier programs load the same way.
//
// Neither procedure traps a failure: it throws platform::RuntimeError and the caller's error
// trap reports it.
#include "core/image.h"
#include "platform/files.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace modAdjMode {

inline constexpr int kDatFileSize = 12800;

// Loads the data file at path into image 0xC800..0xEFFF and 0xF800..0xFBFF, then tells the Flash
// grid that 0xC800..0xFBFF changed and refreshes the factory pages (AdjDatToFace). The file is
// opened for reading only; a file longer than 12,800 bytes loads its first 12,800. A missing or
// unreadable file, one that is not a regular file (a FIFO, a device, a folder) or one shorter
// than 12,800 bytes throws and leaves the image unchanged (the callers then show UI text 83,
// "Wrong file type!", or why the file was not opened). A file that was not opened is told in
// refusal (when given); the file is opened once. The other image bytes are never touched.
void ReadDatFile(const QString& path, platform::files::Refusal* refusal = nullptr);

// Saves the two data regions of the image as a data file at path: exactly 12,800 bytes, saved
// whole or not at all (platform::files::saveWhole), so a failed save, a full disk included,
// leaves an existing file as it was; a path that is not a regular file is refused. A new file is readable by its owner only (it holds the radio's
// passwords); an existing file keeps its permissions. Throws when the file cannot be written.
void WriteDatFile(const QString& path);

// Refreshes the factory pages from the image after a data file was loaded. Does nothing while
// the factory display is off (gintTmOn is 0); while it is on, runs the handler that the factory
// pages set (nothing when none is set).
void AdjDatToFace();

// Sets what AdjDatToFace runs while the factory display is on (the factory pages' display,
// which the start-up offers); an empty handler sets it back to nothing.
void SetAdjDatToFaceHandler(std::function<void()> handler);

// ---- the alignment window's bytes
//
// The power and frequency-trim table of page 62: 51 bytes from 0xF800 (entry 0 the frequency
// trim, 1..50 the power values), then their checksum (0x5A5A + the sum of the 51 bytes) mod
// 65,536 at 0xF833 (low byte) and 0xF834 (high byte).
inline constexpr int kPwrAdjAddress = 0xF800;
inline constexpr int kPwrAdjCount = 51;
inline constexpr int kPwrAdjSumAddress = 0xF833;

std::uint16_t PwrAdjSum(const IicImage& image);
// Stores value (0..255) as entry index (0..50) and the table's checksum; throws
// platform::RuntimeError with the image unchanged for an index or value outside.
void WritePwrAdj(IicImage& image, int index, int value);

// The alignment window's option bytes, each shown as a list position or a tick (1/0).
enum class Setting {
  Crystal,        // bits 7..6 of 0xECA2: 0 12.8 MHz, 1 13.0 MHz, 2 25.6 MHz, 3 26.0 MHz
  RadioCrystal,   // bit 1 of 0xECA2: the FM radio on a 32.768 kHz crystal
  HighSpeedPara,  // 0xE890: ticked 0, unticked 150 (any byte but 150 reads ticked)
  Band134,        // 0xE95D: position 0 VHF 255, 1 UHF 150 (150 reads UHF)
  Band200,        // 0xE95E: position 0 VHF 150, 1 UHF 255 (150 reads VHF)
  Band400,        // 0xE95F: as Band200
  CompanyName,    // 0xEA0A: the list position itself
};

// What the setting's control shows for the image: a list position or 1/0 for a tick. The
// company name comes back as the stored byte; whether the list has that entry is the window's.
int ReadSetting(const IicImage& image, Setting setting);
// Stores a list position or a tick; only the setting's own bits change. A position the setting
// does not have throws platform::RuntimeError with the image unchanged.
void WriteSetting(IicImage& image, Setting setting, int position);
// The image byte that holds the setting.
int SettingAddress(Setting setting);

// The byte 0xE890 as every run of the alignment display leaves it (the unticked high-speed
// parameter).
inline constexpr int kHighSpeedParaAddress = 0xE890;
inline constexpr std::uint8_t kHighSpeedParaOff = 150;

// The factory data files of a model-list index: the chip-series folder (empty: the dialog's
// folder stays as it was) and the extension word, "Dat5i0" for the empty list's index -1.
struct DatFileKind {
  QString series;
  QString word;
};
DatFileKind DatFileKindOf(int modelIndex);
// The folders the factory data files live in, in the order they are made.
inline constexpr const char16_t* kSeriesFolders[] = {u"1846S系列", u"1846系列", u"1845系列"};

}  // namespace modAdjMode
