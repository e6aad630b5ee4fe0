#pragma once
// The design of the RF-chip parameter page frmAdjMore, as data: its containers (the three tabs,
// the frames, plain boxes), then one row per control: what it is, where it sits, its
// caption and tooltip, the field of the image it shows and edits, and the rule its store
// follows. The page builds itself from these rows and runs one load and one store path over
// them; nothing here knows about widgets.
//
// Captions, list entries and tooltips are the page's fixed design texts, the same in every
// interface language.
#include "core/adjmoreblock.h"
#include "factory/accessgate.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace adjmorepage {

enum class Box {
  Tab,    // a page of the tab set sstabAdjMore
  Frame,  // a captioned frame
  Plain,  // a container without a frame: the button row, the columns of the second tab
};

struct ContainerRow {
  QString name{};     // object name: "fraSqlPara"; the tabs are "tab0".."tab2"
  Box box{};
  QString caption{};  // tab or frame caption
  QString parent{};   // the container it sits in (empty for a tab)
  int row = 0, col = 0, rowSpan = 1, colSpan = 1;  // place in the parent's grid
  bool visible = true;  // when the page is created
};

enum class Kind {
  Label,   // a caption of its own: a row caption, or placed Above, a column heading
  Combo,   // a drop-down list; its value is the list position
  Check,   // a check box; its value is 1 ticked, 0 unticked
  Scroll,  // a horizontal scroll bar with a display-only text box to its right
  Button,
  Grid,    // the menu grid
};

// Where a control's caption goes: a label in the column before it, a label in the row above
// it, or the control's own text (check boxes and buttons).
enum class Caption { None, Left, Above, Own };

// The entries of a combo; the stored value is always the position, never the entry's text.
enum class List {
  Numbers,     // "0" .. the field's largest value
  OneToEight,  // "1".."8" (the high-power step)
  PowerSteps,  // "-12.5dBm", "-11.9dBm", "3".."8" (the low- and middle-power steps)
};

enum class Rule {
  None,          // labels, the grid
  Field,         // the control's value goes into its field; every other bit stays
  Reg5A,         // the five REG5AH counts at once, only when all five combos have an entry
  Reg34Default,  // button: REG34H default
  Reg65Default,  // button: REG65H defaults
  Gate,          // button: access code, shows or hides frames (see GateRow)
};

struct ControlRow {
  QString name{};       // object name as designed: "cboSqlWide(12)", "chkSoftMute"
  Kind kind{};
  QString container{};  // the container it sits in
  int row = 0, col = 0, colSpan = 1;
  QString caption{};
  Caption place = Caption::None;
  adjmore::Field field{adjmore::Kind::Bits, 0};
  Rule rule = Rule::None;
  List list = List::Numbers;
  QString tip{};
  bool visible = true;
};

// The buttons that show frames behind an access code: on the right code the frames are shown,
// on any other they are hidden (also when they were shown before).
struct GateRow {
  QString button;
  accessgate::Gate gate;
  QStringList frames;
};

const std::vector<ContainerRow>& Containers();
const std::vector<ControlRow>& Controls();
const std::vector<GateRow>& Gates();

// The entries a combo of this list offers when the page is created, and the text of entry
// position p (lists that must show a stored value beyond their design entries go on in the
// same way).
int DesignCount(const ControlRow& row);
QString EntryText(List list, int p);

// The name of the event handler of a control: "cboSqlWide_Click", "hscWideDev134174_Change".
QString HandlerName(const ControlRow& row);
// The display-only text box beside a scroll bar: "hscWideDev134174(1)" -> "txtWideDev134174(1)".
QString TextBoxName(const QString& scrollName);

}  // namespace adjmorepage
