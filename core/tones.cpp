/*
 * Turns CTCSS/DCS tone words into the texts the channel grid shows and back, and builds the pick
 * list of tone texts. QtDqtIicToChar reads a word from its two bytes; QtDqtCharToIic parses a text
 * through toneWord and leaves the word in gbytFreBcd. GenCtdcsList sets gstrCtdcsNone by language,
 * fills the three text arrays through GetCtdcsArray and loads them into the grid's tone combo.
 * Both conversions compare against gstrCtdcsNone, so they follow whatever language GenCtdcsList
 * last set.
 */
#include "core/tones.h"

#include "core/chmemview.h"
#include "core/chtable.h"
#include "core/modShowErr.h"
#include "core/program.h"
#include "platform/decimal.h"

QString gstrCtdcsNone = QStringLiteral("None");
std::array<QString, 50> gvarQtArray;
std::array<QString, 105> gvarDqtNArray;
std::array<QString, 105> gvarDqtIArray;

namespace {

constexpr int kCtcssTenths[50] = {
    670,  693,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,  1000,
    1035, 1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567,
    1598, 1622, 1655, 1679, 1713, 1738, 1773, 1799, 1835, 1862, 1899, 1928, 1966,
    1995, 2035, 2065, 2107, 2181, 2257, 2291, 2336, 2418, 2503, 2541};

// Each entry is three octal digits; entry i becomes item 51 + i (normal) and 156 + i (inverted) of
// the pick list.
constexpr const char* kDcsCodes[105] = {
    "023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054", "065", "071",
    "072", "073", "074", "114", "115", "116", "122", "125", "131", "132", "134", "143", "145",
    "152", "155", "156", "162", "165", "172", "174", "205", "212", "223", "225", "226", "243",
    "244", "245", "246", "251", "252", "255", "261", "263", "265", "266", "271", "274", "306",
    "311", "315", "325", "331", "332", "343", "346", "351", "356", "364", "365", "371", "411",
    "412", "413", "423", "431", "432", "445", "446", "452", "454", "455", "462", "464", "465",
    "466", "503", "506", "516", "523", "526", "532", "546", "565", "606", "612", "624", "627",
    "631", "632", "645", "654", "662", "664", "703", "712", "723", "731", "732", "734", "743",
    "754"};

// Writes code as three octal digits: code 19 gives "D023", so 0x2813 shows as "D023N".
QString dcsText(int code, QChar kind) {
  return QStringLiteral("D%1%2%3").arg(code / 64).arg((code / 8) % 8).arg(code % 8) + kind;
}

// The tone word of a text, or none when the text is no tone.
std::optional<int> toneWord(const QString& text) {
  if (text.isEmpty() || text == gstrCtdcsNone) return std::nullopt;
  // A number text is taken in tenths ("88.5" gives 885), kept only when it fits in 16 bits.
  if (const auto tenths = platform::decimal::parseScaled(text, 1)) {
    if (*tenths < 0 || *tenths > 0xFFFF) return std::nullopt;
    return static_cast<int>(*tenths);
  }
  // "D", three digits, and "N" (normal) or anything else (inverted); the first character
  // is not looked at.
  if (text.size() != 5) return std::nullopt;
  // The 2048 puts 8 into the high byte; "D023N" gives 2048 + 16 + 3 = 2067, low 19, high 8 + 0x20
  // = 0x28, word 0x2813.
  int v = 2048;
  for (int i = 1; i <= 3; ++i) {
    const QChar c = text[i];
    if (c < u'0' || c > u'9') return std::nullopt;
    v += (c.unicode() - u'0') * (i == 1 ? 64 : i == 2 ? 8 : 1);
  }
  const int low = v % 256;
  const int high = v / 256 + (text[4] == u'N' ? 0x20 : 0xA0);
  return high * 256 + low;
}

}  // namespace

namespace modChMem {

// Words between the three ranges, or outside them, leave the no-tone text.
QString QtDqtIicToChar(int high, int low) {
  QString text = gstrCtdcsNone;
  modShowErr::Trap(QStringLiteral("modChMem->QtDqtIicToChar"), [&] {
    const int w = 256 * high + low;
    if (w >= 600 && w <= 2650)
      text = QString::number(w / 10) + u'.' + QString::number(w % 10);
    else if (w >= 0x2800 && w <= 0x29FF)
      text = dcsText(w - 0x2800, u'N');
    else if (w >= 0xA800 && w <= 0xA9FF)
      text = dcsText(w - 0xA800, u'I');
  });
  return text;
}

void QtDqtCharToIic(const QString& text) {
  const auto word = toneWord(text);
  // A text that is no tone never mixes a new byte with an old one: it is no tone.
  if (!word && !text.isEmpty() && text != gstrCtdcsNone)
    modShowErr::ShowErrInfo(QStringLiteral("modChMem->QtDqtCharToIic"),
                            QStringLiteral("not a tone: ") + text);
  // The empty text, the no-tone text and any rejected text all store 0xFFFF, low byte first.
  const int w = word.value_or(0xFFFF);
  gbytFreBcd[0] = static_cast<std::uint8_t>(w % 256);
  gbytFreBcd[1] = static_cast<std::uint8_t>(w / 256);
}

}  // namespace modChMem

namespace modCtdcs {

// Must run before the list is filled: GenCtdcsList reads the arrays right after.
void GetCtdcsArray() {
  modShowErr::Trap(QStringLiteral("modCtdcs->GetCtdcsArray"), [] {
    for (std::size_t i = 0; i < gvarQtArray.size(); ++i)
      gvarQtArray[i] = platform::decimal::formatScaled(kCtcssTenths[i], 1);
    for (std::size_t i = 0; i < gvarDqtNArray.size(); ++i) {
      gvarDqtNArray[i] = u'D' + QLatin1String(kDcsCodes[i]) + u'N';
      gvarDqtIArray[i] = u'D' + QLatin1String(kDcsCodes[i]) + u'I';
    }
  });
}

void GenCtdcsList() {
  modShowErr::Trap(QStringLiteral("modCtdcs->GenCtdcsList"), [] {
    switch (gintLanguage) {
      case 1: gstrCtdcsNone = QStringLiteral("无"); break;
      case 2: gstrCtdcsNone = QStringLiteral("無"); break;
      default:
        // Any other language value is reset to 3 (English), so the no-tone text is always set.
        gintLanguage = 3;
        gstrCtdcsNone = QStringLiteral("None");
        break;
    }
    GetCtdcsArray();
    platform::ListControl& list = chmem::view().GridChCtdcs();
    // Cleared first so a second call does not add the 261 items again; the item index then equals
    // the tone index.
    list.Clear();
    list.AddItem(gstrCtdcsNone);
    for (const QString& t : gvarQtArray) list.AddItem(t);
    for (const QString& t : gvarDqtNArray) list.AddItem(t);
    for (const QString& t : gvarDqtIArray) list.AddItem(t);
  });
}

}  // namespace modCtdcs
