// Where windows open: centred on their owner, kept inside the owner's screen, the title bar
// first.
#include "platform/widgets/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(Placement, AFrameJuttingOutOfTheScreenComesBackByItsOverhangOnly) {
  // a screen of 1366 x 768 with a panel of 32 pixels along its top
  const QRect area(0, 32, 1366, 736);
  const struct {
    const char* where;
    QRect frame;
    QRect kept;
  } cases[] = {
      {"inside", {100, 100, 400, 300}, {100, 100, 400, 300}},
      {"over the top edge", {300, -68, 600, 500}, {300, 32, 600, 500}},
      {"over the left edge", {-50, 200, 400, 300}, {0, 200, 400, 300}},
      {"over the right edge", {1200, 200, 400, 300}, {966, 200, 400, 300}},
      {"over the bottom edge", {300, 600, 400, 300}, {300, 468, 400, 300}},
      {"over the top-left corner", {-10, -10, 400, 300}, {0, 32, 400, 300}},
      {"over the bottom-right corner", {1300, 700, 400, 300}, {966, 468, 400, 300}},
      {"taller than the screen", {300, -101, 600, 900}, {300, 32, 600, 900}},
      {"wider than the screen", {-300, 100, 1600, 300}, {0, 100, 1600, 300}},
      {"larger both ways, below and right", {100, 100, 1600, 900}, {0, 32, 1600, 900}},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::keptInside(c.frame, area), c.kept) << c.where;
  EXPECT_EQ(platform::keptInside(QRect(-5, -5, 10, 10), QRect()), QRect(-5, -5, 10, 10)) << "no screen known";
}

// With the test's screen as it is set (the offscreen platform: 800 x 800, or the size given by
// its configuration file).
TEST(Placement, AWindowOpenedOnAnOwnerAtAnyEdgeOfTheScreenIsWhollyOnIt) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget owner;
  owner.resize(300, 200);
  owner.show();
  const QPoint ownerCentres[] = {area.center(),
                                 area.topLeft(),
                                 {area.center().x(), area.top()},
                                 area.topRight(),
                                 {area.right(), area.center().y()},
                                 area.bottomRight(),
                                 {area.center().x(), area.bottom()},
                                 area.bottomLeft(),
                                 {area.left(), area.center().y()}};
  for (const QPoint& centre : ownerCentres) {
    owner.move(centre - owner.frameGeometry().center() + owner.frameGeometry().topLeft());
    QWidget window;
    window.resize(area.width() / 2, area.height() * 2 / 3);
    platform::centreOn(window, owner);
    window.show();
    EXPECT_TRUE(area.contains(window.frameGeometry())) << centre.x() << "," << centre.y();
    if (centre == area.center()) {
      EXPECT_LE((window.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 2);
    }
  }
  // A window larger than the screen keeps its title bar in the top-left corner.
  QWidget large;
  large.resize(area.size() + QSize(200, 100));
  platform::centreOn(large, owner);
  large.show();
  EXPECT_EQ(large.frameGeometry().topLeft(), area.topLeft());
  EXPECT_GT(large.geometry().top(), area.top()) << "the frame above the client area counts";
}

// A window never given a size opens at the size of its contents, centred at that size; brought
// to the front again while it shows, it stays where it was moved.
TEST(Placement, AWindowShownInFrontOpensCentredAtItsContentsSizeAndStaysWhereItWasMoved) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget owner;
  owner.resize(400, 300);
  owner.move(area.center() - owner.frameGeometry().center() + owner.frameGeometry().topLeft());
  owner.show();
  QWidget window;
  auto* content = new QWidget;
  content->setFixedSize(220, 130);
  (new QVBoxLayout(&window))->addWidget(content);
  platform::showInFront(window, &owner);
  ASSERT_TRUE(window.isVisible());
  EXPECT_LT(window.width(), 300) << "the contents' size, not a default one";
  EXPECT_LE((window.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 2);
  window.move(window.pos() + QPoint(30, 20));
  const QPoint moved = window.pos();
  platform::showInFront(window, &owner);
  EXPECT_EQ(window.pos(), moved);
}

}  // namespace
