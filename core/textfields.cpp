/*
 * Converts the radio's display texts (channel and phone-book names, the two power-on message
 * lines, and the power-on and full-reset codes) between strings and codes of the 45-character
 * display set. A code is a character's index in gvarValidCharTbl. encode turns text into a fixed
 * number of codes padded with 255, and shownCodes and the code-text helpers turn five stored codes
 * back into text. The ToSave and Show functions move these codes between the channel window's
 * fields or grids and the memory image.
 */
#include "core/textfields.h"

#include "core/chmemview.h"
#include "core/chtable.h"
#include "core/dtmf.h"
#include "core/image.h"
#include "core/modShowErr.h"
#include "platform/errortrap.h"

#include <algorithm>
#include <vector>

namespace {

// Codes 0..9 are the digits, 10..35 are A..Z and 36..44 are the nine characters of rest, so a
// space is code 36.
std::array<QString, 45> makeValidCharTbl() {
  std::array<QString, 45> t;
  for (int i = 0; i < 10; ++i) t[static_cast<std::size_t>(i)] = QString(QChar(u'0' + i));
  for (int i = 0; i < 26; ++i) t[static_cast<std::size_t>(10 + i)] = QString(QChar(u'A' + i));
  const char16_t rest[] = u" +=%/[]-_";
  for (int i = 0; i < 9; ++i) t[static_cast<std::size_t>(36 + i)] = QString(QChar(rest[i]));
  return t;
}

std::uint8_t& imageByte(int address) { return gbytIicDat.at(static_cast<std::size_t>(address)); }

// The one text-to-code rule of the display set, over its first alphabetSize characters.
std::vector<std::int16_t> encode(const QString& text, int n, int alphabetSize) {
  // 31 is the size of gintChNameCode and gintPhoneBookNameCode; the calling procedure's trap
  // catches and reports the throw, leaving the target codes unchanged.
  if (n < 0 || n > 31) throw platform::RuntimeError(QStringLiteral("no room for %1 codes").arg(n));
  std::vector<std::int16_t> out(static_cast<std::size_t>(n), 255);
  // An empty text stores only 255s, not spaces.
  if (text.isEmpty()) return out;
  // Only 13 spaces pad the text: with n = 20, the text "A" gives 10, thirteen 36s and then six
  // 255s.
  const QString padded = text + QString(13, u' ');
  std::size_t j = 0;
  // A character outside the first alphabetSize entries is skipped and later codes move up:
  // encode("1A2", 5, 10) gives 1, 2, 255, 255, 255, while encode("AB", 5, 45) gives 10, 11, 36,
  // 36, 36.
  for (int pos = 0; pos < n && pos < padded.size(); ++pos) {
    for (int k = 0; k < alphabetSize; ++k) {
      if (gvarValidCharTbl[static_cast<std::size_t>(k)] == padded[pos]) {
        out[j++] = static_cast<std::int16_t>(k);
        break;
      }
    }
  }
  return out;
}

// Five stored codes as text: a code above 44 shows a blank; no valid code at all gives "".
template <class Code>
QString shownCodes(const Code* codes) {
  QString text;
  bool any = false;
  for (int i = 0; i < 5; ++i) {
    const int code = codes[i];
    if (code <= 44) {
      text += gvarValidCharTbl[static_cast<std::size_t>(code)];
      any = true;
    } else {
      text += u' ';
    }
  }
  return any ? text : QString();
}

QString nameText(int address) {
  std::uint8_t codes[5];
  // Only the five bytes from address on are read; phone-book names lie 8 bytes apart.
  for (int i = 0; i < 5; ++i) codes[i] = imageByte(address + i);
  return shownCodes(codes);
}

QString trimEnd(QString text) {
  while (text.endsWith(u' ')) text.chop(1);
  return text;
}

void writeDigits(int address, const QString& text) {
  const auto digits = modChMem::PasswordDigits(text);
  std::copy(digits.begin(), digits.end(), &imageByte(address));
}

}  // namespace

std::array<QString, 45> gvarValidCharTbl = makeValidCharTbl();
std::array<std::int16_t, 31> gintChNameCode{};
std::array<std::int16_t, 31> gintPhoneBookNameCode{};

namespace modChMem {

void GetValidCharTbl() {
  modShowErr::Trap(QStringLiteral("modChMem->GetValidCharTbl"),
                   [] { gvarValidCharTbl = makeValidCharTbl(); });
}

void ChNameCharSol(const QString& text, int n) {
  modShowErr::Trap(QStringLiteral("modChMem->ChNameCharSol"), [&] {
    // The text is not upper-cased here, so lower-case letters are dropped: "ab1" stores codes
    // starting 1, 36, 36.
    const auto codes = encode(text, n, 45);
    std::copy(codes.begin(), codes.end(), gintChNameCode.begin());
  });
}

void PhoneBookCharToSave(const QString& text, int n) {
  modShowErr::Trap(QStringLiteral("modChMem->PhoneBookCharToSave"), [&] {
    const auto codes = encode(text.toUpper(), n, 45);
    std::copy(codes.begin(), codes.end(), gintPhoneBookNameCode.begin());
  });
}

void ChNameCharShow(int channel) {
  modShowErr::Trap(QStringLiteral("modChMem->ChNameCharShow"), [&] {
    const QString text = shownCodes(gbytChName.at(static_cast<std::size_t>(channel)).data());
    chmem::view().ChGrid().setTextMatrix(channel, kChNameColumn, text);
  });
}

void PhoneBookCallIdShow(int entry) {
  const int a = kPhoneBookCallId + 16 * (entry - 1);
  // gintDtmfCode is shared, so after this call it holds this entry's 16 bytes, taken from entries
  // 16 bytes apart.
  for (int i = 0; i < 16; ++i) gintDtmfCode[static_cast<std::size_t>(i)] = imageByte(a + i);
  AsciiToTxt();
  chmem::view().GridPhoneBook().setTextMatrix(entry, 1, gstrDtmfText);
}

void PhoneBookNameShow(int entry) {
  chmem::view().GridPhoneBook().setTextMatrix(entry, 2,
                                                  nameText(kPhoneBookName + 8 * (entry - 1)));
}

std::array<std::uint8_t, 5> PowerOnMsgCodes(const QString& text) {
  std::array<std::uint8_t, 5> out{};
  const auto codes = encode(text.toUpper(), 5, 45);
  std::copy(codes.begin(), codes.end(), out.begin());
  return out;
}

std::array<std::uint8_t, 5> PasswordDigits(const QString& text) {
  std::array<std::uint8_t, 5> out{};
  const auto codes = encode(text, 5, 10);
  std::copy(codes.begin(), codes.end(), out.begin());
  return out;
}

// Trailing blanks are removed, so a message stored as 10, 11, 36, 36, 36 shows as "AB", and five
// FF bytes show empty.
QString PowerOnMsgText(const std::uint8_t* bytes) { return trimEnd(shownCodes(bytes)); }

QString PowerOnCodeText(const std::uint8_t* bytes) {
  QString text;
  for (int i = 0; i < 5; ++i)
    if (bytes[i] <= 9) text += QChar(u'0' + bytes[i]);  // a gap is skipped
  return text;
}

// Bytes 1, 255, 2 give "1" here but "12" from PowerOnCodeText.
QString FullResetCodeText(const std::uint8_t* bytes) {
  QString text;
  for (int i = 0; i < 5 && bytes[i] <= 9; ++i) text += QChar(u'0' + bytes[i]);  // the first gap ends it
  return text;
}

void PowerOnMsgToSave() {
  modShowErr::Trap(QStringLiteral("modChMem->PowerOnMsgToSave"), [] {
    ChMemView& view = chmem::view();
    const auto a = PowerOnMsgCodes(view.Pc(8).Text());
    const auto b = PowerOnMsgCodes(view.Pc(9).Text());
    std::copy(a.begin(), a.end(), &imageByte(kPowerOnMsgA));
    std::copy(b.begin(), b.end(), &imageByte(kPowerOnMsgB));
  });
}

void ShowPowerOnMsg() {
  ChMemView& view = chmem::view();
  view.Pc(8).setText(PowerOnMsgText(&imageByte(kPowerOnMsgA)));
  view.Pc(9).setText(PowerOnMsgText(&imageByte(kPowerOnMsgB)));
  view.Pc(9).caretToEnd();
}

// Only digits are kept, so letters and other characters in the field are dropped, and positions
// left without a digit store 255.
void PowerOnCodeToSave() { writeDigits(kPowerOnCode, chmem::view().Pc(10).Text()); }

void FullResetCodeToSave() { writeDigits(kFullResetCode, chmem::view().Pc(11).Text()); }

void ShowPowerOnCode() { chmem::view().Pc(10).setText(PowerOnCodeText(&imageByte(kPowerOnCode))); }

void ShowFullResetCode() { chmem::view().Pc(11).setText(FullResetCodeText(&imageByte(kFullResetCode))); }

}  // namespace modChMem
