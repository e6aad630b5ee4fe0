#include "platform/widgets/flexgrid.h"

#include <QSignalBlocker>

#include "platform/decimal.h"
#include "platform/errortrap.h"
#include "platform/units.h"
#include "platform/widgets/cornerheading.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// The keys that open a list: F4, Alt+Down or Alt+Up.
bool opensList(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  return (event.key() == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
         ((event.key() == Qt::Key_Down || event.key() == Qt::Key_Up) && modifiers == Qt::AltModifier);
}

// The editor of a cell whose column offers a list, working as a spreadsheet's list cell: what
// is typed searches the list (the first entry that begins with all that was typed since the
// edit began, letter case aside; Backspace takes the last character back), and the arrow keys,
// Page Up and Page Down, Home, End and the mouse wheel move through the entries; Alt+Down,
// Alt+Up or F4 opens the list. None of these ends the edit: Enter and Tab take the entry
// shown (the delegate's key handling), a pick from the open list takes the entry picked,
// Escape drops the edit. A typed text that begins no entry is shown as typed and chooses none.
class ListEditor : public QComboBox {
 public:
  explicit ListEditor(QWidget* parent) : QComboBox(parent) {}

  // The entry shown when the edit begins (-1 none).
  void start(int index) {
    opened_ = index;
    typed_.clear();
    setCurrentIndex(index);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (opensList(*event)) {
      showPopup();
      return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    // (keys with Ctrl, Alt or Meta are no entry's; the grid may take them)
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
      event->ignore();
      return;
    }
    switch (key) {
      case Qt::Key_Up:
      case Qt::Key_PageUp: choose(qMax(0, currentIndex() - 1)); return;
      case Qt::Key_Down:
      case Qt::Key_PageDown: choose(qMin(count() - 1, currentIndex() + 1)); return;
      case Qt::Key_Home: choose(0); return;
      case Qt::Key_End: choose(count() - 1); return;
      case Qt::Key_Backspace:
        if (!typed_.isEmpty()) search(typed_.chopped(1));
        return;
      default: break;
    }
    const QString text = event->text();
    if (!text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); })) {
      search(typed_ + text);
      return;
    }
    event->ignore();  // Enter, Escape, Tab and the other keys are the delegate's or the grid's
  }

  void inputMethodEvent(QInputMethodEvent* event) override {
    if (!event->commitString().isEmpty()) search(typed_ + event->commitString());
    event->accept();
  }

  void wheelEvent(QWheelEvent* event) override {
    const int delta = event->angleDelta().y();
    if (delta != 0) choose(delta > 0 ? qMax(0, currentIndex() - 1) : qMin(count() - 1, currentIndex() + 1));
    event->accept();
  }

 private:
  void choose(int index) {
    typed_.clear();
    if (index >= 0 && index < count()) setCurrentIndex(index);
  }

  void search(const QString& typed) {
    typed_ = typed;
    if (typed_.isEmpty()) {
      setCurrentIndex(opened_);
      return;
    }
    for (int i = 0; i < count(); ++i)
      if (itemText(i).startsWith(typed_, Qt::CaseInsensitive)) {
        setCurrentIndex(i);
        return;
      }
    // no entry: the text stands in the box as typed
    setPlaceholderText(typed_);
    setCurrentIndex(-1);
  }

  int opened_ = -1;
  QString typed_;  // typed since the edit began, or since the last move through the entries
};

class FlexDelegate : public QStyledItemDelegate {
 public:
  explicit FlexDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = grid_->formatted(index.column() + 1, option->text);
  }

  // A selection given the grid's own back colour is not to stand out: the selected cell is
  // drawn like the others, on their background and with its text in its own colour (not in
  // the selection's text colour, which would vanish on that background).
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (!(option.state & QStyle::State_Selected) || grid_->BackColorSel() != grid_->BackColor()) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    QStyleOptionViewItem plain(option);
    plain.state &= ~QStyle::State_Selected;
    QPalette::ColorGroup group = (option.state & QStyle::State_Enabled) ? QPalette::Active : QPalette::Disabled;
    if (group == QPalette::Active && !(option.state & QStyle::State_Active)) group = QPalette::Inactive;
    const bool alternate = option.features & QStyleOptionViewItem::Alternate;
    painter->fillRect(option.rect, option.palette.brush(group, alternate ? QPalette::AlternateBase : QPalette::Base));
    QStyledItemDelegate::paint(painter, plain, index);
  }

 public:
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    // The editor opens only when BeforeEdit lets it; the list it offers may be set there.
    if (!grid_->beforeEdit(index.row() + 1, index.column() + 1)) return nullptr;
    const QString list = grid_->ColComboList(index.column() + 1);
    if (list.isEmpty()) {
      QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
      grid_->editorOpened(editor);
      return editor;
    }
    auto* combo = new ListEditor(parent);
    grid_->editorOpened(combo);
    combo->addItems(list.split(u'|'));
    // a pick from the open list ends the edit (the keys on the editor itself never pick)
    auto* self = const_cast<FlexDelegate*>(this);
    connect(combo, &QComboBox::activated, self, [self, combo] {
      emit self->commitData(combo);
      emit self->closeEditor(combo, QAbstractItemDelegate::SubmitModelCache);
    });
    return combo;
  }

  // A list editor shows its whole entry beside its arrow: wider than a narrow cell.
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
      combo->setGeometry(grid_->EditorRect(index.row() + 1, index.column() + 1, combo->sizeHint().width()));
      return;
    }
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    if (auto* list = dynamic_cast<ListEditor*>(editor)) {
      list->start(list->findText(index.data().toString()));
      return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
  }

  void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
    QString text;
    if (auto* list = dynamic_cast<ListEditor*>(editor)) {
      // a typed text that begins no entry changes nothing
      if (list->currentIndex() < 0) {
        grid_->refuseEdit();
        return;
      }
      text = list->currentText();
    } else if (auto* line = qobject_cast<QLineEdit*>(editor))
      text = line->text();
    else
      return;
    grid_->commitEdit(index.row() + 1, index.column() + 1, text);
  }

 private:
  FlexGrid* grid_;
};

// The heading row and the fixed column. The grid sets the heading row's height and the fixed
// column's width itself, so a header whose depth is fixed needs no measure of its sections:
// Qt's own size hint shapes the text of up to 200 of them each time it is asked (after every
// change of font, texts or rows), and the table would only clip the result to the fixed size.
class FlexHeader : public QHeaderView {
 public:
  FlexHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {
    setSectionsClickable(true);  // as a table's own headers are
  }

  QSize sizeHint() const override {
    if (orientation() == Qt::Vertical && minimumWidth() == maximumWidth()) return {minimumWidth(), 0};
    if (orientation() == Qt::Horizontal && minimumHeight() == maximumHeight()) return {0, minimumHeight()};
    return QHeaderView::sizeHint();
  }
};

}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
  setHorizontalHeader(new FlexHeader(Qt::Horizontal, this));
  setVerticalHeader(new FlexHeader(Qt::Vertical, this));
  setItemDelegate(new FlexDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setHighlightSections(false);
  setCornerButtonEnabled(false);
  // The corner shows the heading of column 0.
  showCornerHeading(this, [this] { return cornerText_; });
  // editors and controls placed over the cells are watched for double clicks
  viewport()->installEventFilter(this);
  connect(this, &QTableWidget::clicked, this, [this] {
    if (!releasingDoubleClick_) emit Click();
  });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit AfterScroll(); });
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit AfterScroll(); });
}

bool FlexGrid::isCellWidget(QObject* object) const {
  return object->isWidgetType() && object != viewport() &&
         viewport()->isAncestorOf(static_cast<QWidget*>(object));
}

void FlexGrid::watchCellWidget(QObject* object) {
  if (!object->isWidgetType()) return;
  object->installEventFilter(this);
  for (QWidget* inner : object->findChildren<QWidget*>()) inner->installEventFilter(this);
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ChildAdded && (watched == viewport() || isCellWidget(watched))) {
    watchCellWidget(static_cast<QChildEvent*>(event)->child());
    return false;
  }
  if (isCellWidget(watched)) {
    if (event->type() == QEvent::MouseButtonPress) lastPressOnCells_ = false;
    if (event->type() == QEvent::MouseButtonDblClick && lastPressOnCells_) {
      // the first click of this double click was on the cells and opened what lies there now
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) {
        doubleClickAt(static_cast<QWidget*>(watched)->mapTo(viewport(), mouse->position().toPoint()));
        return true;
      }
    }
    return false;
  }
  return QTableWidget::eventFilter(watched, event);
}

void FlexGrid::checkCell(int row, int col) const {
  if (row < 0 || row >= Rows() || col < 0 || col >= Cols())
    throw RuntimeError(QStringLiteral("grid cell (%1, %2) does not exist").arg(row).arg(col));
}

int FlexGrid::rowPixels(int twips) const {
  // Never lower than the text of the grid's font needs.
  return qMax(twipsToPixels(twips), fontMetrics().height() + 4);
}

void FlexGrid::setRows(int rows) { setRowCount(qMax(0, rows - 1)); }

void FlexGrid::setCols(int cols) { setColumnCount(qMax(0, cols - 1)); }

void FlexGrid::setFormatString(const QString& format) {
  const QStringList titles = format.split(u'|');
  cornerText_ = titles.value(0);
  setColumnCount(static_cast<int>(titles.size()) - 1);
  for (int c = 1; c < titles.size(); ++c) makeHeaderItem(0, c)->setText(titles[c]);
  if (auto* corner = findChild<QAbstractButton*>()) corner->update();
}

void FlexGrid::setRowHeight(int row, int twips) {
  checkCell(row, 0);
  if (row == 0) {
    headingTwips_ = twips;
    horizontalHeader()->setFixedHeight(rowPixels(twips));
  } else {
    rowTwips_[row] = twips;
    verticalHeader()->resizeSection(row - 1, rowPixels(twips));
  }
}

void FlexGrid::setColWidth(int col, int twips) {
  checkCell(0, col);
  const int px = qMax(1, twipsToPixels(twips));
  if (col == 0)
    verticalHeader()->setFixedWidth(px);
  else
    setColumnWidth(col - 1, px);
}

void FlexGrid::AddItem(const QString& firstCell, int row) {
  if (row < 1 || row > Rows())
    throw RuntimeError(QStringLiteral("grid row %1 cannot be added").arg(row));
  insertRow(row - 1);
  setVerticalHeaderItem(row - 1, new QTableWidgetItem(firstCell));  // with its text, in one change
}

QTableWidgetItem* FlexGrid::headerItem(int row, int col) const {
  if (row == 0) return horizontalHeaderItem(col - 1);
  return verticalHeaderItem(row - 1);
}

QTableWidgetItem* FlexGrid::makeHeaderItem(int row, int col) {
  if (QTableWidgetItem* it = headerItem(row, col)) return it;
  auto* it = new QTableWidgetItem;
  if (row == 0)
    setHorizontalHeaderItem(col - 1, it);
  else
    setVerticalHeaderItem(row - 1, it);
  return it;
}

QTableWidgetItem* FlexGrid::newCell(int col) const {
  auto* it = new QTableWidgetItem;
  if (columns_.value(col).centre) it->setTextAlignment(Qt::AlignCenter);
  return it;
}

QTableWidgetItem* FlexGrid::cell(int row, int col) {
  checkCell(row, col);
  if (row == 0 || col == 0) return makeHeaderItem(row, col);
  QTableWidgetItem* it = item(row - 1, col - 1);
  if (!it) {
    it = newCell(col);
    setItem(row - 1, col - 1, it);
  }
  return it;
}

QString FlexGrid::TextMatrix(int row, int col) const {
  checkCell(row, col);
  if (row == 0 && col == 0) return cornerText_;
  const QTableWidgetItem* it =
      (row == 0 || col == 0) ? headerItem(row, col) : item(row - 1, col - 1);
  return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
  checkCell(row, col);
  if (row == 0 && col == 0) {
    cornerText_ = text;
    if (auto* corner = findChild<QAbstractButton*>()) corner->update();
    return;
  }
  if (row > 0 && col > 0) {
    QTableWidgetItem* it = item(row - 1, col - 1);
    // an empty text changes nothing in a cell without a text
    if (text.isEmpty() && (!it || it->text().isEmpty())) return;
    if (it) {
      it->setText(text);
    } else {
      // a new cell goes into the grid with its text, in one change
      it = newCell(col);
      it->setText(text);
      setItem(row - 1, col - 1, it);
    }
    return;
  }
  cell(row, col)->setText(text);
}

QString FlexGrid::displayText(int row, int col) const {
  const QString text = TextMatrix(row, col);
  return (row > 0 && col > 0) ? formatted(col, text) : text;
}

void FlexGrid::select(int row, int col) {
  if (row < 1 || row >= Rows() || col < 1 || col >= Cols())
    throw RuntimeError(QStringLiteral("grid cell (%1, %2) cannot be selected").arg(row).arg(col));
  const bool scroll = hasAutoScroll();
  setAutoScroll(false);
  setCurrentCell(row - 1, col - 1);
  setAutoScroll(scroll);
}

int FlexGrid::Row() const { return currentRow() + 1; }

void FlexGrid::ShowRow(int row) {
  if (row >= 1 && row < Rows() && Cols() > 1) scrollTo(model()->index(row - 1, 0));
}

int FlexGrid::Col() const { return currentColumn() + 1; }

void FlexGrid::setCellForeColor(const QColor& color) { setRangeForeColor(Row(), Col(), Row(), Col(), color); }

QColor FlexGrid::CellForeColor(int row, int col) const {
  checkCell(row, col);
  const QTableWidgetItem* it =
      (row == 0 || col == 0) ? headerItem(row, col) : item(row - 1, col - 1);
  const QBrush brush = it ? it->foreground() : QBrush();
  return brush.style() == Qt::NoBrush ? ForeColor() : brush.color();
}

void FlexGrid::setRangeForeColor(int row1, int col1, int row2, int col2, const QColor& color) {
  checkCell(row1, col1);
  checkCell(row2, col2);
  const int top = qMin(row1, row2), bottom = qMax(row1, row2);
  const int left = qMin(col1, col2), right = qMax(col1, col2);
  // cells given one colour share one brush
  if (foreBrush_.color() != color || foreBrush_.style() != Qt::SolidPattern) foreBrush_ = QBrush(color);
  // the fixed row and column (the headings heard of once)
  if (top == 0 || left == 0) {
    {
      const QSignalBlocker quiet(model());
      for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
          if ((r == 0) != (c == 0)) makeHeaderItem(r, c)->setForeground(foreBrush_);
    }
    if (top == 0 && right >= 1) emit model()->headerDataChanged(Qt::Horizontal, qMax(left, 1) - 1, right - 1);
    if (left == 0 && bottom >= 1) emit model()->headerDataChanged(Qt::Vertical, qMax(top, 1) - 1, bottom - 1);
  }
  const int firstRow = qMax(top, 1), firstCol = qMax(left, 1);
  if (firstRow > bottom || firstCol > right) return;
  {
    // The data cells change quietly, and the views hear of the rectangle once.
    const QSignalBlocker quiet(model());
    QHash<int, QTableWidgetItem*> made;  // a new cell of each column, with its colour and no
                                         // text (a later empty text then changes nothing)
    for (int c = firstCol; c <= right; ++c) {
      QTableWidgetItem* it = newCell(c);
      it->setText(QString());
      it->setForeground(foreBrush_);
      made.insert(c, it);
    }
    for (int r = firstRow; r <= bottom; ++r)
      for (int c = firstCol; c <= right; ++c) {
        if (QTableWidgetItem* it = item(r - 1, c - 1))
          it->setForeground(foreBrush_);
        else
          setItem(r - 1, c - 1, made.value(c)->clone());
      }
    qDeleteAll(made);
  }
  emit model()->dataChanged(model()->index(firstRow - 1, firstCol - 1), model()->index(bottom - 1, right - 1),
                            {Qt::DisplayRole, Qt::ForegroundRole});
}

void FlexGrid::setColAlignmentCentre(int col) {
  checkCell(0, col);
  columns_[col].centre = true;
  if (col == 0) return;  // the fixed column is centred by its header
  for (int r = 0; r < rowCount(); ++r)
    if (QTableWidgetItem* it = item(r, col - 1)) it->setTextAlignment(Qt::AlignCenter);
}

void FlexGrid::setColDecimal(int col) {
  checkCell(0, col);
  columns_[col].decimal = true;
  viewport()->update();
}

void FlexGrid::setColFormat(int col, const QString& format) {
  checkCell(0, col);
  columns_[col].format = format;
  viewport()->update();
}

void FlexGrid::setColComboList(int col, const QString& list) {
  checkCell(0, col);
  columns_[col].comboList = list;
}

QString FlexGrid::ColComboList(int col) const { return columns_.value(col).comboList; }

QString FlexGrid::formatted(int col, const QString& text) const {
  const Column column = columns_.value(col);
  if (!column.decimal || column.format.isEmpty()) return text;
  const qsizetype point = column.format.indexOf(u'.');
  const QString intPart = point < 0 ? column.format : column.format.left(point);
  const int decimals = point < 0 ? 0 : static_cast<int>(column.format.size() - point - 1);
  const auto value = decimal::parseScaled(text, decimals);
  if (!value) return text;
  return decimal::formatScaled(*value, decimals, qMax(1, static_cast<int>(intPart.count(u'0'))));
}

void FlexGrid::setFontSize(double points) {
  QFont f = font();
  f.setPointSizeF(points);
  setFont(f);
  horizontalHeader()->setFont(f);
  verticalHeader()->setFont(f);
  if (headingTwips_ > 0) horizontalHeader()->setFixedHeight(rowPixels(headingTwips_));
  for (auto it = rowTwips_.cbegin(); it != rowTwips_.cend(); ++it)
    if (it.key() - 1 < rowCount()) verticalHeader()->resizeSection(it.key() - 1, rowPixels(it.value()));
}

// The grid's colours as set, whether or not the grid is enabled just now.
QColor FlexGrid::ForeColor() const { return palette().color(QPalette::Active, QPalette::Text); }

QColor FlexGrid::BackColor() const { return palette().color(QPalette::Active, QPalette::Base); }

QColor FlexGrid::BackColorSel() const { return palette().color(QPalette::Active, QPalette::Highlight); }

void FlexGrid::setBackColorSel(const QColor& color) {
  QPalette pal = palette();
  pal.setColor(QPalette::Highlight, color);
  setPalette(pal);
}

void FlexGrid::setBackColorAlternate(const QColor& color) {
  QPalette pal = palette();
  pal.setColor(QPalette::AlternateBase, color);
  setPalette(pal);
  setAlternatingRowColors(true);
}

void FlexGrid::fitWidthToColumns() {
  int width = verticalHeader()->width() + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < columnCount(); ++c) width += columnWidth(c);
  setFixedWidth(width);
}

void FlexGrid::setEditable(bool editable) {
  setEditing(editable ? Editing::KeysAndMouse : Editing::None);
}

void FlexGrid::setEditing(Editing editing) {
  editing_ = editing;
  const EditTriggers keys = QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed;
  switch (editing) {
    case Editing::None: setEditTriggers(QAbstractItemView::NoEditTriggers); break;
    case Editing::Keys: setEditTriggers(keys); break;
    case Editing::KeysAndMouse:
      // a click on the current cell starts editing as well (see mouseReleaseEvent)
      setEditTriggers(keys | QAbstractItemView::DoubleClicked);
      break;
  }
}

void FlexGrid::EditCell() {
  const QModelIndex index = currentIndex();
  if (index.isValid()) edit(index);
}

bool FlexGrid::beforeEdit(int row, int col) {
  bool cancel = false;
  emit BeforeEdit(row, col, cancel);
  // a handler that leaves the grid without editing refuses the edit too
  return !cancel && editing_ != Editing::None;
}

void FlexGrid::commitEdit(int row, int col, const QString& text) {
  bool cancel = false;
  emit ValidateEdit(row, col, text, cancel);
  if (cancel) {
    refused_ = true;
    return;
  }
  const QString list = ColComboList(col);
  comboIndex_ = list.isEmpty() ? -1 : static_cast<int>(list.split(u'|').indexOf(text));
  setTextMatrix(row, col, text);
  committedRow_ = row;
  committedCol_ = col;
}

bool FlexGrid::finishEdit(int row, int col, const QString& text) {
  commitEdit(row, col, text);
  committedRow_ = committedCol_ = 0;
  if (std::exchange(refused_, false)) return false;
  emit AfterEdit(row, col);
  return true;
}

void FlexGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  const int row = std::exchange(committedRow_, 0);
  const int col = std::exchange(committedCol_, 0);
  if (row == 0) {
    // a refused text leaves the cursor on its cell, a Tab included
    QTableWidget::closeEditor(editor, std::exchange(refused_, false) ? QAbstractItemDelegate::NoHint : hint);
    return;
  }
  // AfterEdit runs once the editor is gone, so that the handler may move the current cell;
  // a Tab then goes on from the cell that was edited.
  const bool next = hint == QAbstractItemDelegate::EditNextItem;
  const bool previous = hint == QAbstractItemDelegate::EditPreviousItem;
  QTableWidget::closeEditor(editor, next || previous ? QAbstractItemDelegate::NoHint : hint);
  emit AfterEdit(row, col);
  if (next || previous) EditNextCell(row, col, next);
}

void FlexGrid::EditNextCell(int row, int col, bool forward) {
  checkCell(row, col);
  if (row < 1 || col < 1) return;
  setCurrentIndex(model()->index(row - 1, col - 1));
  const QModelIndex index = moveCursor(forward ? MoveNext : MovePrevious, Qt::NoModifier);
  if (!index.isValid()) return;
  setCurrentIndex(index);
  QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
  keyPressEvent(&f2);
}

void FlexGrid::keyPressEvent(QKeyEvent* event) {
  bool handled = false;
  // (a key an open editor passed on is the editor's)
  if (state() != EditingState) emit KeyDown(*event, handled);
  if (handled) {
    event->accept();
    return;
  }
  // A key that opens a list, on a cell: edit it as F2 would and, where it offers a list, open
  // the list
  if (state() != EditingState && opensList(*event)) {
    event->accept();
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    keyPressEvent(&f2);
    if (auto* list = dynamic_cast<ListEditor*>(openEditor_.data()); list && state() == EditingState)
      list->showPopup();
    return;
  }
  QTableWidget::keyPressEvent(event);
}

// Typing that no edit takes never moves the current cell to a row whose text starts with it.
void FlexGrid::keyboardSearch(const QString&) {}

bool FlexGrid::userEdit(int row, int col, const QString& text) {
  select(row, col);
  if (!beforeEdit(row, col)) return false;
  return finishEdit(row, col, text);
}

void FlexGrid::trackMouse(const QPoint& pos) {
  const int r = rowAt(pos.y()), c = columnAt(pos.x());
  mouseRow_ = r < 0 ? -1 : r + 1;
  mouseCol_ = c < 0 ? -1 : c + 1;
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
  lastPressOnCells_ = true;
  afterDoubleClick_ = false;
  trackMouse(event->position().toPoint());
  const QModelIndex index = indexAt(event->position().toPoint());
  pressedCurrent_ = index.isValid() && index == currentIndex() && state() != EditingState;
  QTableWidget::mousePressEvent(event);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (std::exchange(afterDoubleClick_, false)) {
    // the release of a double click is no second click
    releasingDoubleClick_ = true;
    QTableWidget::mouseReleaseEvent(event);
    releasingDoubleClick_ = false;
    return;
  }
  trackMouse(event->position().toPoint());
  const bool onCurrent = std::exchange(pressedCurrent_, false) &&
                         event->button() == Qt::LeftButton &&
                         indexAt(event->position().toPoint()) == currentIndex();
  QTableWidget::mouseReleaseEvent(event);  // Click
  // A click on the cell that already was the current one starts editing it, unless the
  // click's handler did something else with it.
  if (onCurrent && editing_ == Editing::KeysAndMouse && state() != EditingState) EditCell();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QTableWidget::mouseDoubleClickEvent(event);
    return;
  }
  doubleClickAt(event->position().toPoint());
}

void FlexGrid::doubleClickAt(const QPoint& pos) {
  trackMouse(pos);
  if (mouseRow_ < 1 || mouseCol_ < 1) return;
  afterDoubleClick_ = true;
  // an editor the first click opened had no text typed into it yet
  if (openEditor_ && state() == EditingState) closeEditor(openEditor_, QAbstractItemDelegate::RevertModelCache);
  emit DblClick();
  if (editing_ == Editing::KeysAndMouse && state() != EditingState) EditCell();
}

QRect FlexGrid::CellRect() const {
  return visualRect(currentIndex());
}

QRect FlexGrid::CellRect(int row, int col) const {
  checkCell(row, col);
  return visualRect(model()->index(row - 1, col - 1));
}

QRect FlexGrid::EditorRect(int row, int col, int width) const {
  QRect rect = CellRect(row, col);
  if (width <= rect.width()) return rect;
  rect.setWidth(width);
  // where the cells end on the right, it reaches over the cells on its left instead
  const int room = viewport()->width();
  if (rect.right() >= room) rect.moveLeft(qMax(0, room - width));
  return rect;
}

void FlexGrid::setRangeBackColor(int row1, int col1, int row2, int col2, const QColor& color) {
  checkCell(row1, col1);
  checkCell(row2, col2);
  for (int r = qMin(row1, row2); r <= qMax(row1, row2); ++r)
    for (int c = qMin(col1, col2); c <= qMax(col1, col2); ++c) {
      if (r == 0 && c == 0) continue;
      if (color.isValid()) {
        cell(r, c)->setBackground(color);
        continue;
      }
      // only cells that carry a colour of their own need it taken away
      QTableWidgetItem* it = (r == 0 || c == 0) ? headerItem(r, c) : item(r - 1, c - 1);
      if (it && it->background().style() != Qt::NoBrush) it->setBackground(QBrush());
    }
}

QColor FlexGrid::CellBackColor(int row, int col) const {
  checkCell(row, col);
  const QTableWidgetItem* it =
      (row == 0 || col == 0) ? headerItem(row, col) : item(row - 1, col - 1);
  const QBrush brush = it ? it->background() : QBrush();
  return brush.style() == Qt::NoBrush ? BackColor() : brush.color();
}

}  // namespace platform
