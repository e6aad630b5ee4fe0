#pragma once
// The RF-chip parameter page ("参数调节"): the factory page on which the parameters of the
// radio's RF transceiver chip, the squelch level per frequency point, the battery parameters,
// the prompt delays and the radio's menu sequence are edited. Every change goes at once into
// the memory image through the field rules of core/adjmoreblock.h (only the bits of that field
// change) and the service window's Flash grid is told which bytes changed; the page sends
// nothing to the radio.
//
// The page is built from the rows of factory/frmAdjMoreTable.h; its controls carry their
// designed names ("cboSqlWide(12)", "chkSoftMute", "fraSqlPara") and are found with find().
// One load path (LoadFromImage) shows the image in every control, one store path writes a
// control's value into its field.
//
// The window exists once, is made hidden at its first use and unloaded when closed; the next
// use makes it afresh, with no entry chosen and the frames behind access codes hidden again.
#include "factory/frmAdjMoreTable.h"
#include "platform/form.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

class QLineEdit;

namespace platform {
class FlexGrid;
}  // namespace platform

// -1 while the page is filled from the image; its value handlers then write nothing.
extern std::int16_t gintAdjMoreLoading;

// The menu items the menu rows offer: entry 0 stands for no item (stored as 255), entry k + 1
// for item k, k = 0 .. gintMenuItemCnt - 1. Nothing in the program defines them: while
// gintMenuItemCnt is 0 the menu rows show the stored index as a number and cannot be edited,
// and the page never changes the radio's menu bytes.
extern std::array<QString, 256> gstrMenuItem;
extern std::int16_t gintMenuItemCnt;

class frmAdjMore : public QWidget, public platform::Form<frmAdjMore> {
  Q_OBJECT
 public:
  frmAdjMore();
  void Form_Load() {}

  // What the alignment window's button cmdAdjDevSql does: asks for the base code over owner
  // and, on the right code, shows the page (made now when it is not loaded) in front. Returns
  // whether the page was shown.
  static bool OpenBehindGate(QWidget* owner);

  // Shows the image in every control of the page (the page's part of the alignment display):
  // the handlers are muted meanwhile (gintAdjMoreLoading), a Voice_Gain_Rx byte below 0x80
  // becomes 0x8E and a power-output byte above 15 becomes 15 first. A power step beyond its
  // eight entries shows in entries added after them, numbered on. Menu rows: see gstrMenuItem;
  // with items defined, a stored index that is no item shows entry 0 and becomes 255.
  void LoadFromImage();

  // A control, text box or container by its designed name; nullptr when there is none.
  template <class W = QWidget>
  W* find(const QString& name) const {
    return qobject_cast<W*>(findChild<QWidget*>(name));
  }

  platform::FlexGrid* vsfgGridMenu = nullptr;

  void vsfgGridMenu_BeforeEdit(int row, int col, bool& cancel);
  void vsfgGridMenu_AfterEdit(int row, int col);

 private:
  struct Control {
    const adjmorepage::ControlRow* row;
    QWidget* widget;
    QLineEdit* text = nullptr;  // beside a scroll bar
  };

  void build();
  QWidget* makeControl(const adjmorepage::ControlRow& row, QWidget* parent);
  void connectControl(const Control& control);
  void ButtonClick(const adjmorepage::ControlRow& row);
  // The one store path: the control's value into the image by its row's rule.
  void Store(const Control& control);
  // The control's value: list position, 1/0 for a tick, scroll value; -1 for no entry.
  int Value(const Control& control) const;
  void Show(const Control& control, int value);
  void ShowMenuRows();

  std::vector<Control> controls_;
};
