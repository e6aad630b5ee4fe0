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

  // Named after the controls of the window they stand for.
  virtual platform::Grid& ChGrid() = 0;                  // vsfgGridCh, the channel grid
  virtual platform::ListControl& GridChCtdcs() = 0;      // cboGridChCtdcs, the tone pick list
  virtual platform::TextControl& FreBand(int index) = 0; // txtFreBand(0..3), band limits (MHz)
  virtual platform::ListControl& Frequency() = 0;        // cboFrequency, the band presets
  virtual void setCaption(const QString& caption) = 0;   // the window's caption
  virtual void InitOpt() = 0;                            // loads the option controls

  virtual platform::Grid& GridTwoTone(int index) = 0;    // vsfgGridTwoTone(0): two-tone list
  virtual platform::Grid& GridRadio() = 0;               // vsfgGridRadio: FM channels
  virtual platform::Grid& GridPhoneBook() = 0;           // vsfgGridPhoneBook: phone book
  virtual platform::TextControl& Pc(int index) = 0;      // txtPc(0..11), option text boxes
  virtual platform::TextControl& RdWrCode() = 0;         // txtRdWrCode, read/write password
  virtual platform::TextControl& NewRdWrCode() = 0;      // txtNewRdWrCode, the new password
};

namespace chmem {

// The channel window as the code without windows sees it. view() fails (a run-time error
// inside the caller's trap) while no window is registered.
void setView(ChMemView* view);
ChMemView& view();
bool hasView();

}  // namespace chmem
