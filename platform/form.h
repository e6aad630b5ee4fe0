#pragma once
// Each window of the program exists at most once and is loaded at its first use: the first
// call of get() makes the window (its controls as designed), then runs its Form_Load().
// Code that runs inside Form_Load may already use get() again. A window that is deleted
// (closed with Qt::WA_DeleteOnClose, or unload()) is loaded afresh by the next get().
//
//   class frmShowErr : public QWidget, public platform::Form<frmShowErr> { ... void Form_Load(); };
#include <QPointer>

namespace platform {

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
