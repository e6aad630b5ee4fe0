#pragma once
// The option controls of the channel window, one row per control: its kind and array index,
// where it stands on the option pages, the image byte or bits it holds and how, its list of
// entries, and what loading does with a stored value the control cannot show. The window builds
// its pages from these rows (frmChMemPages.cpp) and runs one load path and one store path over
// them (frmChMemOptions.cpp); nothing here touches a widget.
//
// A new kind of control joins by adding its rows (kind, place, rule) and, where its widget
// differs, one case to the page builder and to the two paths.
#include "core/image.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace options {

enum class Kind {
  Label,     // lblPc(i) standing on its own (the VOX level row's label)
  Combo,     // cboPc(i) with its label lblPc(i)
  VoxLevel,  // cboVoxCmpDat(i), 1..10, under its label lblVoxCmpLevel(i - 1)
  Check,     // chkPc(i)
  Text,      // txtPc(i) with its label lblPcTxt(i)
  AutoDial,  // txtAutoMem(i) with its number label lblAutoMem(i)
  KeyList,   // listSkKey(i) under its label lblKeySk(i)
  Button,    // cmdPc(i)
  Grid,      // the list grids: 0 FM radio, 1 phone book, 2 two-tone decode list
};

// Containers a control stands in: the group frames fraPc(0..19), and these.
inline constexpr int kHiddenPanel = -1;  // the panel that is never shown
inline constexpr int kTwoToneSide = 20;  // page "2-TONE", beside the two-tone frame, no frame
inline constexpr int kVoxLevels = 21;    // the row of VOX levels inside frame 3

// Where a control stands in its container. In a form container a control takes its column's
// label cell and control cell on its line; in a stacked container its label stands above it.
struct Place {
  int frame = kHiddenPanel;
  int column = 0;  // left to right
  int line = 0;    // top to bottom within the column
  int lines = 1;   // lines it spans (a grid beside a column of combos)
};
// Column of the button that sits in its frame's lower right corner, mostly cut off.
inline constexpr int kCornerColumn = -1;

// Fonts of the design.
enum class Look {
  Window,         // the window's own font
  Roman825,       // "Times New Roman" 8.25 pt
  Roman9,         // "Times New Roman" 9 pt
  Roman12,        // "Times New Roman" 12 pt
  SansBold825,    // "MS Sans Serif" 8.25 pt bold
  FrameBold105,   // "宋体" 10.5 pt bold
  FrameBold9,     // "宋体" 9 pt bold
  RomanBold105,   // "Times New Roman" 10.5 pt bold
};

// How a control's value is kept in the image. A list or a check box has an index as its value
// (a check box 0 unticked, 1 ticked); a text box its text.
enum class Coding {
  None,    // not at all (a combo without items, a control whose rule is elsewhere)
  Index,   // the field holds the list index
  Codes,   // the field holds codes[index]
  Volume,  // the byte holds the volume step table's entry of the index
  // Texts from address on:
  Dtmf,         // one byte per key, `bytes` of them, 0xFF after the last (core/dtmf.h)
  CharTable,    // 16 codes of the character table, low byte first (an embedded message line)
  DisplaySet,   // 5 codes of the display set (a power-on message, core/textfields.h)
  Digits,       // 5 digit values, shown with gaps skipped (the power-on password)
  DigitsToGap,  // 5 digit values, shown up to the first gap (the full-reset password)
};

struct Rule {
  Coding coding = Coding::None;
  int address = -1;
  std::uint8_t mask = 0xFF;  // the bits of the byte that form the field
  std::vector<int> codes;    // Codes: the field value of each index
  int last = 255;            // Index: the highest accepted value
  int fallback = -1;         // index shown for a field outside the accepted values; -1: none
  bool writeBack = false;    // loading puts the fallback's value into the image
  bool repairOnBuild = false;  // building the lists applies the range rule to the image too
  int bytes = 0;             // Dtmf: the field's length
  // A byte that follows the field: every load and every store write companionCodes[index]
  // into it (after the field itself); -1 none.
  int companion = -1;
  std::vector<int> companionCodes;
};

// What a control's value does to another control, the partner (of kind partnerKind).
enum class Effect {
  None,
  EnablesPartner,  // the partner is enabled exactly while this control's value (its index, or
                   // its text's length) is at least enablesFrom (load and store)
  SelectsPartner,  // the partner is set to the same index (store), which runs its own store
  StoresPartner,   // storing this text stores the partner's text too (store)
};

// A piece of a list: the UI texts text..toText, or one item per number n of numbers, made
// of T(before), literal, the number times * n + plus (as hundredths "0.00" when asked) and
// T(after), each part only when given.
struct Piece {
  int text = -1;
  int toText = -1;
  std::vector<int> numbers;
  int before = -1;
  QString literal;
  int times = 1;
  int plus = 0;
  bool hundredths = false;
  int after = -1;
};

inline constexpr int kOwnLabel = -2;  // a control's label has the control's index

struct Row {
  Kind kind = Kind::Label;
  int index = 0;
  Place place;
  Rule rule;
  std::vector<Piece> items;  // the list SetOptList builds
  bool designList = false;   // the list is the design's own (numbers 0..255), built once
  int label = kOwnLabel;     // the lblPc beside a combo; -1 none
  Look look = Look::Window;
  Look labelLook = Look::Window;
  Effect effect = Effect::None;
  Kind partnerKind = Kind::Combo;
  int partner = -1;
  int enablesFrom = 1;
  int byDefault = -1;   // the entry a Default button selects
  int length = 0;       // text boxes: the most characters
  bool secret = false;  // a password box: its text is masked
  QString tip;     // the tool tip of the design
};

// A container of the pages: a group frame fraPc(id) or one of the unframed groups above.
// Frames() lists them parents first, and the frames of one page column top to bottom.
struct Frame {
  int id;
  int tab;     // the page it stands on; -1 on the hidden panel
  int parent;  // -1: the page (or the hidden panel) itself; else the frame it stands in
  int line;    // place in the page's grid of frames, or in its parent frame's form
  int column;
  int lines = 1;
  int columns = 1;
  Look look = Look::FrameBold105;
  bool titled = true;   // a fraPc frame; the unframed groups have no title or border
  bool stacked = false; // labels above their controls instead of at their left
};

const std::vector<Row>& Rows();
const std::vector<Frame>& Frames();
// The row of a control, or nullptr.
const Row* FindRow(Kind kind, int index);
// The controls the option loading sets, in its order: the combos, the check boxes, the VOX
// levels, the key lists, the DTMF texts, the auto-dial memories, the phone book, the two-tone
// and FM-radio lists, the message, power-on and password texts.
struct ControlRef {
  Kind kind;
  int index;
};
const std::vector<ControlRef>& LoadOrder();

// The families of load rules: what loading a control does with the value the image holds,
// and what it writes back into the image.
enum class Family {
  None,               // no rule: the control is not loaded
  IndexWithRange,     // the byte is the index; a byte above the last index becomes the default,
                      // written back
  IndexWithoutRange,  // the byte is the index (a list covering every byte, or a value without
                      // an entry shown as none); nothing written
  BitField,           // bits of a shared byte select the index; nothing written
  OnOffByte,          // non-zero shows on; the rows so marked write 1 over it
  OnOffBit,           // one bit shows on or off; nothing written
  Code,               // a byte that is one of a few codes selects its index; another byte
                      // shows the default, whose code is written back where the row says so
  CompanionByte,      // the field decides its partner byte, written on every load
  TableLookUp,        // the byte's place in the volume step table; nothing written
  List,               // a key list (a function beyond the list becomes item 0, written back) or
                      // the two-tone list (times beyond their range become their defaults,
                      // written back); the FM-radio list and the phone book write nothing
  Text,               // the field decoded into its box; nothing written
};
Family FamilyOf(const Row& row);
// The image bytes that loading the row may write (empty for most rows).
std::vector<int> LoadWrites(const Row& row);

// The entries of a row's list in the current language (gstrSoftFace).
QStringList ListItems(const Row& row);

// The index a control shows for what the image holds, -1 for none. A value the control
// cannot show gives the rule's fallback, which is first written into the image when the rule
// says so; nothing else is written.
int Load(const Rule& rule, IicImage& image);
// Writes the value of list index into the image: the whole byte, or the field merged into the
// byte's other bits. An index the rule has no value for writes nothing.
void Store(const Rule& rule, int index, IicImage& image);

// The text a box shows for its field (trailing blanks removed where the field pads with them).
QString LoadText(const Rule& rule, const IicImage& image);
// What a box keeps of a typed text: a DTMF box its keys (digits, A..D, E for "*", F for "#",
// the space, letters upper-cased); the others all of it.
QString KeepTyped(const Rule& rule, const QString& text);
// Writes a box's text into its field; a text that cannot fill it is cut or padded by the
// field's own rule.
void StoreText(const Rule& rule, const QString& text, IicImage& image);
// Whether a control of this kind has a text as its value.
bool HoldsText(Kind kind);

}  // namespace options
