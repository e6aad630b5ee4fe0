#pragma once
// The heading in a table's corner (above the row headings), drawn like the column headings:
// Qt leaves the corner blank. The text is asked for at each paint.
#include <QString>

#include <functional>

class QTableView;

namespace platform {

void showCornerHeading(QTableView* table, std::function<QString()> text);

}  // namespace platform
