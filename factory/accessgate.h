#pragma once
// The access gates in front of the factory pages. A gate opens the code prompt (frmInputCode),
// waits until it has closed and compares what was typed with the code the gate needs:
//
//   if (accessgate::Ask(accessgate::Gate::Keypad, this)) frmVitualKey::get().show();
//
// Ask returns true only on an exact match; the caller then does what the button is for (and on
// false nothing, or hides what a right code had shown). No gate says anything on a mismatch.
//
// The codes are settings of the installation, in section AccessCode of the settings file:
//   Base               the base code (8 digits)
//   KeypadWord         the keypad code is the base code followed by this word (3 letters)
//   MemoryGridWord     the memory-grid code: base code and this word (5 letters)
//   MenuWord           the menu code: base code and this word (4 letters)
//   SquelchParameter   the squelch-parameter code (9 digits)
//   ResponseDeviation  the response-and-deviation code (8 digits)
// None is built into the program. They fail closed: a code that is empty or missing matches
// nothing, not even an empty prompt, and a code made of the base code and a word matches
// nothing while either part is empty. Stored codes compare in upper case (the prompt upper-
// cases what is typed); nothing is trimmed from the typed text. No code and no typed text ever
// goes to a log, a status text or an error report.
#include <QString>

class QWidget;

namespace accessgate {

// The codes a gate can need.
enum class Code { Base, Keypad, MemoryGrid, Menu, SquelchParameter, ResponseDeviation };

// Every gate of the program, named after what it opens.
enum class Gate {
  AlignmentWindow,       // channel window, the small button cmdPc(4): frmAdjMode
  RfChipPage,            // frmAdjMode.cmdAdjDevSql ("调静噪"): frmAdjMore
  Keypad,                // frmAdjMode.cmdKey ("K"): frmVitualKey
  ServiceWindow,         // frmAdjMode.cmdFlash ("F"): frmMain
  AutoTest,              // frmAdjMode.cmdAutoTest ("自动调试"): nothing further
  MenuFrame,             // frmAdjMore.cmdMenuAdjust ("菜单"): fraAdjMenu
  SquelchParameters,     // frmAdjMore.cmdSqlPara ("SQL参数"): fraSqlPara
  ResponseAndDeviation,  // frmAdjMore.cmdRespDevSql ("接收响应和频偏"): fraRxRespDev, fraReg34H,
                         // fraReg65H and fraAdjMenu
};

// The code a gate compares with.
Code CodeOf(Gate gate);

// Whether typed (as the prompt left it in gstrInputCode) is the gate's code, read from the
// settings file now.
bool Matches(Gate gate, const QString& typed);

// Shows the prompt modally over owner (nullptr: no owner, centred on the screen; the channel
// window's gate does so), compares what was typed once it has closed, then empties
// gstrInputCode. False also when a prompt is already open.
bool Ask(Gate gate, QWidget* owner);

}  // namespace accessgate
