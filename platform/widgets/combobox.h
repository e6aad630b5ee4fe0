#pragma once
// A drop-down list as the windows use it: Click() runs whenever the selection is set, by code
// or by the user, and also when the user picks the entry that is already selected; once for
// each pick, also when its handler opens a dialog. A list that is cleared has no selection,
// and adding items never selects one. GotFocus and LostFocus follow the keyboard focus as the
// user moves it between the program's controls; opening the drop-down list or switching to
// another window moves nothing. The mouse wheel changes the selection only while the list has
// the keyboard focus; a wheel turned over it otherwise scrolls what lies under it, as if the
// list were not there (and never takes the focus).
#include "platform/controls.h"

#include <QComboBox>

namespace platform {

class ComboBox : public QComboBox, public ListControl {
  Q_OBJECT
 public:
  explicit ComboBox(QWidget* parent = nullptr);

  void Clear() override;
  void AddItem(const QString& text) override;
  int ListCount() const override { return count(); }
  QString List(int index) const override { return itemText(index); }
  int ListIndex() const override { return currentIndex(); }
  void setListIndex(int index) override { setCurrentIndex(index); }
  // Sets the selection as an assignment of the old design's list index did: Click runs also
  // when the selection stays as it was.
  void assignListIndex(int index);
  QString Text() const override { return currentText(); }
  void Hide() override { hide(); }

 signals:
  void Click();
  void GotFocus();
  void LostFocus();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  bool ownsFocusWidget() const;
  bool justChanged_ = false;  // a change was reported; the activation after it is the same pick
  int reporting_ = 0;         // handlers of a change still running
  bool inOwnList_ = false;  // the focus went into the drop-down list
};

}  // namespace platform
