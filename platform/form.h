#pragma once
// Each window of the program exists at most once and is loaded at its first use: the first
// call of get() makes the window (its controls as designed), then runs its Form_Load().
// Code that runs inside Form_Load may already use get() again. A window that is deleted
// (closed with Qt::WA_DeleteOnClose, or unload()) is loaded afresh by the next get().
//
//   class frmShowErr : public QWidget, public platform::Form<frmShowErr> { ... void Form_Load(); };
#include <QObject>
#include <QPointer>

namespace platform {

// Drops every connection from the window's controls to the window itself. Qt drops them only
// in ~QObject, after ~QWidget has hidden the window; hiding moves the focus, and a control may
// signal then (a grid's cell editor closes and reports the edit), which would run a handler of
// a window already destroyed. A window with such controls calls this in its destructor.
inline void disconnectControls(QObject& window) {
  for (QObject* control : window.findChildren<QObject*>())
    QObject::disconnect(control, nullptr, &window, nullptr);
}

template <class T>
class Form {
 public:
  static T& get() {
    if (!s_instance) {
      T* made = new T();
      s_instance = made;
      made->Form_Load();
    }
    return *s_instance;
  }
  static bool loaded() { return !s_instance.isNull(); }
  static T* ifLoaded() { return s_instance.data(); }
  static void unload() { delete s_instance.data(); }

 protected:
  Form() = default;
  ~Form() = default;

 private:
  static inline QPointer<T> s_instance;
};

}  // namespace platform
