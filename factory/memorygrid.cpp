/*
 * Implements the memory grids. Model serves one image as 16-byte rows, keeping a filled flag and
 * an ink for each byte and a map of typed texts by address. View shows a Model with fixed cell
 * sizes and works in grid coordinates, one more than Qt's zero-based indexes. A typed text enters
 * typed_ through setData and leaves by GridToDat (read with CellValue and stored), DatToGrid
 * (replaced by the byte) or Snapshot (dropped). View reports an edit as AfterEdit only when
 * commitData ran before closeEditor.
 */
#include "factory/memorygrid.h"

#include "platform/widgets/cornerheading.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace memorygrid {

// Reads digit by digit, so "1 f" gives 0x1F, "1FG" stops at G with 0x1F, and "100" is refused at
// its third digit since 0x100 > 0xFF; leading zeros never trip the check.
bool CellValue(const QString& text, std::uint8_t* value) {
  int number = 0;
  for (const QChar c : text) {
    if (c == u' ') continue;
    const int digit = QStringView(u"0123456789ABCDEF").indexOf(c.toUpper());
    if (digit < 0) break;
    number = number * 16 + digit;
    if (number > 0xFF) return false;  // more digits only make it larger
  }
  *value = static_cast<std::uint8_t>(number);
  return true;
}

QColor inkColor(Ink ink) {
  switch (ink) {
    case Ink::Black: break;
    case Ink::Red: return {255, 0, 0};
    case Ink::Pink: return {245, 50, 210};
    case Ink::Blue: return {0, 0, 255};
    case Ink::Orange: return {245, 115, 10};
  }
  return {0, 0, 0};
}

Ink groupInk(int address) {
  static constexpr Ink groups[4] = {Ink::Red, Ink::Pink, Ink::Blue, Ink::Orange};
  // Example: address 0x2B is column 11, and 11 / 4 = 2, so it is blue.
  return groups[(address % 16) / 4];
}

// ---------------------------------------------------------------- model

Model::Model(std::uint8_t* bytes, int size, bool alwaysFilled, QObject* parent)
    : QAbstractTableModel(parent),
      bytes_(bytes),
      size_(size),
      alwaysFilled_(alwaysFilled),
      filled_(static_cast<std::size_t>(size), alwaysFilled),
      ink_(static_cast<std::size_t>(size), Ink::Black) {}

// A flat table: child indexes have no rows. There are size_ / 16 rows, so only a size that is a
// multiple of 16 shows every byte.
int Model::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : size_ / 16; }
int Model::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 16; }

// A typed text wins over the byte, so a cell shows what was typed until that text is stored or
// dropped.
QString Model::text(int address) const {
  if (!inImage(address)) return {};
  if (const auto it = typed_.constFind(address); it != typed_.constEnd()) return *it;
  if (!filled(address)) return {};
  static const char digits[] = "0123456789ABCDEF";
  const std::uint8_t b = bytes_[address];
  // Example: byte 0x3C gives the pair "3C".
  const QChar pair[2] = {QChar::fromLatin1(digits[b >> 4]), QChar::fromLatin1(digits[b & 15])};
  return QString(pair, 2);
}

bool Model::filled(int address) const {
  return inImage(address) && (alwaysFilled_ || filled_[static_cast<std::size_t>(address)]);
}

QVariant Model::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // Model indexes are zero-based: row r, column c is address 16 * r + c, unlike the grid
  // coordinates of addressOf.
  const int address = index.row() * 16 + index.column();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return text(address);
    case Qt::ForegroundRole: return inkColor(ink(address));
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::ToolTipRole: return tip_.isEmpty() ? QVariant() : QVariant(tip_);
    default: return {};
  }
}

// The text is kept as typed and unchecked; the image changes only in GridToDat, which reads the
// text with CellValue.
bool Model::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  const int address = index.row() * 16 + index.column();
  typed_.insert(address, value.toString());
  emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
  return true;
}

Qt::ItemFlags Model::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant Model::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
  if (role != Qt::DisplayRole) return {};
  // Example: column section 10 gives "A", and row section 3 gives "0030".
  if (orientation == Qt::Horizontal) return QString::number(section, 16).toUpper();
  return QStringLiteral("%1").arg(section * 16, 4, 16, QLatin1Char('0')).toUpper();
}

// Within one row the exact columns are reported. A range over several rows reports whole rows,
// columns 0..15, since dataChanged takes a rectangle; for example 0x12..0x35 becomes rows 1..3.
// Empty roles mean every role.
void Model::cellsChanged(int first, int last, const QList<int>& roles) {
  if (first > last) return;
  emit dataChanged(index(first / 16, first / 16 == last / 16 ? first % 16 : 0),
                   index(last / 16, first / 16 == last / 16 ? last % 16 : 15), roles);
}

void Model::DatToGrid(int first, int last) {
  first = std::max(first, 0);
  last = std::min(last, size_ - 1);
  if (first > last) return;
  // An always-filled model already has every flag set from construction.
  if (!alwaysFilled_) std::fill(filled_.begin() + first, filled_.begin() + last + 1, true);
  typed_.erase(typed_.lowerBound(first), typed_.upperBound(last));
  cellsChanged(first, last);
}

std::vector<int> Model::GridToDat(int first, int last) {
  std::vector<int> stored;
  // Walks a copy because the loop removes entries from typed_, which would invalidate an iterator
  // over it.
  const QMap<int, QString> typed = typed_;
  for (auto it = typed.lowerBound(first); it != typed.end() && it.key() <= last; ++it) {
    std::uint8_t value = 0;
    if (CellValue(*it, &value)) {
      bytes_[it.key()] = value;
      if (!alwaysFilled_) filled_[static_cast<std::size_t>(it.key())] = true;
      stored.push_back(it.key());
    }
    typed_.remove(it.key());  // stored, or refused: the cell shows its byte again
    cellsChanged(it.key(), it.key(), {Qt::DisplayRole, Qt::EditRole});
  }
  return stored;
}

void Model::Snapshot() {
  // typed_ is emptied before the signals go out, so views that repaint on them read the bytes.
  const QMap<int, QString> typed = std::exchange(typed_, {});
  for (auto it = typed.begin(); it != typed.end(); ++it) cellsChanged(it.key(), it.key());
}

Ink Model::ink(int address) const {
  return inImage(address) ? ink_[static_cast<std::size_t>(address)] : Ink::Black;
}

void Model::setInk(int address, Ink ink) {
  if (!inImage(address)) return;
  ink_[static_cast<std::size_t>(address)] = ink;
  cellsChanged(address, address, {Qt::ForegroundRole});
}

void Model::setInkQuietly(int address, Ink ink) {
  if (inImage(address)) ink_[static_cast<std::size_t>(address)] = ink;
}

void Model::setAllInk(Ink ink) {
  // One signal covers the whole grid; an empty image gives first > last and no signal.
  std::fill(ink_.begin(), ink_.end(), ink);
  cellsChanged(0, size_ - 1, {Qt::ForegroundRole});
}

void Model::inkByGroup(int first, int count) {
  // A count of 0 or less leaves nothing to colour. Example: first 0x10, count 8 colours 0x10..0x13
  // red and 0x14..0x17 pink.
  const int last = std::min(first + count - 1, size_ - 1);
  first = std::max(first, 0);
  if (first > last) return;
  for (int a = first; a <= last; ++a) ink_[static_cast<std::size_t>(a)] = groupInk(a);
  cellsChanged(first, last, {Qt::ForegroundRole});
}

// ---------------------------------------------------------------- view

View::View(Model* model, QWidget* parent) : QTableView(parent), model_(model) {
  setModel(model);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  // Editing starts by typing or by the edit key, not by double click.
  setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
  // Mouse tracking lets entered fire while no button is held, which CellEntered depends on.
  setMouseTracking(true);
  setWordWrap(false);
  const int digitWidth = fontMetrics().horizontalAdvance(QStringLiteral("00"));
  const int rowHeight = fontMetrics().height() + 4;
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setDefaultSectionSize(digitWidth + 10);
  horizontalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(rowHeight);
  verticalHeader()->setHighlightSections(false);
  verticalHeader()->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("FFF0")) + 14);
  // Exactly as wide as the address column and the sixteen byte columns beside the scroll bar.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setMinimumWidth(verticalHeader()->width() + 16 * horizontalHeader()->defaultSectionSize() +
                  verticalScrollBar()->sizeHint().width() + 2 * frameWidth());
  setCornerButtonEnabled(false);
  // The corner carries the heading of the address column.
  platform::showCornerHeading(this, [] { return QStringLiteral("Addr"); });
  // Model indexes become grid coordinates by adding 1 to the row and to the column.
  connect(this, &QAbstractItemView::entered, this,
          [this](const QModelIndex& index) { emit CellEntered(index.row() + 1, index.column() + 1); });
}

// Row 0 and column 0 are the fixed heading row and address column. Otherwise, for example, (2, 3)
// is address 16 * 2 + 3 - 17 = 0x12.
QString View::TextMatrix(int row, int col) const {
  if (row == 0 && col == 0) return QStringLiteral("Addr");
  if (row == 0) return model_->headerData(col - 1, Qt::Horizontal, Qt::DisplayRole).toString();
  if (col == 0) return model_->headerData(row - 1, Qt::Vertical, Qt::DisplayRole).toString();
  return model_->text(addressOf(row, col));
}

void View::select(int row, int col) {
  const QModelIndex index = model_->index(row - 1, col - 1);
  if (!index.isValid()) return;
  // Auto-scroll is off only for this call and then restored, so a cell out of view becomes current
  // without moving the view.
  const bool scroll = hasAutoScroll();
  setAutoScroll(false);
  setCurrentIndex(index);
  setAutoScroll(scroll);
}

void View::ShowCell(int row, int col) {
  const QModelIndex index = model_->index(row - 1, col - 1);
  if (index.isValid()) scrollTo(index);
}

void View::commitData(QWidget* editor) {
  // Records the cell only when an editor commits. An editor closed without a commit, such as by
  // Escape, leaves committed_ empty, and no AfterEdit follows.
  committed_ = currentIndex();
  QTableView::commitData(editor);
}

void View::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  QTableView::closeEditor(editor, hint);
  // Reported after the base class has closed the editor; the stored cell is cleared so each commit
  // is reported once.
  const QModelIndex edited = std::exchange(committed_, QModelIndex());
  if (edited.isValid()) emit AfterEdit(edited.row() + 1, edited.column() + 1);
}

}  // namespace memorygrid
