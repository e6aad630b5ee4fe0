#pragma once
// The design of the alignment window frmAdjMode, as data: the power frame's three bands, from
// which its 50 power lists are laid out, and the option lists and boxes that store a setting of
// the image (core/modAdjMode.h). The window builds these controls from the rows and runs one
// store and one show path over them. Captions are the window's fixed design texts, the same in
// every interface language.
#include "core/modAdjMode.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace adjmodepage {

// One sub-frame of the power frame "功率调节": a high-power row ("高功") over a low-power row
// ("低功"), one column per frequency point first, first + step, ...
struct PowerBand {
  QString caption;  // "400--520MHz"
  int firstMHz;
  int stepMHz;
  int points;
  int lowIndex;   // table index of the first low-power value
  int highIndex;  // table index of the first high-power value
  int row, col, colSpan;  // place in the power frame's grid
};
const std::vector<PowerBand>& PowerBands();

// Where table entry index (1..50) sits: its band, whether it is a high-power value, its point.
struct PowerPlace {
  int band;
  bool high;
  int point;
};
PowerPlace PlaceOf(int index);

enum class Kind { Combo, Check };

// A control of the option frame "可选项" that stores one setting.
struct SettingRow {
  QString name;     // designed name: "cboFreBand(1)"
  Kind kind;
  QString caption;  // the check box's text, or the label left of the list
  QStringList entries;
  modAdjMode::Setting setting;
  int row, col;     // place in the option frame's grid (a label takes col, its list col + 1)
};
const std::vector<SettingRow>& SettingRows();

// The buttons that open another page (or ask for a code and nothing more), and the one that
// switches the window's height.
enum class Page { Port, RfChip, Height, AutoTest, ServiceWindow, Keypad, Firmware };
struct PageButton {
  QString name;     // designed name: "cmdKey"
  QString caption;
  bool optionFrame;  // in the option frame's small row, else in the read/write frame's row
  Page page;
};
const std::vector<PageButton>& PageButtons();

}  // namespace adjmodepage
