#include "core/frmShowErr.h"
#include "core/image.h"
#include "core/modShowErr.h"
#include "support/testing.h"

#include <QApplication>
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

TEST(ErrorReport, TheNoticeWindowListsReportsAndTakesNewOnes) {
  modShowErr::ShowErrInfo(QStringLiteral("modCommun->OpenCom"));
  frmShowErr& w = frmShowErr::get();
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.isModal());
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Notice"));
  ASSERT_EQ(w.listShowErr->count(), 1);
  EXPECT_EQ(w.listShowErr->item(0)->text(), QStringLiteral("modCommun->OpenCom"));
  modShowErr::ShowErrInfo(QStringLiteral("mdifrmMain->mnuShowErr_Click"));
  EXPECT_EQ(w.listShowErr->count(), 2);
  // the list lies inside the window
  EXPECT_TRUE(w.rect().contains(w.listShowErr->geometry()));
  testing_support::screenshot(w, QStringLiteral("notice"));
  w.close();
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(frmShowErr::loaded());
}

TEST(MemoryImage, StartsErasedWithTheSizesOfTheRadio) {
  EXPECT_EQ(gbytIicDat.size(), 65536u);
  EXPECT_EQ(gbytInRamDat.size(), 256u);
  EXPECT_EQ(gbytExtRamDat.size(), 2816u);
  EXPECT_EQ(pageAddress(50), 0xC800);
}
