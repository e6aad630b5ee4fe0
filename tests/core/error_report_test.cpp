/*
 * Checks that modShowErr::Trap runs a callable and returns false when it fails partway, keeping
 * the writes made before the failure and recording its label as the last notice. Also checks the
 * sizes of the three memory images.
 */
#include "core/image.h"
#include "core/modShowErr.h"

#include <gtest/gtest.h>

TEST(ErrorReport, ATrappedFailureIsReportedAndTheCallerGoesOn) {
  gbytIicDat.fill(0xFF);
  const bool finished = modShowErr::Trap(QStringLiteral("modTest->Fill"), [] {
    gbytIicDat.at(0xFFFF) = 0x12;
    gbytIicDat.at(0x10000) = 0x34;  // beyond the image
  });
  EXPECT_FALSE(finished);
  EXPECT_EQ(gbytIicDat[0xFFFF], 0x12);  // what happened before the failure stays
  ASSERT_FALSE(modShowErr::Notices().isEmpty());
  EXPECT_EQ(modShowErr::Notices().last(), QStringLiteral("modTest->Fill"));
}

TEST(MemoryImage, StartsErasedWithTheSizesOfTheRadio) {
  EXPECT_EQ(gbytIicDat.size(), 65536u);
  EXPECT_EQ(gbytInRamDat.size(), 256u);
  EXPECT_EQ(gbytExtRamDat.size(), 2816u);
  EXPECT_EQ(pageAddress(50), 0xC800);
}
