#pragma once
// The channel grid used the way a person uses it: clicks on cells, typing into the cell editor
// the click opens, picks from a cell's drop-down list, typing into the tone combo that a
// click on a tone cell shows, and keys pressed wherever the keyboard is. The window must be
// shown and active (the keyboard focus moves).
#include "editor/frmChMem.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace testing_support {

inline void settle() {
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // closed editors
}

// Where the keyboard is: an open drop-down list, else the focus widget.
inline QWidget* keyboardWidget() {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup->focusWidget() ? popup->focusWidget() : popup;
  return QApplication::focusWidget();
}

// A key pressed where the keyboard is.
inline void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* at = keyboardWidget();
  ASSERT_NE(at, nullptr) << "no widget has the keyboard";
  QTest::keyClick(at, key, modifiers);
  settle();
}

// Text typed key by key where the keyboard is: the first key may open an editor, which then
// takes the others.
inline void typeKeys(const QString& text) {
  for (const QChar c : text) {
    QWidget* at = keyboardWidget();
    ASSERT_NE(at, nullptr) << "no widget has the keyboard";
    QTest::keyClicks(at, QString(c));
    settle();
  }
}

// Brings the cell into view and clicks it (a click into a window makes it the active one).
inline void clickCell(platform::FlexGrid& grid, int row, int col) {
  if (!grid.window()->isActiveWindow()) {
    grid.window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(grid.window()));
  }
  grid.scrollTo(grid.model()->index(row - 1, col - 1));
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, grid.CellRect(row, col).center());
  settle();
}

// Double-clicks the cell: the first click as clickCell, then the double click goes to what
// lies over the cell by then (the editor or tone combo the click opened, or the cells).
inline void doubleClickCell(platform::FlexGrid& grid, int row, int col) {
  clickCell(grid, row, col);
  const QPoint at = grid.CellRect(row, col).center();
  QWidget* target = grid.viewport()->childAt(at);
  if (!target) target = grid.viewport();
  const QPoint local = target->mapFrom(grid.viewport(), at);
  QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, local);
  QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, local);
  settle();
}

// The editor of the grid's cell being edited, when one is open.
template <typename Editor>
Editor* openCellEditor(platform::FlexGrid& grid) {
  auto* editor = qobject_cast<Editor*>(QApplication::focusWidget());
  if (!editor || !grid.isEditing()) return nullptr;
  // the tone combo's own line edit is no cell editor
  for (QWidget* w = editor; w; w = w->parentWidget())
    if (w == frmChMem::get().cboGridChCtdcs) return nullptr;
  return editor;
}

// Clicks the cell and types text into the editor the click opened, then presses Enter.
inline void typeIntoGrid(platform::FlexGrid& grid, int row, int col, const QString& text) {
  clickCell(grid, row, col);
  QLineEdit* editor = openCellEditor<QLineEdit>(grid);
  ASSERT_NE(editor, nullptr) << "no editor opened at " << row << ", " << col;
  editor->selectAll();
  if (text.isEmpty()) QTest::keyClick(editor, Qt::Key_Delete);
  QTest::keyClicks(editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
  settle();
}

// Clicks the cell, opens the drop-down list of the editor the click opened and takes entry.
inline void pickInGrid(platform::FlexGrid& grid, int row, int col, const QString& entry) {
  clickCell(grid, row, col);
  auto* combo = openCellEditor<QComboBox>(grid);
  ASSERT_NE(combo, nullptr) << "no list opened at " << row << ", " << col;
  const int index = combo->findText(entry);
  ASSERT_GE(index, 0) << entry.toStdString();
  combo->showPopup();
  settle();
  // the entry under the mouse is the list's current one; Enter takes it
  QAbstractItemView* list = combo->view();
  list->setCurrentIndex(list->model()->index(index, combo->modelColumn()));
  QTest::keyClick(list, Qt::Key_Return);
  settle();
}

// Clicks a tone cell, clicks into the tone combo it shows and types text over the tone shown.
// Nothing commits the tone yet.
inline void typeTone(frmChMem& window, int row, int col, const QString& text) {
  clickCell(*window.vsfgGridCh, row, col);
  platform::ComboBox* combo = window.cboGridChCtdcs;
  ASSERT_TRUE(combo->isVisible()) << "no tone combo at " << row << ", " << col;
  QTest::mouseClick(combo->lineEdit(), Qt::LeftButton, Qt::NoModifier, combo->lineEdit()->rect().center());
  settle();
  combo->lineEdit()->selectAll();
  if (text.isEmpty()) QTest::keyClick(combo->lineEdit(), Qt::Key_Delete);
  QTest::keyClicks(combo->lineEdit(), text);
  settle();
}

}  // namespace testing_support
