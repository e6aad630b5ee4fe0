/*
 * Converts decimal texts to scaled 64-bit integers and back without floating point. parseScaled
 * takes each digit into a whole number, keeps only as many decimals as the scale asks for,
 * remembers the first dropped digit and whether any later one was non-zero, then rounds half to
 * even; mhzToUnits narrows its result at scale 5 to 32 bits. divRoundHalfEven rounds a quotient
 * the same way, and formatScaled splits a scaled value back into integer and decimal digits.
 */
#include "platform/decimal.h"

#include <limits>

namespace platform::decimal {

std::int64_t divRoundHalfEven(std::int64_t num, std::int64_t den) {
  std::int64_t q = num / den;
  std::int64_t r = num % den;  // same sign as num
  // C++ division truncates toward zero, so a negative remainder is moved up by one den to floor
  // the quotient: -7/2 gives q=-3, r=-1, then q=-4, r=1.
  if (r < 0) {
    r += den;
    --q;
  }
  // now num = q*den + r with 0 <= r < den
  const std::int64_t twice = 2 * r;
  // Exactly half rounds to the even neighbour: 5/2 stays 2, 7/2 becomes 4, and -7/2 stays -4.
  if (twice > den || (twice == den && (q % 2 != 0))) ++q;
  return q;
}

std::int64_t roundToMultipleHalfEven(std::int64_t value, std::int64_t step) {
  return divRoundHalfEven(value, step) * step;
}

bool isNumber(QStringView text) {
  text = text.trimmed();
  qsizetype i = 0;
  if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) ++i;
  bool point = false, anyDigit = false;
  for (; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'.' && !point)
      point = true;
    else if (c >= u'0' && c <= u'9')
      anyDigit = true;
    else
      return false;
  }
  return anyDigit;
}

std::optional<std::int64_t> parseScaled(QStringView text, int scale) {
  text = text.trimmed();
  if (text.isEmpty() || scale < 0 || scale > 18) return std::nullopt;
  qsizetype i = 0;
  bool negative = false;
  if (text[0] == u'+' || text[0] == u'-') {
    negative = text[0] == u'-';
    ++i;
  }
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  std::int64_t units = 0;  // magnitude, already times 10^scale for the digits taken so far
  int fracDigits = 0;
  bool point = false, anyDigit = false;
  int roundDigit = -1;   // first digit beyond the kept scale
  bool stickyNonZero = false;  // any non-zero digit after that one
  for (; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'.') {
      if (point) return std::nullopt;
      point = true;
      continue;
    }
    if (c < u'0' || c > u'9') return std::nullopt;
    anyDigit = true;
    const int d = c.unicode() - u'0';
    // Digits past the scale are never added to units, only used for rounding.
    if (point && fracDigits >= scale) {
      if (roundDigit < 0)
        roundDigit = d;
      else if (d != 0)
        stickyNonZero = true;
      continue;
    }
    // Checked before multiplying, so units*10+d cannot pass the int64 maximum.
    if (units > (kMax - d) / 10) return std::nullopt;
    units = units * 10 + d;
    if (point) ++fracDigits;
  }
  if (!anyDigit) return std::nullopt;
  for (; fracDigits < scale; ++fracDigits) {
    if (units > kMax / 10) return std::nullopt;
    units *= 10;
  }
  // At scale 2, "0.125" gives units 12 with roundDigit 5 and nothing after it, so it stays 12;
  // "0.135" gives 13, which is odd, so it becomes 14.
  if (roundDigit > 5 || (roundDigit == 5 && (stickyNonZero || units % 2 != 0))) {
    if (units == kMax) return std::nullopt;
    ++units;
  }
  // Rounding works on the magnitude, so "-0.135" rounds to -14, the mirror of the positive case.
  return negative ? -units : units;
}

std::optional<std::int32_t> mhzToUnits(QStringView text) {
  const auto v = parseScaled(text, 5);
  if (!v || *v > std::numeric_limits<std::int32_t>::max() ||
      *v < std::numeric_limits<std::int32_t>::min())
    return std::nullopt;
  return static_cast<std::int32_t>(*v);
}

QString formatScaled(std::int64_t value, int scale, int minIntDigits) {
  const bool negative = value < 0;
  // work on the magnitude as unsigned so the smallest value does not overflow
  std::uint64_t mag = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::uint64_t pow = 1;
  for (int k = 0; k < scale; ++k) pow *= 10;
  QString out = QString::number(mag / pow).rightJustified(qMax(1, minIntDigits), u'0');
  if (scale > 0) out += u'.' + QString::number(mag % pow).rightJustified(scale, u'0');
  return negative ? u'-' + out : out;
}

}  // namespace platform::decimal
