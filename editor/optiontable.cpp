/*
 * Describes each option control of the settings pages as data. A Row gives the control's kind and
 * index, its Place in a frame, the Rule that ties it to bytes of the image, and the Pieces its
 * list items are built from. Rows(), Frames() and LoadOrder() build their tables on the first call
 * and return the same vectors afterwards. Load and Store convert between a list index and a rule's
 * bytes, and LoadText and StoreText do the same for text fields through modChMem's buffers.
 * FamilyOf classifies a row, LoadWrites lists the bytes loading may rewrite, and ListItems turns a
 * row's Pieces into the texts its list shows.
 */
#include "editor/optiontable.h"

#include "charset/chartexts.h"
#include "core/optiongrids.h"
#include "core/dtmf.h"
#include "core/program.h"
#include "core/textfields.h"
#include "core/volume.h"

#include <algorithm>
#include <bit>
#include <initializer_list>

namespace options {
namespace {

// ---- pieces of lists ------------------------------------------------------------------------

// UI texts first..last.
Piece T(int first, int last = -1) {
  Piece p;
  p.text = first;
  // A negative last means a single text, so T(313) is one item and T(263, 265) is three.
  p.toText = last < 0 ? first : last;
  return p;
}

// One item per number.
struct N {
  // ListItems shows each number n as before + literal + (times * n + plus) + after. For example,
  // N(1, 20).x(30).suf(261) gives 30, 60, ... 600, each followed by text 261.
  Piece p;
  N(int from, int to) {
    for (int n = from; n <= to; ++n) p.numbers.push_back(n);
  }
  // p{} value-initialises the piece before the explicit numbers replace its list.
  N(std::initializer_list<int> values) : p{} { p.numbers = values; }
  N& pre(int text) { p.before = text; return *this; }
  N& lit(const char* text) { p.literal = QString::fromUtf8(text); return *this; }
  N& x(int times) { p.times = times; return *this; }
  N& plus(int add) { p.plus = add; return *this; }
  N& hundredths() { p.hundredths = true; return *this; }
  N& suf(int text) { p.after = text; return *this; }
  operator Piece() const { return p; }
};

// ---- image rules ----------------------------------------------------------------------------

Rule rule(Coding coding, int address) {
  Rule r;
  r.coding = coding;
  r.address = address;
  return r;
}
// The byte holds the index 0..last; any other value becomes the fallback, in the image too.
Rule range(int address, int last, int fallback) {
  // writeBack lets Load store the fallback over an out-of-range byte. With range(0xEC0C, 20, 2), a
  // byte of 48 loads as 2, and 2 is written into the image.
  Rule r = rule(Coding::Index, address);
  r.last = last;
  r.fallback = fallback;
  r.writeBack = true;
  return r;
}
// The byte holds the index; its list covers every byte value.
Rule every(int address) { return rule(Coding::Index, address); }
// The byte holds the index 0..last; another value shows no entry and stays as it is.
Rule noDefault(int address, int last) {
  Rule r = rule(Coding::Index, address);
  r.last = last;
  return r;
}
// The field under mask holds codes[index]; another value shows the fallback, and is replaced
// by the fallback's code when writeBack is set.
Rule coded(int address, std::uint8_t mask, std::vector<int> codes, int fallback, bool writeBack) {
  Rule r = rule(Coding::Codes, address);
  r.mask = mask;
  r.codes = std::move(codes);
  r.fallback = fallback;
  r.writeBack = writeBack;
  return r;
}
// The byte holds the volume step table's entry of the index.
Rule volume(int address) { return rule(Coding::Volume, address); }
Rule repaired(Rule r) {
  // Only the flag is set; Load and Store here do not read it.
  r.repairOnBuild = true;
  return r;
}
// A check box's byte: 1 ticked, 0 unticked. Any other value shows ticked; loading writes 1 over
// it when rewrites is set, and keeps it otherwise.
Rule onOff(int address, bool rewrites) { return coded(address, 0xFF, {0, 1}, 1, rewrites); }
constexpr bool kRewrites = true;
constexpr bool kKeeps = false;
// A check box's bit of a byte the box shares: set ticked, clear unticked; the other bits stay.
Rule bit(int address, std::uint8_t mask) {
  Rule r = rule(Coding::Index, address);
  // Index coding under a mask: for mask 0x20, a byte of 0x25 loads as (0x25 & 0x20) >> 5 = 1. last
  // 1 makes any larger field value impossible to store.
  r.mask = mask;
  r.last = 1;
  return r;
}
// "Support All CTCSS/DCS": 0x99 ticked, 0xAA unticked (any other value shows unticked and
// stays); its companion 0xE72B holds 0x05 ticked, 0x0F unticked, written by every load.
Rule allTones() {
  Rule r = coded(0xE72C, 0xFF, {0xAA, 0x99}, 0, false);
  // The companion follows the main byte by index: index 1 (0x99) writes 0x05, and index 0 (0xAA)
  // writes 0x0F.
  r.companion = 0xE72B;
  r.companionCodes = {0x0F, 0x05};
  return r;
}
// A text field from address on.
Rule textRule(Coding coding, int address, int bytes = 0) {
  Rule r = rule(coding, address);
  // bytes stays 0 unless given; of the text codings, only Dtmf reads it as the field length.
  r.bytes = bytes;
  return r;
}
Rule dtmf(int address, int bytes) { return textRule(Coding::Dtmf, address, bytes); }

// ---- rows -----------------------------------------------------------------------------------

Place at(int frame, int column, int line, int lines = 1) { return {frame, column, line, lines}; }
// The default Place, which marks the rows that stand on the hidden panel.
const Place hidden{};

struct R {
  Row r;
  R(Kind kind, int index, Place place, Rule rule = {}, std::vector<Piece> items = {}) {
    r.kind = kind;
    r.index = index;
    r.place = place;
    r.rule = std::move(rule);
    r.items = std::move(items);
  }
  // look sets the label's look too, so a later labelLook overrides only the label, as in
  // .look(Look::Roman9).labelLook(kRoman).
  R& look(Look l) { r.look = r.labelLook = l; return *this; }
  R& labelLook(Look l) { r.labelLook = l; return *this; }
  R& labelled(int label) { r.label = label; return *this; }
  R& design() { r.designList = true; return *this; }
  R& enables(int partner) { r.effect = Effect::EnablesPartner; r.partner = partner; return *this; }
  // the combo partner takes input only while this text is longer than length characters
  R& enablesBeyond(int partner, int length) {
    r.effect = Effect::EnablesPartner;
    r.partner = partner;
    // Stored as the first enabling length: enablesBeyond(53, 2) gives 3, so the stun code enables
    // combo 53 from three characters on.
    r.enablesFrom = length + 1;
    return *this;
  }
  R& selects(int partner) { r.effect = Effect::SelectsPartner; r.partner = partner; return *this; }
  R& stores(int textPartner) {
    r.effect = Effect::StoresPartner;
    r.partnerKind = Kind::Text;
    r.partner = textPartner;
    return *this;
  }
  R& length(int n) { r.length = n; return *this; }
  R& byDefault(int entry) { r.byDefault = entry; return *this; }
  R& secret() { r.secret = true; return *this; }
  R& tip(const char* text) { r.tip = QString::fromUtf8(text); return *this; }
  operator Row() const { return r; }
};

R combo(int index, Place place, Rule rule, std::vector<Piece> items) {
  return R(Kind::Combo, index, place, std::move(rule), std::move(items));
}
// A combo without items and image byte; all of them stand on the hidden panel.
R bare(int index) { return R(Kind::Combo, index, hidden); }
R check(int index, Place place, Rule rule = {}) { return R(Kind::Check, index, place, std::move(rule)); }
R text(int index, Place place, int length, Rule rule = {}) {
  // The length is set through the builder, so text(2, ..., 16, ...) limits the field to 16
  // characters.
  return R(Kind::Text, index, place, std::move(rule)).length(length);
}
// A key list: the byte holds the function's item index 0..last (UI texts 811 + index); a
// byte above it loads as item 0, which is stored.
constexpr int kLongKeyList = 16;   // the two keys of the radio's side: up to "17--1750Hz"
constexpr int kShortKeyList = 14;  // the others: up to "15--LED Switch"
R keyList(int index, Place place, int address, int last) {
  // The list holds texts 811..811 + last, so kLongKeyList gives 17 items (811..827). The fallback
  // 0 turns any byte above last into item 0.
  return R(Kind::KeyList, index, place, range(address, last, 0), {T(811, 811 + last)});
}

constexpr Look kRoman = Look::Roman825;
constexpr const char* kDtmfTip = "0--9, A--D, E, F";

std::vector<Row> makeRows() {
  // Lists shared by several combos.
  const std::vector<Piece> dropout = {T(313), N(1, 25).suf(312)};
  const std::vector<Piece> seconds250 = {T(293), N(1, 250).suf(294)};
  const std::vector<Piece> groupA = {T(320), N(1, 128).pre(718).lit(" ")};
  const std::vector<Piece> channels199 = {T(320), N(1, 199).pre(719)};
  const std::vector<Piece> alarmTime = {T(728), N(1, 255).suf(729)};
  const std::vector<Piece> backLight = {T(740), T(737, 739)};
  // Each step is 5 hundredths: item 37 gives 185 and shows as "1.85" followed by text 395.
  const std::vector<Piece> holdTime = {N(0, 150).x(5).hundredths().suf(395)};
  // Item 0 shows 80 and item 242 shows 10 * 242 + 80 = 2500.
  const std::vector<Piece> digitTime = {N(0, 242).x(10).plus(80)};
  const std::vector<Piece> codeLetters = {T(313, 319)};
  const std::vector<Piece> seconds0to250 = {N(0, 250).suf(294)};
  const std::vector<Piece> workMode = {T(713, 715)};

  std::vector<Row> rows = {
      // Page "Function Para1", frame "Optional Features" (2): two columns of combos, two of
      // check boxes.
      combo(4, at(2, 0, 0), range(0xEC0C, 20, 2), {T(260), N(1, 20).x(30).suf(261)}),
      combo(5, at(2, 0, 1), range(0xEC43, 10, 0), {T(262), N(1, 10).suf(261)}),
      combo(6, at(2, 0, 2), range(0xEC16, 2, 0), {T(263, 265)}),
      combo(7, at(2, 0, 3), range(0xEC42, 5, 0), {T(266), N(1, 5).pre(267)}).look(kRoman),
      combo(8, at(2, 0, 4), range(0xEC05, 9, 5), {N(0, 9)}),
      combo(9, at(2, 0, 5), range(0xEC15, 8, 0),
            {T(710), N({5, 10, 20, 30}).pre(711).lit(" "), N({5, 10, 20, 30}).pre(712).lit(" ")}),
      combo(75, at(2, 0, 6), volume(0xEC98), {N(0, 255)}).design(),
      combo(12, at(2, 1, 0), coded(0xEC92, 0x0C, {2, 1, 0}, 1, false), workMode).look(kRoman),
      combo(13, at(2, 1, 1), range(0xEC41, 7, 4), {T(285, 292)}).look(kRoman),
      combo(72, at(2, 1, 2), range(0xEC21, 9, 7), {T(269, 278)}).look(kRoman),
      combo(41, at(2, 1, 3), range(0xEC07, 7, 4),
            {T(734, 735), N({2, 5, 10, 15, 20, 25}).pre(736).lit(" ")}),
      check(2, at(2, 2, 0), onOff(0xEC1B, kRewrites)).look(kRoman),
      check(3, at(2, 2, 1), onOff(0xEC0B, kRewrites)),
      check(4, at(2, 2, 2), onOff(0xEC0E, kRewrites)),
      check(5, at(2, 2, 3), bit(0xEC9A, 0x20)),
      check(42, at(2, 2, 4), bit(0xECA3, 0x08)),
      check(6, at(2, 2, 5), bit(0xEC9A, 0x02)).look(kRoman),
      check(7, at(2, 2, 6), bit(0xEC9A, 0x01)).look(kRoman),
      check(33, at(2, 3, 0), bit(0xEC9D, 0x20)).look(kRoman),
      check(34, at(2, 3, 1), onOff(0xEC60, kKeeps)).look(kRoman),
      check(37, at(2, 3, 2), allTones()).look(kRoman),
      check(39, at(2, 3, 3), bit(0xECA3, 0x01)),
      check(40, at(2, 3, 4), bit(0xECA3, 0x02)),

      // Frame "VOX" (3): combos and boxes on the first line, the ten levels below.
      combo(15, at(3, 0, 0), range(0xEC03, 9, 4), {N(1, 10)}),
      combo(16, at(3, 1, 0), range(0xEC46, 5, 2), {T(296, 301)}),
      check(9, at(3, 2, 0), onOff(0xEC47, kRewrites)).look(kRoman),
      check(35, at(3, 3, 0), bit(0xECA2, 0x10)).look(kRoman),
      R(Kind::Label, 56, at(kVoxLevels, 0, 0)),
      R(Kind::Button, 2, at(kVoxLevels, 11, 0)),

      // Frame "SCAN" (4).
      combo(21, at(4, 0, 0), range(0xEC4E, 25, 3), dropout),
      combo(22, at(4, 0, 1), range(0xEC1D, 25, 3), dropout),
      combo(20, at(4, 1, 0), noDefault(0xEC14, 2), {T(720, 722)}),
      check(11, at(4, 2, 0), bit(0xEC9A, 0x40)).look(kRoman),
      check(12, at(4, 2, 1), bit(0xEC9A, 0x80)).look(kRoman),
      check(13, at(4, 3, 0), onOff(0xEC50, kRewrites)).look(kRoman),

      // Frame "Battery" (5).
      combo(23, at(5, 0, 0), range(0xEC13, 10, 0), {T(293), N(1, 10).lit("1 - ")}).look(kRoman),
      combo(24, at(5, 0, 1), noDefault(0xEC48, 2), {T(353), T(347, 348)}).look(kRoman),
      combo(25, at(5, 0, 2), range(0xEC49, 250, 30), seconds250).look(kRoman),
      combo(14, at(5, 1, 0), range(0xEC23, 24, 0), {T(716), N(1, 24).suf(717)}),
      check(18, at(5, 2, 0), onOff(0xEC4A, kRewrites)).look(kRoman),
      check(17, at(5, 2, 1), onOff(0xEC59, kRewrites)).look(kRoman),
      check(15, at(5, 2, 2), onOff(0xEC4B, kRewrites)),
      check(21, at(5, 3, 0), bit(0xEC9D, 0x01)),
      check(22, at(5, 3, 1), bit(0xEC9D, 0x02)),

      // Page "Function Para2": key lists (6), FM radio (7), embedded message (8), alarm (10),
      // first and second channel (19), power-on settings (9).
      keyList(0, at(6, 0, 0), 0xEC24, kLongKeyList).labelLook(Look::SansBold825),
      keyList(1, at(6, 1, 0), 0xEC25, kLongKeyList).labelLook(Look::SansBold825),
      check(24, at(7, 0, 0), onOff(0xEC0F, kRewrites)),
      combo(28, at(7, 0, 1), coded(0xEC9A, 0x08, {0, 1}, -1, false), {T(723, 724)}),
      combo(29, at(7, 0, 2), range(0xEC44, 31, 17), {N(1, 32)}),
      combo(30, at(7, 0, 3), range(0xEC45, 15, 15), {N(1, 16)}),
      combo(31, at(7, 0, 4), range(0xEC93, 24, 0), {N(1, 25)}),
      R(Kind::Grid, 0, at(7, 1, 0, 5)),
      text(2, at(8, 0, 0), 16, textRule(Coding::CharTable, kEmbedInfoAddress)),
      text(3, at(8, 0, 1), 16, textRule(Coding::CharTable, kEmbedInfoAddress + 32)),
      combo(33, at(10, 0, 0), coded(0xEC5D, 0xFF, {0, 1}, 1, true), {T(331, 332)}),
      combo(34, at(10, 0, 1), every(0xE712), alarmTime),
      combo(35, at(10, 0, 2), every(0xE713), alarmTime).enables(36),
      combo(36, at(10, 0, 3), every(0xE714), {T(725), N(1, 255).suf(729)}),
      combo(37, at(10, 1, 0), every(0xE715), {T(725), N(1, 255)}),
      combo(39, at(10, 1, 1), coded(0xEC5E, 0xFF, {0, 1}, 1, true), {T(732, 733)}),
      combo(56, at(10, 1, 2), range(0xEC5A, 199, 0), channels199).labelled(58),
      combo(69, at(19, 0, 0), range(0xEC33, 199, 0), channels199),
      combo(68, at(19, 0, 1), range(0xEC31, 250, 10), seconds250),
      combo(65, at(19, 1, 0), range(0xEC35, 199, 0), channels199),
      combo(32, at(9, 0, 0), range(0xEC17, 2, 0), {T(725, 727)}),
      text(10, at(9, 0, 1), 7, textRule(Coding::Digits, kPowerOnCode)).secret(),
      text(9, at(9, 1, 0), 7, textRule(Coding::DisplaySet, kPowerOnMsgB)).stores(8),
      text(11, at(9, 1, 1), 7, textRule(Coding::DigitsToGap, kFullResetCode)).secret(),

      // Page "DTMF": encode (12), decode (13) with stun (14), auto-dial list (15), phone book (16).
      combo(45, at(12, 0, 0), repaired(range(0xEC2D, 250, 40)), {N(0, 250).x(20)}),
      combo(46, at(12, 0, 1), repaired(range(0xEC2E, 242, 242)), digitTime).selects(47),
      combo(47, at(12, 0, 2), repaired(range(0xEC2F, 242, 242)), digitTime),
      text(4, at(12, 0, 3), 16, dtmf(0xE100, 16)).look(Look::Roman9).labelLook(kRoman).tip(kDtmfTip),
      text(5, at(12, 0, 4), 16, dtmf(0xE110, 16)).look(Look::Roman9).labelLook(kRoman).tip(kDtmfTip),
      check(26, at(12, 0, 5), onOff(0xEC2B, kRewrites)).look(kRoman),
      check(29, at(12, 0, 6), onOff(0xEC2C, kKeeps)).look(kRoman),
      text(6, at(13, 0, 0), 10, dtmf(0xE120, 10)).look(kRoman).tip(kDtmfTip),
      combo(49, at(13, 0, 1), range(0xEC37, 250, 250), {T(295), N(1, 250).suf(294)}).look(kRoman),
      combo(50, at(13, 0, 2), repaired(range(0xEC38, 6, 0)), codeLetters).look(kRoman),
      combo(51, at(13, 1, 2), range(0xEC39, 250, 0),
            {T(320), T(366), N(2, 250).pre(321).x(10).suf(322)}).look(kRoman),
      check(27, at(13, 0, 3), onOff(0xEC3A, kRewrites)).look(kRoman),
      check(30, at(13, 0, 4), onOff(0xEC29, kKeeps)).look(kRoman),
      check(31, at(13, 0, 5), onOff(0xEC3F, kKeeps)).look(kRoman),
      text(7, at(14, 0, 0), 10, dtmf(0xE130, 10)).look(kRoman).tip(kDtmfTip).enablesBeyond(53, 2),
      combo(52, at(14, 0, 1), coded(0xE146, 0xFF, {0x00, 0x41, 0x42, 0x43, 0x44, 0x2A, 0x23}, 0, true),
            codeLetters).look(kRoman),
      combo(53, at(14, 0, 2), coded(0xE149, 0xFF, {0x00, 0x01}, 0, true), {T(323, 324)}).look(kRoman),
      R(Kind::Grid, 1, at(16, 0, 0)),

      // Page "2-TONE": the decode list (17), and beside it, outside any frame, its settings.
      R(Kind::Grid, 2, at(17, 0, 0)),
      combo(55, at(kTwoToneSide, 0, 0), range(0xEC5F, 250, 250), {T(295), N(1, 250).x(20)}),
      combo(57, at(kTwoToneSide, 0, 1), volume(0xE602), {N(0, 255)}).design().look(kRoman),
      combo(54, at(kTwoToneSide, 0, 2), range(0xEC3E, 250, 250), seconds0to250).look(kRoman),
      check(28, at(kTwoToneSide, 0, 3), onOff(0xEC3D, kRewrites)).look(kRoman),

      // Page "Model Info", frame 0: the two buttons right of the model and band lists, and the
      // sliver in the frame's lower right corner.
      R(Kind::Button, 0, at(0, 1, 0)),
      R(Kind::Button, 1, at(0, 1, 1)),
      R(Kind::Button, 4, at(0, kCornerColumn, 0)),

      // Never shown; their rules run all the same.
      bare(0), bare(1), bare(2), bare(3),
      combo(10, hidden, range(0xEC58, 30, 10), {T(260), N(1, 30).suf(261)}),
      combo(11, hidden, coded(0xEC92, 0x03, {2, 1, 0}, 1, false), workMode),
      bare(17), bare(18), bare(19),
      combo(26, hidden, range(0xEC9B, 150, 150), holdTime),
      combo(27, hidden, range(0xEC9C, 150, 150), holdTime),
      combo(38, hidden, coded(0xE711, 0x04, {0, 1}, -1, false), {T(730, 731)}),
      combo(40, hidden, range(0xEC5C, 128, 0), groupA),
      combo(42, at(11, 0, 0), range(0xEC08, 3, 1), backLight),
      combo(43, at(11, 0, 1), range(0xEC09, 3, 0), backLight),
      combo(44, at(11, 0, 2), range(0xEC0A, 3, 0), backLight),
      bare(48),
      bare(58).labelled(-1),  // its label stands beside combo 56
      combo(59, hidden, range(0xEC9F, 10, 10), {T(740), N(1, 10)}),
      bare(60),
      combo(61, hidden, range(0xEC4C, 128, 0), {T(741), N(1, 128).lit("A  ")}),
      combo(62, hidden, range(0xEC4D, 128, 0), {T(741), N(1, 128).lit("B  ")}),
      bare(63), bare(64),
      combo(66, hidden, range(0xEC34, 128, 0), groupA),
      bare(67),
      combo(70, hidden, range(0xEC32, 128, 0), groupA),
      combo(71, hidden, range(0xEC01, 4, 4), {T(437, 441)}),
      combo(73, hidden, range(0xEC55, 1, 0), {T(734, 735)}),
      combo(74, hidden, range(0xEC56, 250, 30), seconds0to250),
      combo(76, hidden, coded(0xECA5, 0xFF, {1, 0, 2}, 1, false), {T(282, 284)}),
      R(Kind::Button, 3, hidden),
      text(0, hidden, 16), text(1, hidden, 16),
      text(8, hidden, 7, textRule(Coding::DisplaySet, kPowerOnMsgA)).stores(9),
      keyList(2, hidden, 0xEC26, kShortKeyList),
      keyList(3, hidden, 0xEC27, kShortKeyList),
      keyList(4, hidden, 0xEC36, kShortKeyList),
  };
  // The check boxes on the hidden panel: some keep a rule, which loading runs.
  rows.push_back(check(8, hidden, onOff(0xEC29, kRewrites)));  // the byte of box 30 as well
  // Hidden rows still carry rules, so loading rewrites or keeps their bytes just as it does for
  // visible boxes.
  rows.push_back(check(20, hidden, bit(0xEC9A, 0x10)));
  rows.push_back(check(23, hidden, bit(0xEC9D, 0x04)));
  rows.push_back(check(32, hidden, onOff(0xEC5B, kKeeps)));
  rows.push_back(check(38, hidden, bit(0xECA2, 0x20)));
  // These hidden boxes have no rule, so FamilyOf gives them Family::None.
  for (int i : {0, 1, 10, 14, 16, 19, 25, 36, 41}) rows.push_back(check(i, hidden));
  for (int k = 1; k <= 10; ++k)
    rows.push_back(R(Kind::VoxLevel, k, at(kVoxLevels, k, 0), every(0xE720 + k), {N(0, 255)})
                       .design()
                       .byDefault(180 - 10 * k)
                       .look(kRoman)
                       .labelLook(Look::Window));
  for (int i = 0; i < 16; ++i)
    rows.push_back(R(Kind::AutoDial, i, at(15, 0, i), dtmf(0xE000 + 16 * i, 16))
                       .length(16)
                       .look(Look::Roman9)
                       .labelLook(Look::Roman12)
                       .tip(kDtmfTip));
  return rows;
}

}  // namespace

const std::vector<Row>& Rows() {
  // A function-local static: built on the first call, then shared. The pointers FindRow hands out
  // point into it and stay valid.
  static const std::vector<Row> rows = makeRows();
  return rows;
}

const std::vector<Frame>& Frames() {
  // Built on the first call and kept; the first value of each entry is the number that Place.frame
  // and the rows' at() use.
  static const std::vector<Frame> frames = {
      // page, parent, line, column, lines, columns
      {2, 1, -1, 0, 0},
      {3, 1, -1, 1, 0},
      {kVoxLevels, 1, 3, 1, 0, 1, 4, Look::Window, false, true},
      {4, 1, -1, 2, 0},
      {5, 1, -1, 3, 0},
      {6, 2, -1, 0, 0, 1, 2, Look::FrameBold105, true, true},
      {7, 2, -1, 1, 0},
      {8, 2, -1, 2, 0},
      {10, 2, -1, 1, 1},
      {19, 2, -1, 2, 1},
      {9, 2, -1, 3, 1},
      {12, 3, -1, 0, 0},
      {13, 3, -1, 1, 0},
      {14, 3, 13, 6, 0, 1, 2, Look::FrameBold9},
      {15, 3, -1, 0, 1, 1, 1, Look::RomanBold105},
      {16, 3, -1, 0, 2},
      {17, 4, -1, 0, 0},
      {kTwoToneSide, 4, -1, 0, 1, 1, 1, Look::Window, false},
      {11, -1, -1, 0, 0},
  };
  return frames;
}

const Row* FindRow(Kind kind, int index) {
  // Linear search that returns the first row matching both kind and index, or nullptr when none
  // does.
  for (const Row& r : Rows())
    if (r.kind == kind && r.index == index) return &r;
  return nullptr;
}

const std::vector<ControlRef>& LoadOrder() {
  static const std::vector<ControlRef> order = [] {
    std::vector<ControlRef> o;
    // Bare combos are not listed: they have no rule to load.
    for (int i : {4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 59, 61, 62, 23, 24, 25,
                  26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 56, 70, 69, 68, 66, 65, 71,
                  72, 75, 76, 73, 74, 41, 42, 43, 44, 45, 46, 47, 49, 50, 51, 52, 53, 54, 55, 57})
      o.push_back({Kind::Combo, i});
    for (int i : {2, 3, 4, 5, 39, 40, 42, 6, 7, 33, 34, 35, 37, 38, 8, 9, 11, 12, 13, 15, 17, 18, 20, 21,
                  22, 23, 24, 26, 29, 30, 31, 32, 27, 28})
      o.push_back({Kind::Check, i});
    for (int k = 1; k <= 10; ++k) o.push_back({Kind::VoxLevel, k});
    for (int k = 0; k <= 4; ++k) o.push_back({Kind::KeyList, k});
    // the DTMF texts (the stun code last: it enables the stun type)
    for (int i = 4; i <= 7; ++i) o.push_back({Kind::Text, i});
    for (int i = 0; i < 16; ++i) o.push_back({Kind::AutoDial, i});
    o.push_back({Kind::Grid, 1});  // phone book
    o.push_back({Kind::Grid, 2});  // two-tone list
    o.push_back({Kind::Grid, 0});  // FM radio
    // The message texts 8 and 9 store into each other, so they come last, after every rule-bound
    // control.
    for (int i : {2, 3, 8, 9, 10, 11}) o.push_back({Kind::Text, i});
    return o;
  }();
  return order;
}

Family FamilyOf(const Row& row) {
  const Rule& r = row.rule;
  // Grids and key lists are classed before their rule is looked at, so a key list's range never
  // counts as IndexWithRange.
  if (row.kind == Kind::Grid) return Family::List;
  if (HoldsText(row.kind)) return r.coding == Coding::None ? Family::None : Family::Text;
  if (row.kind == Kind::KeyList) return Family::List;
  // Checked before the coding, so allTones, though coded, falls into CompanionByte.
  if (r.companion >= 0) return Family::CompanionByte;
  switch (r.coding) {
    case Coding::None:
      return Family::None;
    case Coding::Volume:
      return Family::TableLookUp;
    case Coding::Index:
      // A masked index is a bit: check 5 (0xEC9A, 0x20) is OnOffBit, while a masked index on a
      // combo is a BitField.
      if (r.mask != 0xFF) return row.kind == Kind::Check ? Family::OnOffBit : Family::BitField;
      // range sets writeBack and gives IndexWithRange; every and noDefault do not set it and give
      // IndexWithoutRange.
      return r.writeBack ? Family::IndexWithRange : Family::IndexWithoutRange;
    case Coding::Codes:
      if (r.mask != 0xFF) return Family::BitField;
      // Combo 33 with codes {0, 1} counts as OnOffByte like a check box, while combo 52's seven
      // codes make it a Code.
      return row.kind == Kind::Check || r.codes == std::vector<int>{0, 1} ? Family::OnOffByte : Family::Code;
    default:
      // A text coding on a row whose kind holds no text still counts as Text.
      return Family::Text;
  }
}

std::vector<int> LoadWrites(const Row& row) {
  std::vector<int> at;
  const Rule& r = row.rule;
  if (row.kind == Kind::Grid) {
    if (row.index == 2)  // the two-tone list: time A, time B and the interval of each record
      for (int n = 0; n < kTwoToneRecords; ++n)
        for (int offset : {2, 5, 6}) at.push_back(kTwoToneAddress + 8 * n + offset);
    return at;
  }
  // Matches the condition under which Load calls Store for a fallback. onOff(..., kKeeps) has
  // writeBack false and is not listed.
  if ((r.coding == Coding::Index || r.coding == Coding::Codes) && r.writeBack && r.fallback >= 0)
    at.push_back(r.address);
  // Listed always, because Load writes the companion on every outcome that has a valid index.
  if (r.companion >= 0) at.push_back(r.companion);
  return at;
}

QStringList ListItems(const Row& row) {
  QStringList items;
  for (const Piece& p : row.items) {
    if (p.text >= 0) {
      // A text piece contributes every text id from text to toText, inclusive.
      for (int t = p.text; t <= p.toText; ++t) items << softFace(t);
      continue;
    }
    for (int n : p.numbers) {
      const int v = p.times * n + p.plus;
      // The remainder is zero-padded to two digits: 185 shows as "1.85" and 5 as "0.05".
      const QString number = p.hundredths
                                 ? QStringLiteral("%1.%2").arg(v / 100).arg(v % 100, 2, 10, QLatin1Char('0'))
                                 : QString::number(v);
      items << (p.before >= 0 ? softFace(p.before) : QString()) + p.literal + number +
                   (p.after >= 0 ? softFace(p.after) : QString());
    }
  }
  return items;
}

namespace {

// The lowest set bit of the mask gives the shift: 0x0C gives 2, and 0xFF gives 0.
int shiftOf(const Rule& rule) { return std::countr_zero(static_cast<unsigned>(rule.mask)); }

int fieldOf(const Rule& rule, const IicImage& image) {
  return (image.at(static_cast<std::size_t>(rule.address)) & rule.mask) >> shiftOf(rule);
}

void putField(const Rule& rule, int value, IicImage& image) {
  std::uint8_t& byte = image.at(static_cast<std::size_t>(rule.address));
  // Clears the mask's bits and puts the shifted value inside them; other bits stay. With mask
  // 0x0C, value 2 and byte 0xF3, the result is 0xFB. Bits of the value beyond the mask are
  // dropped.
  byte = static_cast<std::uint8_t>((byte & ~rule.mask) | ((value << shiftOf(rule)) & rule.mask));
}

void putCompanion(const Rule& rule, int index, IicImage& image) {
  // Does nothing when the rule has no companion or the index is outside companionCodes, which
  // covers a fallback of -1.
  if (rule.companion < 0 || index < 0 || index >= static_cast<int>(rule.companionCodes.size())) return;
  image.at(static_cast<std::size_t>(rule.companion)) =
      static_cast<std::uint8_t>(rule.companionCodes[static_cast<std::size_t>(index)]);
}

std::uint8_t* fieldBytes(const Rule& rule, IicImage& image, std::size_t count) {
  // checked: the whole field lies inside the image
  image.at(static_cast<std::size_t>(rule.address) + count - 1);
  return &image.at(static_cast<std::size_t>(rule.address));
}
const std::uint8_t* fieldBytes(const Rule& rule, const IicImage& image, std::size_t count) {
  image.at(static_cast<std::size_t>(rule.address) + count - 1);
  return &image.at(static_cast<std::size_t>(rule.address));
}

// The embedded messages hold 16 character codes of two bytes each.
constexpr int kMessageCodes = 16;

}  // namespace

int Load(const Rule& rule, IicImage& image) {
  switch (rule.coding) {
    case Coding::None:
      return -1;
    case Coding::Volume:
      // Volume has no fallback: the step found for the byte is returned as it is.
      return modChMem::VolumeDatToSeqNo(image.at(static_cast<std::size_t>(rule.address)));
    case Coding::Index: {
      const int v = fieldOf(rule, image);
      // An index above last falls through to the fallback below.
      if (v <= rule.last) return v;
      break;
    }
    case Coding::Codes: {
      const auto found = std::find(rule.codes.begin(), rule.codes.end(), fieldOf(rule, image));
      if (found != rule.codes.end()) {
        const int index = static_cast<int>(found - rule.codes.begin());
        // A found code rewrites the companion to match, even when the main byte is unchanged.
        putCompanion(rule, index, image);
        return index;
      }
      break;
    }
    default:
      return -1;  // a text
  }
  // The fallback is written back only for rules that ask for it. coded(0xEC92, 0x0C, {2, 1, 0}, 1,
  // false) with field value 3 shows index 1 and leaves the byte as it is.
  if (rule.fallback >= 0 && rule.writeBack) Store(rule, rule.fallback, image);
  putCompanion(rule, rule.fallback, image);
  // May be -1, which means the list shows no entry.
  return rule.fallback;
}

void Store(const Rule& rule, int index, IicImage& image) {
  // A list with nothing chosen leaves the image untouched.
  if (index < 0) return;
  switch (rule.coding) {
    case Coding::None:
      return;
    case Coding::Volume:
      // An index beyond the step table is ignored instead of written.
      if (index < static_cast<int>(gbytVolumeSeqTbl.size()))
        image.at(static_cast<std::size_t>(rule.address)) = gbytVolumeSeqTbl[static_cast<std::size_t>(index)];
      return;
    case Coding::Index:
      // Index and bit rules refuse an index above last, so check boxes write only 0 or 1 into
      // their bit.
      if (index <= rule.last) putField(rule, index, image);
      return;
    case Coding::Codes:
      if (index < static_cast<int>(rule.codes.size())) {
        putField(rule, rule.codes[static_cast<std::size_t>(index)], image);
        // The companion is updated together with the main field, so the two bytes stay paired by
        // index.
        putCompanion(rule, index, image);
      }
      return;
    default:
      return;  // a text
  }
}

bool HoldsText(Kind kind) { return kind == Kind::Text || kind == Kind::AutoDial; }

QString LoadText(const Rule& rule, const IicImage& image) {
  switch (rule.coding) {
    case Coding::Dtmf: {
      // decoded through the DTMF buffer; a field shows its own bytes only
      const std::uint8_t* bytes = fieldBytes(rule, image, static_cast<std::size_t>(rule.bytes));
      // Filled before the copy, so buffer positions beyond this field's bytes hold 255 and not an
      // earlier field's data.
      gintDtmfCode.fill(255);
      for (int k = 0; k < rule.bytes && k < static_cast<int>(gintDtmfCode.size()); ++k)
        gintDtmfCode[static_cast<std::size_t>(k)] = bytes[k];
      modChMem::AsciiToTxt();
      return gstrDtmfText;
    }
    case Coding::CharTable:
      // Reads 32 bytes, checked as one block, and decodes 16 codes from them.
      return modChMem::CharTableText(fieldBytes(rule, image, 2 * kMessageCodes), kMessageCodes);
    case Coding::DisplaySet:
      return modChMem::PowerOnMsgText(fieldBytes(rule, image, 5));
    case Coding::Digits:
      return modChMem::PowerOnCodeText(fieldBytes(rule, image, 5));
    case Coding::DigitsToGap:
      return modChMem::FullResetCodeText(fieldBytes(rule, image, 5));
    default:
      return QString();
  }
}

QString KeepTyped(const Rule& rule, const QString& text) {
  // Only DTMF text is filtered through DelInvalidChar; every other coding keeps the text exactly
  // as typed.
  return rule.coding == Coding::Dtmf ? modChMem::DelInvalidChar(text, 0) : text;
}

void StoreText(const Rule& rule, const QString& text, IicImage& image) {
  switch (rule.coding) {
    case Coding::Dtmf: {
      std::uint8_t* bytes = fieldBytes(rule, image, static_cast<std::size_t>(rule.bytes));
      // TextToAscii leaves the codes in gintDtmfCode, which the loop copies into at most
      // rule.bytes bytes of the field.
      modChMem::TextToAscii(text);
      for (int k = 0; k < rule.bytes && k < static_cast<int>(gintDtmfCode.size()); ++k)
        bytes[k] = static_cast<std::uint8_t>(gintDtmfCode[static_cast<std::size_t>(k)]);
      return;
    }
    case Coding::CharTable: {
      std::uint8_t* bytes = fieldBytes(rule, image, 2 * kMessageCodes);
      const auto codes = modChMem::CharTableCodes(text, kMessageCodes);
      for (std::size_t i = 0; i < codes.size(); ++i) {
        // Each code is stored low byte first: 0x1234 becomes 0x34, then 0x12.
        bytes[2 * i] = static_cast<std::uint8_t>(codes[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<std::uint8_t>(codes[i] >> 8);
      }
      return;
    }
    case Coding::DisplaySet: {
      const auto codes = modChMem::PowerOnMsgCodes(text);
      // The message codes go into the five bytes checked at the rule's address.
      std::copy(codes.begin(), codes.end(), fieldBytes(rule, image, 5));
      return;
    }
    case Coding::Digits:
    case Coding::DigitsToGap: {
      // Both digit codings store alike; they differ only in how LoadText reads them back.
      const auto digits = modChMem::PasswordDigits(text);
      std::copy(digits.begin(), digits.end(), fieldBytes(rule, image, 5));
      return;
    }
    default:
      return;
  }
}

}  // namespace options
