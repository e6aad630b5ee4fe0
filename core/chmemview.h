#pragma once
// What the channel codec, the band procedures, the page refresh and the option grids need of
// the channel window frmChMem. The window implements it and registers itself when it is made;
// tests may register a fake. Setting a text or a selection runs the control's handler.
#include "platform/controls.h"
#include "platform/grid.h"

#include <QString>

class ChMemView {
 public:
  virtual ~ChMemView() = default;

  virtual platform::Grid& vsfgGridCh() = 0;                 // the channel grid
  virtual platform::ListControl& cboGridChCtdcs() = 0;      // the floating tone pick list
  virtual platform::TextControl& txtFreBand(int index) = 0; // band limits 0..3, in MHz
  virtual platform::ListControl& cboFrequency() = 0;        // the band presets
  virtual void setCaption(const QString& caption) = 0;      // the window's caption
  virtual void InitOpt() = 0;                               // loads the option controls

  virtual platform::Grid& vsfgGridTwoTone(int index) = 0;   // 0: two-tone decode list
  virtual platform::Grid& vsfgGridRadio() = 0;              // FM broadcast channels
  virtual platform::Grid& vsfgGridPhoneBook() = 0;          // phone book
  virtual platform::TextControl& txtPc(int index) = 0;      // option text boxes 0..11
  virtual platform::TextControl& txtRdWrCode() = 0;         // read/write password
  virtual platform::TextControl& txtNewRdWrCode() = 0;      // new read/write password
};

namespace chmem {

// The channel window as the code without windows sees it. view() fails (a run-time error
// inside the caller's trap) while no window is registered.
void setView(ChMemView* view);
ChMemView& view();
bool hasView();

}  // namespace chmem
