#include "charset/modGbkHanZi.h"

namespace {

std::array<QString, kGbkHanZiCount> table;

// Character (one UTF-16 code unit) to the smallest code whose entry is that character.
using CodeIndex = std::array<std::uint16_t, 0x10000>;

constexpr CodeIndex emptyIndex() {
  CodeIndex index{};
  index.fill(kGbkHanZiNoChar);
  return index;
}

CodeIndex codeIndex = emptyIndex();

constexpr int kFirstHanZiEntry = 1000;
constexpr char16_t kFirstHanZi = 0x4E00;

// The characters of the ideograph range, entry 1000 on: each entry's text is its character
// here, shown without a copy of its own.
constexpr auto kHanZi = [] {
  std::array<char16_t, kGbkHanZiCount - kFirstHanZiEntry> chars{};
  for (std::size_t i = 0; i < chars.size(); ++i) chars[i] = static_cast<char16_t>(kFirstHanZi + i);
  return chars;
}();

// Entries first..last of the ideograph range, in ascending order.
void fillHanZi(int first, int last) {
  for (int entry = first; entry <= last; ++entry)
    table[static_cast<std::size_t>(entry)] = QString::fromRawData(
        reinterpret_cast<const QChar*>(&kHanZi[static_cast<std::size_t>(entry - kFirstHanZiEntry)]), 1);
}

void buildIndex() {
  codeIndex = emptyIndex();
  // From the last entry down, so a character held more than once keeps its first entry.
  for (int entry = kGbkHanZiCount - 1; entry >= 0; --entry) {
    const QString& text = table[static_cast<std::size_t>(entry)];
    if (text.size() == 1) codeIndex[text.at(0).unicode()] = static_cast<std::uint16_t>(entry);
  }
}

}  // namespace

const std::array<QString, kGbkHanZiCount>& gstrGbkHanZi = table;

namespace modGbkHanZi {

void InitGbkHanZi() {
  FillGbkHanZi1();
  FillGbkHanZi2();
  FillGbkHanZi3();
  FillGbkHanZi4();
  FillGbkHanZi5();
  FillGbkHanZi6();
  FillGbkHanZi7();
  FillGbkHanZi8();
  FillGbkHanZi9();
  buildIndex();
}

void FillGbkHanZi1() {
  const QString space(QLatin1Char(' '));
  for (int entry = 0; entry <= 127; ++entry) {
    // The control characters, the double quote and DEL all stand as a space.
    const bool ownCharacter = entry >= 32 && entry <= 126 && entry != 34;
    table[static_cast<std::size_t>(entry)] =
        ownCharacter ? QString(QLatin1Char(static_cast<char>(entry))) : space;
  }
  fillHanZi(1000, 3371);
}

void FillGbkHanZi2() { fillHanZi(3372, 5871); }
void FillGbkHanZi3() { fillHanZi(5872, 8371); }
void FillGbkHanZi4() { fillHanZi(8372, 10871); }
void FillGbkHanZi5() { fillHanZi(10872, 13371); }
void FillGbkHanZi6() { fillHanZi(13372, 15871); }
void FillGbkHanZi7() { fillHanZi(15872, 18371); }
void FillGbkHanZi8() { fillHanZi(18372, 20871); }
void FillGbkHanZi9() { fillHanZi(20872, 21901); }

std::uint16_t GbkHanZiCode(QChar ch) { return codeIndex[ch.unicode()]; }

QString GbkHanZiText(std::uint32_t code) {
  if (code >= static_cast<std::uint32_t>(kGbkHanZiCount)) return {};
  return table[code];
}

}  // namespace modGbkHanZi
