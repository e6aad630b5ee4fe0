// The data-file reader on a fixed, seeded set of damaged and made-up files: it refuses what is
// too short without touching the image, loads anything else into the two data regions only,
// the same way every time; and every saved image loads back as it was.
#include "core/image.h"
#include "core/modAdjMode.h"
#include "platform/errortrap.h"
#include "support/fuzz.h"
#include "support/testing.h"

#include <gtest/gtest.h>

namespace {

bool inDataRegions(int address) {
  return (address >= 0xC800 && address <= 0xEFFF) || (address >= 0xF800 && address <= 0xFBFF);
}

TEST(DataFileFuzz, DamagedFilesLoadIntoTheDataRegionsOnlyOrAreRefused) {
  testing_support::ProgramFolder folder;
  const QString path = folder.path(QStringLiteral("fuzz.Kmr4"));
  testing_support::Fuzzer fuzz(12800);
  for (int a = 0; a < kImageSize; ++a) gbytIicDat[a] = static_cast<std::uint8_t>(fuzz.number(0, 255));
  modAdjMode::WriteDatFile(path);
  const QByteArray good = testing_support::readFile(path);

  for (int n = 0; n < 150; ++n) {
    SCOPED_TRACE(n);
    QByteArray file;
    switch (n % 3) {
      case 0: file = fuzz.mutate(good, fuzz.number(1, 6)); break;
      case 1: file = fuzz.bytes(fuzz.chance(50) ? modAdjMode::kDatFileSize + fuzz.number(0, 40) : fuzz.number(0, 13000)); break;
      default: file = good.left(fuzz.number(modAdjMode::kDatFileSize - 2, modAdjMode::kDatFileSize + 2)); break;
    }
    ASSERT_TRUE(testing_support::writeFile(path, file));
    for (int a = 0; a < kImageSize; ++a) gbytIicDat[a] = static_cast<std::uint8_t>(a * 13 + n);
    const IicImage before = gbytIicDat;
    if (file.size() < modAdjMode::kDatFileSize) {
      EXPECT_THROW(modAdjMode::ReadDatFile(path), platform::RuntimeError);
      EXPECT_EQ(gbytIicDat, before);
      continue;
    }
    modAdjMode::ReadDatFile(path);
    for (int a = 0; a < kImageSize; ++a) {
      if (!inDataRegions(a)) {
        ASSERT_EQ(gbytIicDat[a], before[a]) << a;
      }
    }
    const IicImage loaded = gbytIicDat;
    modAdjMode::ReadDatFile(path);
    EXPECT_EQ(gbytIicDat, loaded) << "the same file loads the same way";
  }
}

TEST(DataFileFuzz, EverySavedImageLoadsBack) {
  testing_support::ProgramFolder folder;
  const QString path = folder.path(QStringLiteral("fuzz.Kmr4"));
  testing_support::Fuzzer fuzz(11264);
  for (int n = 0; n < 40; ++n) {
    SCOPED_TRACE(n);
    // random bytes, and images of few values (erased, zero) where the tables matter most
    const int values = fuzz.number(1, 3) == 1 ? 1 : 256;
    for (int a = 0; a < kImageSize; ++a) gbytIicDat[a] = static_cast<std::uint8_t>(values == 1 ? 0xFF * (n % 2) : fuzz.number(0, 255));
    const IicImage saved = gbytIicDat;
    modAdjMode::WriteDatFile(path);
    gbytIicDat.fill(0x5A);
    modAdjMode::ReadDatFile(path);
    for (int a = 0; a < kImageSize; ++a) {
      if (inDataRegions(a)) {
        ASSERT_EQ(gbytIicDat[a], saved[a]) << a;
      }
    }
  }
}

}  // namespace
