#pragma once
// The grid operations that program code without windows uses on the program's grids (the
// channel grid, the option lists, the memory views): one fixed heading row 0 and one fixed
// column 0, cells addressed by (row, column) as the user sees them, sizes in twips.
// platform::FlexGrid is the window implementation; tests may use it or a fake.
#include <QColor>
#include <QString>

namespace platform {

class Grid {
 public:
  virtual ~Grid() = default;

  // Row and column counts, the fixed row and column included.
  virtual int Rows() const = 0;
  virtual void setRows(int rows) = 0;
  virtual int Cols() const = 0;
  virtual void setCols(int cols) = 0;

  // Headings separated by "|", one per column from column 0 on; sets the column count.
  virtual void setFormatString(const QString& format) = 0;
  virtual void setRowHeight(int row, int twips) = 0;
  virtual void setColWidth(int col, int twips) = 0;
  // Inserts a data row at position row (1 .. Rows()) with the text of its column-0 cell.
  virtual void AddItem(const QString& firstCell, int row) = 0;

  virtual QString TextMatrix(int row, int col) const = 0;
  virtual void setTextMatrix(int row, int col, const QString& text) = 0;

  // The current cell (what the old grid called Row and Col); selecting never scrolls.
  virtual void select(int row, int col) = 0;
  virtual int Row() const = 0;
  virtual int Col() const = 0;
  // Text colour of the current cell, and of a rectangle of cells (code that colours many cells
  // colours them by rectangle and moves the current cell once, if at all).
  virtual void setCellForeColor(const QColor& color) = 0;
  virtual QColor CellForeColor(int row, int col) const = 0;
  virtual void setRangeForeColor(int row1, int col1, int row2, int col2, const QColor& color) = 0;
  // Scrolls the grid so that the cell (row, 1) is in view.
  virtual void ShowRow(int row) = 0;

  // Column settings: contents centred both ways; a decimal column shows numeric texts through
  // its display format ("###.#####" shows five decimals, "00.0" one decimal with at least two
  // integer digits); a combo list ("a|b|c") is offered as a drop-down while the cell is edited.
  virtual void setColAlignmentCentre(int col) = 0;
  virtual void setColDecimal(int col) = 0;
  virtual void setColFormat(int col, const QString& format) = 0;
  virtual void setColComboList(int col, const QString& list) = 0;
  virtual QString ColComboList(int col) const = 0;

  virtual void setFontSize(double points) = 0;
  // The grid's normal text colour, its cell background, the selection background and the
  // background of every second row.
  virtual QColor ForeColor() const = 0;
  virtual QColor BackColor() const = 0;
  virtual QColor BackColorSel() const = 0;
  virtual void setBackColorSel(const QColor& color) = 0;
  virtual void setBackColorAlternate(const QColor& color) = 0;
};

}  // namespace platform
