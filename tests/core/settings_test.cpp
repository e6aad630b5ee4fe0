#include "core/modMain.h"
#include "support/testing.h"

#include <QFile>
#include <gtest/gtest.h>

using testing_support::readFile;
using testing_support::writeFile;

namespace {

class Settings : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString file = dir.filePath(QStringLiteral("dravenk.def"));
  void SetUp() override {
    ASSERT_TRUE(writeFile(file, "[Setting]\nEmpty=\nTwelve=12\nHalf=12.5\nOddHalf=13.5\n"
                                "Minus= -7 \nWord=abc\nHuge=99999999999\n"));
  }
};

TEST_F(Settings, ReadIniDatEdgeCases) {
  struct Case { const char* key; const char* def; int size; int expect; };
  const Case cases[] = {
      {"Absent", "1", 5, 1},       // key absent: the default
      {"Empty", "0", 5, 0},        // key with an empty value: the default
      {"Twelve", "0", 2, 1},       // only one character fits the buffer
      {"Twelve", "0", 3, 12},
      {"Twelve", "5", 1, 5},       // no room at all: the default
      {"Half", "0", 10, 12},       // halves go to the even neighbour
      {"OddHalf", "0", 10, 14},
      {"Minus", "0", 10, -7},
      {"Word", "3", 10, 3},        // not a number: the default, the program goes on
      {"Word", "x", 10, 0},        // and a default that is no number either gives 0
      {"Huge", "4", 20, 4},        // beyond 32 bits
      {"Absent", "123456", 4, 123},  // the default is cut to the buffer too
  };
  for (const Case& c : cases)
    EXPECT_EQ(modMain::ReadIniDat("Setting", c.key, c.def, c.size, file), c.expect)
        << c.key << " size " << c.size;
  EXPECT_EQ(modMain::ReadIniDat("Setting", "Twelve", "9", 5, dir.filePath("missing.def")), 9);
}

TEST_F(Settings, WriteIniDatCreatesAMissingFile) {
  const QString fresh = dir.filePath(QStringLiteral("fresh.def"));
  modMain::WriteIniDat("Soft", "Update", "20261217", fresh);
  EXPECT_EQ(readFile(fresh), QByteArray("[Soft]\nUpdate=20261217\n"));
  EXPECT_EQ(modMain::ReadIniDat("SOFT", "update", "0", 20, fresh), 20261217);
  EXPECT_EQ(modMain::ReadIniText("Soft", "Update", "", 5, fresh), QStringLiteral("2026"));
}

}  // namespace
