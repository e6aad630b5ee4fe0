// The Notice window: the error reports of this run, and the new ones as they come.
#include "core/modShowErr.h"
#include "shell/frmShowErr.h"
#include "support/dialogs.h"
#include "support/testing.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

TEST(ErrorReport, TheNoticeWindowListsReportsAndTakesNewOnes) {
  modShowErr::ShowErrInfo(QStringLiteral("modCommun->OpenCom"));
  const int reported = static_cast<int>(modShowErr::Notices().size());  // this run's reports so far
  frmShowErr& w = frmShowErr::get();
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.isModal());
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Notice"));
  ASSERT_EQ(w.listShowErr->count(), reported);
  EXPECT_EQ(w.listShowErr->item(reported - 1)->text(), QStringLiteral("modCommun->OpenCom"));
  modShowErr::ShowErrInfo(QStringLiteral("mdifrmMain->mnuShowErr_Click"));
  EXPECT_EQ(w.listShowErr->count(), reported + 1);
  // a notice shows as it is told
  modShowErr::ShowNotice(QStringLiteral("The firmware was not updated.\nwhy"));
  ASSERT_EQ(w.listShowErr->count(), reported + 2);
  EXPECT_EQ(w.listShowErr->item(reported + 1)->text(), QStringLiteral("The firmware was not updated.\nwhy"));
  // the list lies inside the window
  EXPECT_TRUE(w.rect().contains(w.listShowErr->geometry()));
  testing_support::screenshot(w, QStringLiteral("notice"));
  w.close();
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(frmShowErr::loaded());
}

// Opened over its owner at any edge of the screen (a laptop's 1366 x 768 too), the window lies
// wholly on the screen; over an owner in the middle it is centred on it.
TEST(ErrorReport, TheNoticeWindowOpensCentredOnItsOwnerWhollyOnTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget owner;
  owner.resize(500, 360);
  owner.show();
  for (const QPoint& centre : {area.center(), area.topLeft(), area.bottomRight(), QPoint(area.right(), area.top())}) {
    owner.move(centre - owner.frameGeometry().center() + owner.frameGeometry().topLeft());
    owner.activateWindow();
    ASSERT_TRUE(testing_support::waitUntil([&] { return QApplication::activeWindow() == &owner; }, 2000));
    frmShowErr& w = frmShowErr::get();  // its owner: the window active when it opens
    ASSERT_EQ(w.parentWidget(), &owner);
    EXPECT_TRUE(area.contains(w.frameGeometry())) << centre.x() << "," << centre.y();
    if (centre == area.center()) {
      EXPECT_LE((w.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 2);
    }
    frmShowErr::unload();
  }
}
