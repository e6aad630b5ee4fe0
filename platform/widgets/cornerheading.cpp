/*
 * Paints a table's corner button as one horizontal header section showing a text supplied by the
 * caller. showCornerHeading finds the corner button and installs a filter on it. The filter's
 * parent is the table, so it lives as long as the table. The filter replaces each of the button's
 * paint events with a CE_Header drawing.
 */
#include "platform/widgets/cornerheading.h"

#include <QAbstractButton>
#include <QEvent>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QTableView>

#include <utility>

namespace platform {
namespace {

class CornerPainter : public QObject {
 public:
  CornerPainter(QTableView* table, std::function<QString()> text) : QObject(table), table_(table), text_(std::move(text)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* corner = qobject_cast<QAbstractButton*>(watched);
    // Only paint events are taken here; every other event passes on to the button unchanged.
    if (!corner || event->type() != QEvent::Paint) return false;
    QStyleOptionHeader opt;
    opt.initFrom(table_);
    opt.state = QStyle::State_Raised | QStyle::State_Horizontal;
    if (table_->isEnabled()) opt.state |= QStyle::State_Enabled;
    opt.rect = corner->rect();
    opt.text = text_();
    opt.textAlignment = Qt::AlignCenter;
    opt.position = QStyleOptionHeader::OnlyOneSection;
    opt.orientation = Qt::Horizontal;
    QStylePainter painter(corner);
    painter.drawControl(QStyle::CE_Header, opt);
    // Returning true stops the button's own painting, so only the header's look remains.
    return true;
  }

 private:
  QTableView* table_;
  std::function<QString()> text_;
};

}  // namespace

void showCornerHeading(QTableView* table, std::function<QString()> text) {
  // A table without a corner button gets no heading and no filter.
  if (auto* corner = table->findChild<QAbstractButton*>())
    corner->installEventFilter(new CornerPainter(table, std::move(text)));
}

}  // namespace platform
