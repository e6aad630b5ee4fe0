#pragma once
// The program's grid window control: a table with a fixed heading row 0 (the horizontal
// header) and a fixed column 0 (the vertical header, which stays in place while the cells
// scroll), cells addressed as the user sees them. An edit of a cell starts only after
// BeforeEdit has let it (the handler may refuse it, or leave the grid with no editing at all);
// the text typed passes ValidateEdit (which may refuse it: the cell keeps its text) and the
// edit ends in AfterEdit once the cell's editor has closed; texts set by code raise none of
// them. Keys: typing or F2 starts an edit of the current cell, Enter takes the text, Tab takes
// it and goes on to edit the next cell (Shift+Tab the one before), Escape drops it. A column
// with a list is edited as a spreadsheet's list cell: typing searches the list, the arrows
// move through it, Alt+Down or F4 opens it, and only Enter, Tab or a pick from the open list
// takes an entry; a typed text that begins no entry leaves the cell as it was.
#include "platform/grid.h"

#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QTableWidget>

namespace platform {

class FlexGrid : public QTableWidget, public Grid {
  Q_OBJECT
 public:
  // How the user may start editing a cell: not at all, by typing (or F2), or by typing and
  // by clicking the current cell or double-clicking a cell.
  enum class Editing { None, Keys, KeysAndMouse };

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
  void ShowRow(int row) override;
  void setColAlignmentCentre(int col) override;
  void setColDecimal(int col) override;
  void setColFormat(int col, const QString& format) override;
  void setColComboList(int col, const QString& list) override;
  QString ColComboList(int col) const override;
  void setFontSize(double points) override;
  QColor ForeColor() const override;
  QColor BackColor() const override;
  QColor BackColorSel() const override;
  // A selection colour equal to the grid's back colour hides the selection: selected cells
  // then look like the others, text colour included.
  void setBackColorSel(const QColor& color) override;
  void setBackColorAlternate(const QColor& color) override;

  // Makes the grid exactly as wide as its columns, the fixed column and the scroll bar.
  void fitWidthToColumns();
  // Whether the user may edit the data cells (by keys and mouse, or not at all).
  void setEditable(bool editable);
  void setEditing(Editing editing);
  Editing editing() const { return editing_; }
  // Starts editing the current cell, as the user's start would (BeforeEdit first).
  void EditCell();
  bool isEditing() const { return state() == QAbstractItemView::EditingState; }
  // The cell under the mouse at its last press or release (-1 outside the data cells).
  int MouseRow() const { return mouseRow_; }
  int MouseCol() const { return mouseCol_; }
  // Where the current cell lies in the viewport (the parent of controls floating over cells).
  QRect CellRect() const;
  QRect CellRect(int row, int col) const;
  // Where an editor of a cell goes: the cell itself, as tall as its row, and as wide as the
  // editor needs when the cell is narrower (then reaching over the next cells).
  QRect EditorRect(int row, int col, int width) const;
  // Back colour of a rectangle of cells, fixed cells included; an invalid colour gives the
  // cells the grid's own back colour again.
  void setRangeBackColor(int row1, int col1, int row2, int col2, const QColor& color);
  QColor CellBackColor(int row, int col) const;
  // The text a cell shows (after its column's display format).
  QString displayText(int row, int col) const;
  // After an edit from a column's drop-down list, the position of the chosen entry (-1 when
  // the text is not in the list).
  int ComboIndex() const { return comboIndex_; }
  // Does what a user's edit does: makes the cell the current one and raises BeforeEdit; when
  // the edit is let, raises ValidateEdit and, when the text is let too, puts it into the cell
  // and raises AfterEdit. Returns whether the text went in.
  bool userEdit(int row, int col, const QString& text);
  // What Tab (forward) or Shift+Tab does after the edit of cell (row, col): the cell after (or
  // before) it becomes the current one and its edit starts as F2 starts it.
  void EditNextCell(int row, int col, bool forward);
  // Typing never searches the rows: it starts an edit or does nothing.
  void keyboardSearch(const QString& search) override;

  // Used by the cell editor.
  QString formatted(int col, const QString& text) const;
  // BeforeEdit for a cell whose editor is about to open; whether the edit may go on.
  bool beforeEdit(int row, int col);
  // The editor's text goes into the cell unless ValidateEdit refuses it; AfterEdit follows
  // when the editor has closed.
  void commitEdit(int row, int col, const QString& text);
  // The editor has no text to give (a list editor whose typed text begins no entry): the edit
  // ends as one whose text ValidateEdit refused.
  void refuseEdit() { refused_ = true; }
  // The editor just made for a cell.
  void editorOpened(QWidget* editor) { openEditor_ = editor; }

 signals:
  // Raised before the user edits the current cell (row, col); set cancel to refuse the edit.
  void BeforeEdit(int row, int col, bool& cancel);
  // Raised when the user's edit of (row, col) ends with text, before the text goes into the
  // cell; set cancel to refuse it: the cell keeps its text, no AfterEdit follows and the
  // current cell stays (also after a Tab).
  void ValidateEdit(int row, int col, const QString& text, bool& cancel);
  void AfterEdit(int row, int col);
  // A key pressed while the grid itself has the keyboard (no cell editor open), before the
  // grid acts on it; set handled when the handler did what the key asks for.
  void KeyDown(QKeyEvent& event, bool& handled);
  // A click on a data cell (see MouseRow and MouseCol).
  void Click();
  // A double click on a data cell (after the Click of its first press; see MouseRow and
  // MouseCol), also when that click opened the cell's editor or a control over the cell: an
  // editor it left open closes without taking its text. Afterwards a grid whose mouse starts
  // editing opens the current cell.
  void DblClick();
  // The cells scrolled.
  void AfterScroll();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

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
  bool finishEdit(int row, int col, const QString& text);
  void trackMouse(const QPoint& pos);
  // The widgets inside the cells' area (editors, controls placed over cells): a double click
  // on one counts as the grid's when the press before it was on the cells themselves.
  bool isCellWidget(QObject* object) const;
  void watchCellWidget(QObject* object);
  void doubleClickAt(const QPoint& pos);

  int comboIndex_ = -1;
  Editing editing_ = Editing::None;
  int mouseRow_ = -1;
  int mouseCol_ = -1;
  bool pressedCurrent_ = false;
  bool lastPressOnCells_ = false;
  bool afterDoubleClick_ = false;     // until the next press or release on the cells
  bool releasingDoubleClick_ = false;
  // The cell whose editor has given its text and is closing: AfterEdit follows the close.
  int committedRow_ = 0;
  int committedCol_ = 0;
  bool refused_ = false;  // ValidateEdit refused the text of the editor that is closing
  int headingTwips_ = 0;
  QHash<int, int> rowTwips_;
  QPointer<QWidget> openEditor_;  // the editor made last
  // A new data cell of the column (its alignment), not yet in the grid.
  QTableWidgetItem* newCell(int col) const;
  QBrush foreBrush_;  // the text colour given last
};

}  // namespace platform
