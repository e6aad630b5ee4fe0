#pragma once
// The firmware the program can install: the model/version table, the version stamps and the
// firmware line store.
//
//  gvarSoftVerList(model, row): model code 100..125; row 0 the model name, row 1 the code as
//      text, rows 2..30 the version numbers as text, oldest first; the first empty row ends a
//      model's list.
//  gstrSoftSpecial(model, row): the stamp of the version in that row (10 upper-case hex
//      digits: the 5 bytes a firmware image holds at 0x1C20..0x1C24: version in BCD, year
//      digit and month, day, a free byte, model code); empty elsewhere.
//  The store: the Intel HEX lines of each version, read on demand from the file
//      firmware/<model>_<version>.hex in the program folder (the build ships what it finds in
//      resources/firmware/; nothing by default). A version is available only when its file
//      parses with every record checksum right, ends with the end-of-file record and carries
//      the stamp of its table row in the data record at 0x1C20.
//  gstrHexLine (core/hexload.h): the lines of the image about to be loaded into the memory
//      image.
#include "core/hexload.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

inline constexpr int kFirstModelCode = 100;
inline constexpr int kLastModelCode = 125;
inline constexpr int kSoftRows = 31;

// Cells by model code 100..125 and row 0..30; any other index fails (a run-time error).
class SoftTable {
 public:
  QString& operator()(int model, int row);
  const QString& operator()(int model, int row) const;
  void clear();

 private:
  std::array<std::array<QString, kSoftRows>, kLastModelCode - kFirstModelCode + 1> cells_;
};

extern SoftTable gvarSoftVerList;
extern SoftTable gstrSoftSpecial;

namespace modFlashSoft {

using modGridFlash::kEndOfFileLine;
// The store and the page look for a version's stamp record (modGridFlash::HexStamp) among
// lines 0..3500.
inline constexpr int kStampSearchLines = 3501;
inline const QString kUntrustedStamp = QStringLiteral("0000000000");

// Writes the built-in rows: model 118 "Q64" with version "10", stamp "103A076876". Writes no
// other cell.
void InitSoftVerList();

// Fills gstrHexLine (all 4,001 entries) with the lines of a version from the store, the
// cells behind its end-of-file line empty. A version that is not available leaves every entry
// empty.
void LoadFlashSoft(int model, int version);

// Rebuilds the firmware page's model list and selects the model stored under Soft/ModelSelect.
void InitModelSelect();

// Makes the firmware page the whole-radio write's firmware choice (modWholeRadio): the write
// then sends the newest version of a radio's model when the radio's stamp is older, or the
// version chosen on the page when its box "写入选择的软件版本" is ticked. Run at start-up.
void OfferFirmwareChoice();

// The row of the newest listed version of a model (the row before the first empty one among
// 2..30, or 30), or 1 when the model lists none; 1 also for a code outside 100..125.
int NewestSoftRow(int model);
// The table row of a model's version given by its number, or -1.
int SoftRowOfVersion(int model, int version);

// The order of stamps: their first six hex digits read as one number (fewer digits give the
// number of those they have, an empty or non-hex text 0).
std::int64_t StampOrder(const QString& stamp);
// A radio with stamp `radio` is due for `newest`: the texts differ and the radio's order is
// lower.
bool FirmwareDue(const QString& radio, const QString& newest);
// The radio's stamp as text from its five identification bytes; "0000000000" when it cannot
// be trusted (version byte 0x64 or above, second byte below 0x25, month 0 or above 12, day 0
// or above 31).
QString RadioStampText(const std::array<std::uint8_t, 5>& bytes);
// The stamp the image holds at 0x1C20..0x1C24, as text.
QString ImageStampText();

// Where the store reads a version from.
QString FirmwareFile(int model, int version);
// Reads a version file through the HEX reader (modGridFlash::ReadHexFile) and checks that its
// data record at 0x1C20 holds `stamp`. Gives the lines (upper case, up to the end-of-file
// line), or nothing with the reason in *why.
QStringList ReadFirmwareHex(const QString& path, const QString& stamp, QString* why = nullptr);

}  // namespace modFlashSoft
