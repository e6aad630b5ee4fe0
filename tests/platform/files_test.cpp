// Whole-file reads within a bound.
#include "platform/files.h"

#include <gtest/gtest.h>

// A file that holds more than its size said when it was looked at (as one that grows meanwhile;
// the system's own files say 0) is refused once the read passes the bound, never cut there.
TEST(Files, AReadTakesNothingPastItsBound) {
  const QString grows = QStringLiteral("/proc/self/maps");
  QByteArray bytes = "left over";
  platform::files::Refusal refusal;
  EXPECT_FALSE(platform::files::readWhole(grows, bytes, &refusal, 16));
  EXPECT_EQ(refusal.kind, platform::files::Refusal::TooLarge);
  EXPECT_GT(refusal.size, 16);
  EXPECT_EQ(refusal.limit, 16);
  EXPECT_TRUE(bytes.isEmpty());
  EXPECT_TRUE(platform::files::describe(grows, refusal).startsWith(grows + QStringLiteral(": too large")));

  EXPECT_TRUE(platform::files::readWhole(grows, bytes, &refusal, 1 << 20));
  EXPECT_EQ(refusal.kind, platform::files::Refusal::None);
  EXPECT_FALSE(bytes.isEmpty());
}
