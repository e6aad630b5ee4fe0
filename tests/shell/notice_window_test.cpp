// The Notice window: the error reports of this run, and the new ones as they come.
#include "core/modShowErr.h"
#include "shell/frmShowErr.h"
#include "support/testing.h"

#include <QApplication>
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
  // the list lies inside the window
  EXPECT_TRUE(w.rect().contains(w.listShowErr->geometry()));
  testing_support::screenshot(w, QStringLiteral("notice"));
  w.close();
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(frmShowErr::loaded());
}
