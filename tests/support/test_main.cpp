// Test main: every test program runs with a real QApplication on the offscreen platform, so
// windows are made and drawn as the user would see them, without a display. Each test starts
// with no dialog answers queued or remembered.
#include "dialogs.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

class FreshAnswers : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { testing_support::clearAnswers(); }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshAnswers);
  return RUN_ALL_TESTS();
}
