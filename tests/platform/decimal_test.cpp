/*
 * Checks exact decimal arithmetic on text and integers: parsing text into integers scaled by a
 * power of ten, rounding half to even past the kept digits, a megahertz form bounded to 32 bits,
 * rounding to a step, and formatting back to fixed-point text.
 */
#include "platform/decimal.h"

#include <gtest/gtest.h>

using namespace platform::decimal;

// With five decimals kept, "100.000015" scales to 10000001.5 and goes to the even 10000002, while
// "100.000005" gives 10000000.5 and goes to 10000000.
TEST(Decimal, ParsesMhzTextExactlyWithHalvesToEven) {
  struct Case { const char* text; std::optional<std::int64_t> units; };
  const Case cases[] = {
      {"400.00000", 40000000},  {"400", 40000000},       {" 136.125 ", 13612500},
      {"+0.5", 50000},          {".5", 50000},           {"5.", 500000},
      {"-1.00001", -100001},    {"462.5625", 46256250},
      // exact halves at the sixth decimal go to the even neighbour
      {"100.000005", 10000000}, {"100.000015", 10000002}, {"100.000025", 10000002},
      {"-100.000015", -10000002},
      // anything beyond the half decides
      {"100.0000050001", 10000001}, {"100.0000049999", 10000000},
      // values a binary double cannot hold exactly
      {"0.000015", 2},          {"438.112345", 43811234},
      // not numbers
      {"", std::nullopt},       {"  ", std::nullopt},    {".", std::nullopt},
      {"-", std::nullopt},      {"1.2.3", std::nullopt}, {"12a", std::nullopt},
      {"1 2", std::nullopt},    {"1e5", std::nullopt},   {"--1", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(parseScaled(QString::fromUtf8(c.text), 5), c.units) << c.text;
}

// At five decimals "21474.83647" is 2147483647, the largest 32-bit signed value, so one unit more
// yields no value.
TEST(Decimal, MhzToUnitsStaysWithin32Bits) {
  EXPECT_EQ(mhzToUnits(u"21474.83647"), 2147483647);
  EXPECT_EQ(mhzToUnits(u"21474.83648"), std::nullopt);
  EXPECT_EQ(mhzToUnits(u"abc"), std::nullopt);
}

TEST(Decimal, WholeNumbersRoundHalvesToEven) {
  EXPECT_EQ(parseScaled(u"12.5", 0), 12);
  EXPECT_EQ(parseScaled(u"13.5", 0), 14);
  EXPECT_EQ(parseScaled(u"-2.5", 0), -2);
  EXPECT_EQ(parseScaled(u"2.51", 0), 3);
}

// With step 250, 125 lies halfway between multiples 0 and 1 and goes to 0, while 375 lies between
// 1 and 2 and goes to 2, that is 500.
TEST(Decimal, RoundingToARaster) {
  struct Case { std::int64_t value, step, expect; };
  const Case cases[] = {{125, 250, 0},    {375, 250, 500},  {40000125, 250, 40000000},
                        {40000375, 250, 40000500},          {40000126, 250, 40000250},
                        {-125, 250, 0},   {-375, 250, -500}, {7, 1, 7}};
  for (const Case& c : cases) EXPECT_EQ(roundToMultipleHalfEven(c.value, c.step), c.expect);
  EXPECT_EQ(divRoundHalfEven(-7, 2), -4);
  EXPECT_EQ(divRoundHalfEven(-5, 2), -2);
}

TEST(Decimal, Formatting) {
  EXPECT_EQ(formatScaled(40000000, 5), QStringLiteral("400.00000"));
  // The third argument pads the whole part with zeros to that width, so 50.00000 becomes
  // "050.00000".
  EXPECT_EQ(formatScaled(5000000, 5, 3), QStringLiteral("050.00000"));
  EXPECT_EQ(formatScaled(885, 1), QStringLiteral("88.5"));
  EXPECT_EQ(formatScaled(5, 0, 3), QStringLiteral("005"));
  EXPECT_EQ(formatScaled(-100001, 5), QStringLiteral("-1.00001"));
  EXPECT_EQ(formatScaled(7, 2), QStringLiteral("0.07"));
}
