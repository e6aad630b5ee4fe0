/*
 * Keeps the firmware table in two SoftTable grids indexed by model code and row, looks versions up
 * in it, compares version stamps, and loads one version's HEX lines into gstrHexLine.
 * LoadFlashSoft finds the version's row with SoftRowOfVersion and reads
 * firmware/<model>_<version>.hex through ReadFirmwareHex, which checks the file's stamp against
 * gstrSoftSpecial. It caches the lines in a map private to this file and hands them, or an empty
 * list, to modGridFlash::SetHexLines. Until InitSoftVerList has filled the table, no version is
 * found. The stamp helpers turn radio bytes or image bytes into ten-digit hex text for StampOrder
 * and FirmwareDue to compare.
 */
#include "firmware/modFlashSoft.h"

#include "core/image.h"
#include "platform/errortrap.h"
#include "platform/paths.h"

#include <QtGlobal>

#include <map>
#include <utility>

// The two grids share one shape, so a version's number and its stamp sit in the same (model, row)
// cell of each.
SoftTable gvarSoftVerList;
SoftTable gstrSoftSpecial;

// Columns are offset by kFirstModelCode, so code 100 is column 0 and 125 is column 25; a cell such
// as (126, 0) or (118, 31) throws rather than indexing outside the array.
QString& SoftTable::operator()(int model, int row) {
  if (model < kFirstModelCode || model > kLastModelCode || row < 0 || row >= kSoftRows)
    throw platform::RuntimeError(QStringLiteral("no model/version cell (%1, %2)").arg(model).arg(row));
  return cells_[static_cast<std::size_t>(model - kFirstModelCode)][static_cast<std::size_t>(row)];
}

// The const form goes through the checked accessor, so the same range rule and exception apply to
// reads.
const QString& SoftTable::operator()(int model, int row) const {
  return const_cast<SoftTable&>(*this)(model, row);
}

// Only the texts are emptied; the index range stays fixed.
void SoftTable::clear() {
  for (auto& column : cells_)
    for (QString& cell : column) cell.clear();
}

namespace modFlashSoft {
namespace {

// The store: the lines of each version read so far, by model code and version number.
std::map<std::pair<int, int>, QStringList>& store() {
  // The map is created on first use. Entries are keyed by (model code, version number) and
  // replaced on each load.
  static std::map<std::pair<int, int>, QStringList> lines;
  return lines;
}

bool isModel(int model) { return model >= kFirstModelCode && model <= kLastModelCode; }

}  // namespace

// Row 3 of model 118 stays empty, so its list ends at row 2 for NewestSoftRow and
// SoftRowOfVersion.
void InitSoftVerList() {
  gvarSoftVerList(118, 0) = QStringLiteral("Q64");
  gvarSoftVerList(118, 1) = QStringLiteral("118");
  gvarSoftVerList(118, 2) = QStringLiteral("10");
  gstrSoftSpecial(118, 2) = QStringLiteral("103A076876");
}

// Example: model 118 after InitSoftVerList has row 2 filled and row 3 empty, so the scan returns
// 2. A model whose row 2 is empty returns 1, the code row.
int NewestSoftRow(int model) {
  if (!isModel(model)) return 1;
  for (int r = 2; r < kSoftRows; ++r)
    if (gvarSoftVerList(model, r).isEmpty()) return r - 1;
  return kSoftRows - 1;
}

// The scan stops at the first empty row, so versions listed after a gap are never found.
int SoftRowOfVersion(int model, int version) {
  if (!isModel(model)) return -1;
  for (int r = 2; r < kSoftRows; ++r) {
    const QString& text = gvarSoftVerList(model, r);
    if (text.isEmpty()) break;
    bool ok = false;
    // toInt gives 0 for text that is not a number, so ok is tested to stop such a row matching
    // version 0; the scan then goes on to the next row.
    if (text.trimmed().toInt(&ok) == version && ok) return r;
  }
  return -1;
}

std::int64_t StampOrder(const QString& stamp) {
  bool ok = false;
  // Only three bytes' worth of digits count, so two stamps that differ only in their last four
  // digits have the same order. Example: "ABCDEF1234" reads "ABCDEF" as 0xABCDEF.
  const std::int64_t value = stamp.left(6).toLongLong(&ok, 16);
  return ok ? value : 0;
}

bool FirmwareDue(const QString& radio, const QString& newest) {
  // With equal orders but different texts the radio is not due. The untrusted stamp has order 0,
  // so it is due for any newest stamp whose order is above 0.
  return radio != newest && StampOrder(radio) < StampOrder(newest);
}

QString RadioStampText(const std::array<std::uint8_t, 5>& bytes) {
  const int month = bytes[1] & 0x0F;
  // The month is the low nibble of the second byte. A rejected stamp is all zeros, which
  // StampOrder ranks lowest.
  if (bytes[0] >= 0x64 || bytes[1] < 0x25 || month == 0 || month > 12 || bytes[2] == 0 || bytes[2] > 31)
    return kUntrustedStamp;
  QString text;
  // Each byte gives two upper-case digits, so five bytes always make ten characters, the same form
  // as the table's stamps.
  for (std::uint8_t b : bytes) text += QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
  return text;
}

QString ImageStampText() {
  QString text;
  for (int a = 0x1C20; a <= 0x1C24; ++a)
    text += QStringLiteral("%1").arg(gbytIicDat[static_cast<std::size_t>(a)], 2, 16, QLatin1Char('0')).toUpper();
  return text;
}

QString FirmwareFile(int model, int version) {
  // Example: model 118, version 10 gives firmware/118_10.hex in the program folder.
  return platform::inProgramFolder(QStringLiteral("firmware/%1_%2.hex").arg(model).arg(version));
}

QStringList ReadFirmwareHex(const QString& path, const QString& stamp, QString* why) {
  QStringList lines = modGridFlash::ReadHexFile(path, why);
  if (lines.isEmpty()) return lines;
  const QString stampFound = modGridFlash::HexStamp(lines, kStampSearchLines);
  auto refuse = [&](const QString& reason) {
    if (why) *why = reason;
    return QStringList();
  };
  if (stampFound.isEmpty()) return refuse(path + QStringLiteral(": no stamp record at 0x1C20"));
  // The table text is upper-cased before comparing, so a lower-case table entry still matches.
  if (stampFound != stamp.toUpper())
    return refuse(QStringLiteral("%1: stamp %2, the table says %3").arg(path, stampFound, stamp));
  return lines;
}

void LoadFlashSoft(int model, int version) {
  const std::pair<int, int> key{model, version};
  // The old entry is dropped first, so a file that has vanished or lost its stamp makes the
  // version unavailable instead of leaving earlier lines in place.
  store().erase(key);
  const int row = SoftRowOfVersion(model, version);
  // A version missing from the table is never read, so the lookup below finds nothing and
  // gstrHexLine is emptied.
  if (row >= 0) {
    QString why;
    QStringList lines = ReadFirmwareHex(FirmwareFile(model, version), gstrSoftSpecial(model, row), &why);
    if (lines.isEmpty())
      qWarning("firmware %d/%d not available: %s", model, version, qPrintable(why));
    else
      store()[key] = std::move(lines);
  }
  const auto it = store().find(key);
  modGridFlash::SetHexLines(it != store().end() ? it->second : QStringList());
}

}  // namespace modFlashSoft
