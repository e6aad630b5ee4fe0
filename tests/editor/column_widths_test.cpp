// The shipped channel-grid layout in each language: every column is wide enough for its
// heading and for each value it offers, in the fonts the program draws them with.
#include "chmem_window.h"

#include "core/chlayout.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QStyle>

namespace {

class ColumnWidths : public ChannelWindowTest, public ::testing::WithParamInterface<int> {
 protected:
  ColumnWidths() { language = GetParam(); }
};

TEST_P(ColumnWidths, FitTheHeadingsAndValuesOfTheShippedLayout) {
  if (GetParam() != 3 && QFontDatabase::families(GetParam() == 1 ? QFontDatabase::SimplifiedChinese
                                                                 : QFontDatabase::TraditionalChinese)
                             .isEmpty())
    GTEST_SKIP() << "no font with Chinese characters is installed (fonts-wqy-microhei)";
  frmChMem& w = startUp();
  w.show();
  QApplication::processEvents();
  platform::FlexGrid& grid = *w.vsfgGridCh;
  QHeaderView& header = *grid.horizontalHeader();
  const int headingMargin = 2 * grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header) + 2;
  const int cellMargin = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 2;
  for (int col = 0; col < grid.Cols(); ++col) {
    const int width = col == 0 ? grid.verticalHeader()->width() : grid.columnWidth(col - 1);
    const QString heading = grid.TextMatrix(0, col);
    const int headingNeeds = col == 0 ? header.fontMetrics().horizontalAdvance(heading) + headingMargin
                                      : header.sectionSizeHint(col - 1);
    EXPECT_LE(headingNeeds, width) << "column " << col << " heading " << heading.toStdString();
    if (col == 0) continue;
    // the values an option column shows (entries 3.. of its list)
    for (int j = 3; j < 50 && !gstrChColItem.at(col).at(j).isEmpty(); ++j)
      EXPECT_LE(grid.fontMetrics().horizontalAdvance(gstrChColItem.at(col).at(j)) + cellMargin, width)
          << "column " << col << " value " << gstrChColItem.at(col).at(j).toStdString();
  }
  testing_support::screenshot(w, QStringLiteral("channel-columns-%1").arg(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Language, ColumnWidths, ::testing::Values(1, 2, 3));

}  // namespace
