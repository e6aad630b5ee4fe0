#pragma once
// The program's grid window control: a table with a fixed heading row 0 (the horizontal
// header) and a fixed column 0 (the vertical header, which stays in place while the cells
// scroll), cells addressed as the user sees them. Cell edits by the user end in AfterEdit;
// texts set by code never raise it.
#include "platform/grid.h"

#include <QHash>
#include <QTableWidget>

namespace platform {

class FlexGrid : public QTableWidget, public Grid {
  Q_OBJECT
 public:
  explicit FlexGrid(QWidget* parent = nullptr);

  int Rows() const override { return rowCount() + 1; }
  void setRows(int rows) override;
  int Cols() const override { return columnCount() + 1; }
  void setCols(int cols) override;
  void setFormatString(const QString& format) override;
  void setRowHeight(int row, int twips) override;
  void setColWidth(int col, int twips) override;
  void AddItem(const QString& firstCell, int row) override;
  QString TextMatrix(int row, int col) const override;
  void setTextMatrix(int row, int col, const QString& text) override;
  void select(int row, int col) override;
  int Row() const override;
  int Col() const override;
  void setCellForeColor(const QColor& color) override;
  QColor CellForeColor(int row, int col) const override;
  void setRangeForeColor(int row1, int col1, int row2, int col2, const QColor& color) override;
  void setColAlignmentCentre(int col) override;
  void setColDecimal(int col) override;
  void setColFormat(int col, const QString& format) override;
  void setColComboList(int col, const QString& list) override;
  QString ColComboList(int col) const override;
  void setFontSize(double points) override;
  QColor ForeColor() const override;
  QColor BackColor() const override;
  QColor BackColorSel() const override;
  void setBackColorSel(const QColor& color) override;
  void setBackColorAlternate(const QColor& color) override;

  // Makes the grid exactly as wide as its columns, the fixed column and the scroll bar.
  void fitWidthToColumns();
  // Whether the user may edit the data cells.
  void setEditable(bool editable);
  // The text a cell shows (after its column's display format).
  QString displayText(int row, int col) const;
  // After an edit from a column's drop-down list, the position of the chosen entry (-1 when
  // the text is not in the list).
  int ComboIndex() const { return comboIndex_; }
  // Does what a user's edit does: puts the text into the cell and raises AfterEdit.
  void userEdit(int row, int col, const QString& text);

  // Used by the cell editor.
  QString formatted(int col, const QString& text) const;
  void finishEdit(int row, int col, const QString& text);

 signals:
  void AfterEdit(int row, int col);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Column {
    bool centre = false;
    bool decimal = false;
    QString format;
    QString comboList;
  };
  QTableWidgetItem* cell(int row, int col);  // made when missing
  QTableWidgetItem* headerItem(int row, int col) const;
  QTableWidgetItem* makeHeaderItem(int row, int col);
  void checkCell(int row, int col) const;
  int rowPixels(int twips) const;

  QHash<int, Column> columns_;
  QString cornerText_;
  int comboIndex_ = -1;
  int headingTwips_ = 0;
  QHash<int, int> rowTwips_;
};

}  // namespace platform
