#pragma once
// Exact decimal numbers for texts such as "400.00000" MHz: parsed digit by digit into whole
// units, never through binary floating point, and rounded with halves going to the even
// neighbour, as the radio's numbers always were.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace platform::decimal {

// Whether the text is a number as the program reads numbers typed by the user: an optional
// sign, digits with at most one decimal point (digits on at least one side of it), blanks
// around it allowed; no exponent, hex, thousands separators or blanks inside. Its size does
// not matter.
bool isNumber(QStringView text);

// Parses a text that isNumber accepts and returns the value times 10^scale, rounded half to
// even. nullopt for any other text or a result outside the 64-bit range.
std::optional<std::int64_t> parseScaled(QStringView text, int scale);

// MHz text to 10 Hz units (times 100,000), within the 32-bit range.
std::optional<std::int32_t> mhzToUnits(QStringView text);

// num / den rounded to the nearest whole number, halves to even. den must be positive.
std::int64_t divRoundHalfEven(std::int64_t num, std::int64_t den);

// The multiple of step nearest to value, halves to the even multiple. step must be positive.
std::int64_t roundToMultipleHalfEven(std::int64_t value, std::int64_t step);

// value / 10^scale written with exactly `scale` decimals and at least minIntDigits digits
// before the point, zero-padded: formatScaled(40000000, 5) is "400.00000",
// formatScaled(885, 1) is "88.5", formatScaled(5, 0, 3) is "005".
QString formatScaled(std::int64_t value, int scale, int minIntDigits = 1);

}  // namespace platform::decimal
