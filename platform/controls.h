#pragma once
// The text box and list operations that program code without windows uses on controls of a
// window. Setting a text or a selection runs the control's change handler, as a user's change
// would. platform::TextBox and platform::ComboBox implement them; tests may fake them.
#include <QString>

namespace platform {

class TextControl {
 public:
  virtual ~TextControl() = default;
  virtual QString Text() const = 0;
  virtual void setText(const QString& text) = 0;
  // Puts the caret at the end of the text with nothing selected.
  virtual void caretToEnd() = 0;
};

class ListControl {
 public:
  virtual ~ListControl() = default;
  virtual void Clear() = 0;
  virtual void AddItem(const QString& text) = 0;
  virtual int ListCount() const = 0;
  virtual QString List(int index) const = 0;
  // -1 when nothing is selected.
  virtual int ListIndex() const = 0;
  virtual void setListIndex(int index) = 0;
  virtual QString Text() const = 0;
  virtual void Hide() = 0;
};

}  // namespace platform
