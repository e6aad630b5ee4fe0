#pragma once
// The service window's memory grids: hexadecimal views over the memory image and the two RAM
// images. One fixed heading row ("Addr", "0".."F") and one fixed address column; the byte at
// address a lies in grid row a / 16 + 1, column a % 16 + 1 (a = 16 * row + column - 17), rows
// and columns counted as the user sees them with the fixed ones as 0.
//
// The model reads the image itself; it keeps no cell texts. A cell shows its byte as two
// upper-case hexadecimal digits once it is filled: the Flash grid's cells always are, a RAM
// grid's cell once an operation has put its byte into the grid (a read, a range fill, an edit).
// What the user types into a cell stays the cell's text until the grid is stored into its
// image (GridToDat, run by the grid's after-edit handler); the snapshot (Snapshot) drops texts
// not stored, so the cells show their bytes again.
#include <QAbstractTableModel>
#include <QColor>
#include <QMap>
#include <QTableView>

#include <cstdint>
#include <vector>

namespace memorygrid {

// Grid row and column of an address, and the address of a cell.
constexpr int rowOf(int address) { return address / 16 + 1; }
constexpr int colOf(int address) { return address % 16 + 1; }
constexpr int addressOf(int row, int col) { return 16 * row + col - 17; }

// A cell's text read as its byte: hexadecimal digits in either case, blanks ignored, reading
// stops at the first other character; a text that begins with another character, or is empty,
// gives 0. Returns false (and leaves *value alone) when the number read is above 0xFF.
bool CellValue(const QString& text, std::uint8_t* value);

// The text colours the grids use: black, and the four column groups of a transfer (the first
// also marks a changed byte).
enum class Ink : std::uint8_t { Black, Red, Pink, Blue, Orange };
QColor inkColor(Ink ink);
// The colour of the column group of an address (columns 0..3 red, 4..7 pink, 8..11 blue,
// 12..15 orange).
Ink groupInk(int address);

class Model : public QAbstractTableModel {
  Q_OBJECT
 public:
  // The image `bytes` of `size` bytes (a multiple of 16); alwaysFilled: every cell shows its
  // byte (the Flash grid).
  Model(std::uint8_t* bytes, int size, bool alwaysFilled, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  int size() const { return size_; }
  // The text of an address's cell: a text typed and not yet stored, else the byte's two
  // digits when the cell is filled, else empty. An address outside the image gives empty.
  QString text(int address) const;
  bool filled(int address) const;
  // Image to grid: the cells of first..last (clamped to the image) show their bytes afresh and
  // count as filled; texts typed there and not stored are dropped.
  void DatToGrid(int first, int last);
  // Grid to image: every typed text of first..last, in ascending address order, is stored
  // into its byte (a text above FF is refused: its byte stays); each such cell then shows its
  // byte. Returns the addresses whose bytes were stored.
  std::vector<int> GridToDat(int first, int last);
  // The snapshot: the cells' texts as they stand are taken as matching the image, so texts
  // typed and not stored are dropped.
  void Snapshot();

  // Text colours.
  Ink ink(int address) const;
  void setInk(int address, Ink ink);
  // Without telling the views: for many cells followed by one DatToGrid over them.
  void setInkQuietly(int address, Ink ink);
  void setAllInk(Ink ink);
  // first..first + count - 1 coloured by column group.
  void inkByGroup(int first, int count);

  // The grid's tip text (the last cell described).
  const QString& tip() const { return tip_; }
  void setTip(const QString& tip) { tip_ = tip; }

 private:
  bool inImage(int address) const { return address >= 0 && address < size_; }
  void cellsChanged(int first, int last, const QList<int>& roles = {});

  std::uint8_t* bytes_;
  int size_;
  bool alwaysFilled_;
  std::vector<bool> filled_;
  std::vector<Ink> ink_;
  QMap<int, QString> typed_;
  QString tip_;
};

// The view of one memory grid: edited by typing into the current cell (keys only); the pointer
// over a cell reports it (CellEntered), and an edit that ends reports AfterEdit.
class View : public QTableView {
  Q_OBJECT
 public:
  explicit View(Model* model, QWidget* parent = nullptr);
  Model& grid() const { return *model_; }

  // Row and column counts as the user sees them, the fixed row and column included.
  int Rows() const { return model_->rowCount() + 1; }
  int Cols() const { return model_->columnCount() + 1; }
  QString TextMatrix(int row, int col) const;
  // The current cell (grid coordinates); making a cell current never scrolls.
  void select(int row, int col);
  int Row() const { return currentIndex().row() + 1; }
  int Col() const { return currentIndex().column() + 1; }
  // Scrolls so that the cell (row, col) is in view.
  void ShowCell(int row, int col = 1);
  bool isEditing() const { return state() == QAbstractItemView::EditingState; }

 signals:
  void AfterEdit(int row, int col);
  // The pointer is over the data cell (row, col).
  void CellEntered(int row, int col);

 protected:
  void commitData(QWidget* editor) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  Model* model_;
  QModelIndex committed_;
};

}  // namespace memorygrid
