// Editing the channel grid: which cells the user may edit and how editing starts, typed
// frequencies (raster, limits, bands), new channels and their defaults, clearing a channel
// or its TX, option and name cells, the row highlight, and the tone combo that floats over
// the two tone columns. Every edit goes into the channel table and the image at once.
#include "core/bands.h"
#include "core/chdisplay.h"
#include "core/chlayout.h"
#include "core/chtable.h"
#include "core/image.h"
#include "core/modGridFlash.h"
#include "core/modMain.h"
#include "core/modShowErr.h"
#include "core/program.h"
#include "core/textfields.h"
#include "core/tones.h"
#include "editor/frmChMem.h"
#include "platform/decimal.h"
#include "platform/errortrap.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

std::int16_t gintCtdcsEditRow = 0;
std::int16_t gintCtdcsEditCol = 0;

namespace {

using Editing = platform::FlexGrid::Editing;

QString loc(const char* procedure) { return QStringLiteral("frmChMem->") + QLatin1String(procedure); }

const QColor kRowHighlight(109, 213, 251);
const QColor kSelection(255, 0, 255);

constexpr int kRxColumn = 1;
constexpr int kTxColumn = 2;
constexpr int kRxToneColumn = 3;
constexpr int kTxToneColumn = 4;
constexpr std::int32_t kLowestChannel = 10'000'000;   // 100 MHz
constexpr std::int32_t kHighestChannel = 99'900'000;  // 999 MHz
constexpr std::int32_t kTooLargeUnits = 1200;         // what a number too large is taken as

auto& tableRow(int row) { return glngChTbl.at(static_cast<std::size_t>(row)); }
auto& tones(int row) { return gstrChCtdcs.at(static_cast<std::size_t>(row)); }

// The columns whose list entry is a keyword, not a drop-down list.
bool isKeyword(const QString& item) {
  for (const char* k : {"RxFre", "TxFre", "OFFSET", "CHNAME", "CtcssDcsDec", "CtcssDcsEnc"})
    if (item == QLatin1String(k)) return true;
  return false;
}

// How a click, a BeforeEdit and a double click let the user edit a cell of column c.
Editing editingOnClick(int c) {
  if (c == kRxColumn || c == kTxColumn || c == kChNameColumn) return Editing::KeysAndMouse;
  if (c == kRxToneColumn || c == kTxToneColumn) return Editing::None;
  return Editing::Keys;
}

Editing editingBeforeEdit(int c) {
  if (c == kRxColumn || c == kTxColumn) return Editing::KeysAndMouse;
  if (c == kRxToneColumn || c == kTxToneColumn) return Editing::None;
  return Editing::Keys;
}

Editing editingOnDblClick(int c) {
  if (c == kRxColumn || c == kTxColumn || c == kChNameColumn) return Editing::KeysAndMouse;
  return Editing::Keys;
}

// A frequency brought into the bands: below band 0 to its lowest channel, above it up to its
// edge to its highest channel, between the bands to band 1's lowest, at or above band 1's
// edge to its highest.
std::int32_t intoBands(std::int32_t f) {
  if ((f >= glngFreMin0 && f <= glngFreMax0) || (f >= glngFreMin1 && f <= glngFreMax1)) return f;
  if (f <= glngBandHigh0) {
    if (f >= glngFreMax0) return glngFreMax0;
    if (f < glngBandLow0) return glngFreMin0;
    return f;
  }
  if (f >= glngBandHigh1) return glngFreMax1;
  if (f < glngBandLow1) return glngFreMin1;
  return f;
}

bool octal(QChar c) { return c >= u'0' && c <= u'7'; }

// A typed tone in one of its accepted forms: "88.5" (60.0 .. 265.0 Hz), "D023N" or "D023I";
// none when the text fits no form (a number too large to count in tenths included).
std::optional<QString> acceptedTone(const QString& s) {
  const auto p = [&s](int i) { return i < s.size() ? s[i] : QChar(); };
  if (platform::decimal::isNumber(s)) {
    const auto tenths = platform::decimal::parseScaled(s, 1);
    if (!tenths || *tenths < INT32_MIN || *tenths > INT32_MAX) return std::nullopt;
    const std::int64_t n = *tenths;
    if (n >= 600 && n <= 2650) return QString::number(n / 10) + u'.' + QString::number(n % 10);
    if (octal(p(0)) && octal(p(1)) && octal(p(2)))
      return QStringLiteral("D") + p(0) + p(1) + p(2) + u'N';
    return std::nullopt;
  }
  const int first = p(0) == u'D' ? 1 : 0;
  const QChar d0 = p(first), d1 = p(first + 1), d2 = p(first + 2), kind = p(first + 3);
  if (!octal(d0) || !octal(d1) || !octal(d2)) return std::nullopt;
  QChar suffix = u'N';
  if (kind == u'I' || kind == u'i') suffix = u'I';
  return QStringLiteral("D") + d0 + d1 + d2 + suffix;
}

// Hands the key presses of the widgets it watches to a handler before they see them; a key the
// handler took goes no further.
class KeyWatcher : public QObject {
 public:
  KeyWatcher(QObject* parent, std::function<bool(QObject*, const QKeyEvent&)> handler)
      : QObject(parent), handler_(std::move(handler)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    return event->type() == QEvent::KeyPress && handler_(watched, *static_cast<QKeyEvent*>(event));
  }

 private:
  std::function<bool(QObject*, const QKeyEvent&)> handler_;
};

bool withCommandKeys(const QKeyEvent& event) {
  return event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

void flashGridChanged(int first, int count) {
  modGridFlash::IicDatToFlashGrid(kChRecordBase, kChNameBase + kChNameSlot * kChannelCount - 1);
  modGridFlash::IicDatToFlashGrid(first, first + count - 1);
}

}  // namespace

void frmChMem::hideToneCombo() {
  // The keyboard goes back to the grid; a hidden combo keeps no focus to type into.
  if (cboGridChCtdcs->hasFocus()) vsfgGridCh->setFocus(Qt::OtherFocusReason);
  cboGridChCtdcs->hide();
}

void frmChMem::vsfgGridCh_BeforeEdit(int, int, bool& cancel) {
  hideToneCombo();
  modShowErr::Trap(loc("vsfgGridCh_BeforeEdit:"), [&] {
    platform::FlexGrid& grid = *vsfgGridCh;
    const int r = grid.Row(), c = grid.Col();
    // A locked page keeps the grid as the table holds it.
    if (channelLocked()) {
      cancel = true;
      return;
    }
    if (r <= 0 || c <= 0) return;
    grid.setEditing(editingBeforeEdit(c));
    if (!cellEditable(r, c)) {
      cancel = true;
      return;
    }
    const QString& item = gstrChColItem.at(static_cast<std::size_t>(c))[0];
    if (!isKeyword(item)) grid.setColComboList(c, item);
  });
}

void frmChMem::vsfgGridCh_ValidateEdit(int, int c, const QString& text, bool& cancel) {
  // A typo must not cost the channel: only an emptied frequency cell clears the channel or
  // its TX.
  if ((c == kRxColumn || c == kTxColumn) && !text.trimmed().isEmpty() && !platform::decimal::isNumber(text))
    cancel = true;
}

void frmChMem::vsfgGridCh_KeyDown(QKeyEvent& event, bool& handled) {
  modShowErr::Trap(loc("vsfgGridCh_KeyDown"), [&] {
    platform::FlexGrid& grid = *vsfgGridCh;
    const int r = grid.Row(), c = grid.Col();
    if (r <= 0 || c <= 0) return;
    // The keys edit the current cell as its column allows, whichever cell was clicked last.
    grid.setEditing(editingBeforeEdit(c));
    if (c != kRxToneColumn && c != kTxToneColumn) return;
    const bool f2 = event.key() == Qt::Key_F2 && event.modifiers() == Qt::NoModifier;
    const QString typed = event.text();
    const bool typing = !typed.isEmpty() && typed.at(0).isPrint() && !withCommandKeys(event);
    if (!f2 && !typing) return;
    handled = true;
    startToneEntry(r, c, f2 ? QString() : typed);
  });
}

bool frmChMem::cellEditable(int r, int c) const {
  if (channelLocked()) return false;
  const auto& row = tableRow(r);
  // an empty row takes only a receive frequency; a channel without TX has no TX tone
  if (row[kRxColumn] == -1) return c == kRxColumn;
  return !(c == kTxToneColumn && row[kTxColumn] == -1);
}

bool frmChMem::tonePending() {
  return gintCtdcsEditCol == kRxToneColumn || gintCtdcsEditCol == kTxToneColumn;
}

void frmChMem::endToneEntry(int r, int c) {
  // the commit may move the current cell (a row it empties): (r, c) is the one the user chose
  if (tonePending()) {
    cboGridChCtdcs_LostFocus();
    vsfgGridCh->select(r, c);
  }
  gintCtdcsEditRow = 0;
  gintCtdcsEditCol = 0;
}

void frmChMem::startToneEntry(int r, int c, const QString& typed) {
  if (channelLocked()) return;
  endToneEntry(r, c);
  if (!cellEditable(r, c)) return;
  showToneCombo(r, c);
  // what was typed replaces the tone shown
  if (!typed.isEmpty()) cboGridChCtdcs->lineEdit()->insert(typed);
}

void frmChMem::watchToneComboKeys() {
  // The keys reach the combo or its line edit, whichever holds the keyboard.
  auto* watcher = new KeyWatcher(cboGridChCtdcs, [this](QObject* watched, const QKeyEvent& event) {
    return watched == QApplication::focusWidget() && cboGridChCtdcs_KeyDown(event);
  });
  cboGridChCtdcs->installEventFilter(watcher);
  cboGridChCtdcs->lineEdit()->installEventFilter(watcher);
}

bool frmChMem::cboGridChCtdcs_KeyDown(const QKeyEvent& event) {
  const int row = gintCtdcsEditRow, col = gintCtdcsEditCol;
  if ((col != kRxToneColumn && col != kTxToneColumn) || withCommandKeys(event)) return false;
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      cboGridChCtdcs_LostFocus();
      return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      cboGridChCtdcs_LostFocus();
      vsfgGridCh->EditNextCell(row, col, event.key() == Qt::Key_Tab && !(event.modifiers() & Qt::ShiftModifier));
      return true;
    case Qt::Key_Escape:
      // the entry is dropped: no later commit stores it
      gintCtdcsEditRow = 0;
      gintCtdcsEditCol = 0;
      hideToneCombo();
      return true;
    default:
      return false;
  }
}

void frmChMem::vsfgGridCh_AfterEdit(int r, int c) {
  if (channelLocked()) return;
  modShowErr::Trap(loc("vsfgGridCh_AfterEdit"), [&] {
    platform::FlexGrid& grid = *vsfgGridCh;
    auto& row = tableRow(r);
    row[0] = 1;
    if (c == kRxColumn || c == kTxColumn) {
      frequencyEntry(r, c);
    } else if (c == kChNameColumn) {
      // the name goes into its own slot; nothing else of the table changed
      ChNameEdit(r);
      flashGridChanged(chNameAddress(r), kChNameSlot);
      return;
    } else {
      const int chosen = grid.ComboIndex();
      auto& value = row.at(static_cast<std::size_t>(c));
      if (chosen < 0) {
        // nothing was chosen from the list: the option keeps its value
        grid.setTextMatrix(r, c, gstrChColItem.at(static_cast<std::size_t>(c)).at(static_cast<std::size_t>(value + 3)));
        return;
      }
      value = chosen;
    }
    modChMem::ChInfoToIicDat();
    flashGridChanged(chRecordAddress(r), kChRecordSize);
  });
}

void frmChMem::frequencyEntry(int r, int c) {
  platform::FlexGrid& grid = *vsfgGridCh;
  const QString typed = grid.TextMatrix(r, c);
  // (ValidateEdit lets only an emptied cell through that is not a number)
  if (!platform::decimal::isNumber(typed)) {
    clearFrequency(r, c);
    return;
  }
  // MHz to 10 Hz units; a number beyond the 32-bit count is taken as 1200 units
  const auto units = platform::decimal::parseScaled(typed, 5);
  const std::int32_t v = units && *units >= INT32_MIN && *units <= INT32_MAX
                             ? static_cast<std::int32_t>(*units)
                             : kTooLargeUnits;
  std::int32_t f = modChMem::ModifyTxRxFre(QString::number(v));
  f = intoBands(std::clamp(f, kLowestChannel, kHighestChannel));
  auto& row = tableRow(r);
  const bool hadTx = row[kTxColumn] != -1;
  row[static_cast<std::size_t>(c)] = f;
  grid.setTextMatrix(r, c, modChMem::FreText(f));
  const QColor color = modChMem::FreColor(f, grid);
  grid.setRangeForeColor(r, c, r, c, color);

  auto& tone = tones(r);
  if (c == kRxColumn) {
    if (grid.TextMatrix(r, kRxToneColumn).isEmpty()) {
      // a new channel: no tones, TX on RX, the layout's option defaults, a name of its own
      grid.setTextMatrix(r, kRxToneColumn, gstrCtdcsNone);
      tone[0] = grid.TextMatrix(r, kRxToneColumn);
      if (grid.TextMatrix(r, kTxColumn).isEmpty()) {
        grid.setTextMatrix(r, kTxColumn, grid.TextMatrix(r, kRxColumn));
        grid.setRangeForeColor(r, kTxColumn, r, kTxColumn, color);
        grid.setTextMatrix(r, kTxToneColumn, grid.TextMatrix(r, kRxToneColumn));
        tone[1] = grid.TextMatrix(r, kTxToneColumn);
        row[kTxColumn] = row[kRxColumn];
      }
      for (int k = 5; k <= gintChColCnt; ++k) {
        if (k == kChNameColumn) continue;
        auto& value = row.at(static_cast<std::size_t>(k));
        value = modChMem::ChColDefault(k);
        grid.setTextMatrix(r, k, gstrChColItem.at(static_cast<std::size_t>(k)).at(static_cast<std::size_t>(value + 3)));
      }
      if (kChNameColumn <= gintChColCnt && grid.TextMatrix(r, kChNameColumn).isEmpty()) {
        grid.setTextMatrix(r, kChNameColumn, QStringLiteral("CH") + platform::decimal::formatScaled(r, 0, 3));
        ChNameEdit(r);
      }
    }
    grid.select(r, kTxColumn);
  } else {
    // A channel that had no TX takes the RX tone for it (a decoded channel without TX keeps
    // the tone text its record holds, so its missing TX counts as well).
    if (tone[1].isEmpty() || !hadTx)
      grid.setTextMatrix(r, kTxToneColumn, grid.TextMatrix(r, kRxToneColumn));
    tone[1] = grid.TextMatrix(r, kTxToneColumn);
    grid.select(r, kRxToneColumn);
  }
}

void frmChMem::emptyCell(int row, int col) {
  platform::FlexGrid& grid = *vsfgGridCh;
  grid.setTextMatrix(row, col, QString());
  grid.setRangeForeColor(row, col, row, col, modChMem::CellColor(gstrDefColor, grid));
}

void frmChMem::clearFrequency(int r, int c) {
  platform::FlexGrid& grid = *vsfgGridCh;
  auto& row = tableRow(r);
  if (c == kRxColumn) {
    // the channel goes; its name codes stay until a new channel on the row names itself
    for (int k = 1; k <= gintChColCnt; ++k) {
      row.at(static_cast<std::size_t>(k)) = -1;
      emptyCell(r, k);
    }
    tones(r)[0].clear();
    tones(r)[1].clear();
    grid.select(r, kRxColumn);
    return;
  }
  row[kTxColumn] = -1;
  emptyCell(r, kTxColumn);
  emptyCell(r, kTxToneColumn);
  tones(r)[1].clear();
  grid.select(r, kTxToneColumn);
}

void frmChMem::ChNameEdit(int channel) {
  modShowErr::Trap(loc("ChNameEdit"), [this, channel] {
    const QString name = vsfgGridCh->TextMatrix(channel, kChNameColumn).toUpper();
    modChMem::ChNameCharSol(name, 5);
    auto& codes = gbytChName.at(static_cast<std::size_t>(channel));
    for (int i = 0; i < 5; ++i) {
      const auto code = static_cast<std::uint8_t>(gintChNameCode[static_cast<std::size_t>(i)]);
      gbytIicDat.at(static_cast<std::size_t>(chNameAddress(channel) + i)) = code;
      codes[static_cast<std::size_t>(i)] = code;
    }
    modChMem::ChNameCharShow(channel);
  });
}

void frmChMem::vsfgGridCh_Click() {
  modShowErr::Trap(loc("vsfgGridCh_Click:"), [this] {
    platform::FlexGrid& grid = *vsfgGridCh;
    const int r = grid.MouseRow(), c = grid.MouseCol();
    const int lastCol = grid.Cols() - 1;
    grid.setRangeBackColor(1, 0, gintChCnt, lastCol, QColor());
    setToneComboBack(Qt::black);
    grid.setBackColorSel(kSelection);
    if (channelLocked() || r <= 0 || c <= 0) {
      gintCtdcsEditRow = 0;
      gintCtdcsEditCol = 0;
      return;
    }
    endToneEntry(r, c);
    grid.setRangeBackColor(r, 0, r, lastCol, kRowHighlight);
    setToneComboBack(kRowHighlight);
    grid.setBackColorSel(kSelection);
    grid.setEditing(editingOnClick(c));
    hideToneCombo();

    if (tableRow(r)[kRxColumn] == -1) {
      // an empty row starts with its receive frequency, wherever it was clicked
      grid.select(r, kRxColumn);
      grid.EditCell();
    } else if (c == kRxToneColumn || c == kTxToneColumn) {
      // (the TX tone of a channel without TX: its TX first)
      const bool editable = cellEditable(r, c);
      grid.select(r, editable ? c : kTxColumn);
      if (editable) showToneCombo(r, c);
    } else {
      grid.select(r, c);
      grid.EditCell();
    }
  });
}

void frmChMem::vsfgGridCh_AfterScroll() {
  // The entry stays pending: the next click or a main-window command commits it.
  hideToneCombo();
}

void frmChMem::vsfgGridCh_DblClick() {
  modShowErr::Trap(loc("vsfgGridCh_DblClick:"), [this] {
    platform::FlexGrid& grid = *vsfgGridCh;
    const int r = grid.Row(), c = grid.Col();
    if (channelLocked() || r <= 0 || c <= 0) return;
    grid.setEditing(editingOnDblClick(c));
    auto& row = tableRow(r);
    if (row[kRxColumn] == -1 || c == kRxColumn) return;
    // The click before this one opened the tone combo over the row with the tone it held:
    // committing that entry later would undo what this double click changes.
    if (gintCtdcsEditRow == r && tonePending()) {
      gintCtdcsEditRow = 0;
      gintCtdcsEditCol = 0;
      hideToneCombo();
    }
    row[0] = 1;
    auto& tone = tones(r);
    bool changed = false;
    if (c == kTxColumn) {
      // a channel without TX transmits on its RX frequency and tone
      if (row[kTxColumn] < 100) {
        row[kTxColumn] = row[kRxColumn];
        grid.setTextMatrix(r, kTxColumn, grid.TextMatrix(r, kRxColumn));
        grid.select(r, kTxColumn);
        grid.setCellForeColor(modChMem::FreColor(row[kTxColumn], grid));
        grid.setTextMatrix(r, kTxToneColumn, grid.TextMatrix(r, kRxToneColumn));
        tone[1] = grid.TextMatrix(r, kTxToneColumn);
        changed = true;
      }
    } else if (c == kRxToneColumn || c == kTxToneColumn) {
      // one tone copied onto the other, on a channel with TX
      if (row[kTxColumn] != -1) {
        const int from = c == kRxToneColumn ? kTxToneColumn : kRxToneColumn;
        grid.setTextMatrix(r, c, grid.TextMatrix(r, from));
        tone[static_cast<std::size_t>(c - kRxToneColumn)] = grid.TextMatrix(r, c);
        changed = true;
      }
    } else if (c == kChNameColumn) {
      // an unnamed channel gets its default name, straight into its name slot
      if (grid.TextMatrix(r, c).isEmpty()) {
        grid.setTextMatrix(r, c, QStringLiteral("CH") + platform::decimal::formatScaled(r, 0, 3));
        ChNameEdit(r);
        flashGridChanged(chNameAddress(r), kChNameSlot);
      }
    } else {
      // an option steps to its next value, the last one back to the first
      auto& value = row.at(static_cast<std::size_t>(c));
      if (value != -1) {
        const auto& items = gstrChColItem.at(static_cast<std::size_t>(c));
        const auto count = modMain::TextToLong(items[1]);
        if (!count) throw platform::RuntimeError(QStringLiteral("column %1 has no option count").arg(c));
        // (the layout holds the texts of at most kChColItems - 3 values)
        const std::int32_t n = std::clamp<std::int32_t>(*count, 1, kChColItems - 3);
        value = value >= n - 1 ? 0 : value + 1;
        grid.setTextMatrix(r, c, items.at(static_cast<std::size_t>(value + 3)));
        changed = true;
      }
    }
    // like every other edit, the change goes into the image at once
    if (changed) {
      modChMem::ChInfoToIicDat();
      flashGridChanged(chRecordAddress(r), kChRecordSize);
    }
  });
}

void frmChMem::showToneCombo(int row, int col) {
  // over the cell, no taller than its row, with the channel's tone
  cboGridChCtdcs->setGeometry(vsfgGridCh->EditorRect(row, col, cboGridChCtdcs->minimumSizeHint().width()));
  setToneText(tones(row)[static_cast<std::size_t>(col - kRxToneColumn)]);
  cboGridChCtdcs->show();
  cboGridChCtdcs->raise();
  gintCtdcsEditRow = static_cast<std::int16_t>(row);
  gintCtdcsEditCol = static_cast<std::int16_t>(col);
  // The keyboard goes to the combo, so a tone can be typed at once; what is typed replaces
  // the tone shown.
  cboGridChCtdcs->setFocus(Qt::MouseFocusReason);
  cboGridChCtdcs->lineEdit()->selectAll();
}

void frmChMem::setToneText(const QString& text) {
  // the list stands on the tone when it is one of its entries
  cboGridChCtdcs->setCurrentIndex(cboGridChCtdcs->findText(text));
  cboGridChCtdcs->setEditText(text);
}

void frmChMem::setToneComboBack(const QColor& color) {
  QPalette pal = cboGridChCtdcs->palette();
  pal.setColor(QPalette::Base, color);
  pal.setColor(QPalette::Button, color);
  cboGridChCtdcs->setPalette(pal);
}

void frmChMem::cboGridChCtdcs_GotFocus() {
  modShowErr::Trap(loc("cboGridChCtdcs_GotFocus"), [this] {
    platform::FlexGrid& grid = *vsfgGridCh;
    const int r = grid.Row(), c = grid.Col();
    if (c == kRxToneColumn) setToneText(tones(r)[0]);
    if (c == kTxToneColumn) setToneText(tones(r)[1]);
    if (c == kRxToneColumn || c == kTxToneColumn) cboGridChCtdcs->lineEdit()->selectAll();
    const int lastCol = grid.Cols() - 1;
    grid.setRangeBackColor(1, 1, gintChCnt, lastCol, QColor());
    setToneComboBack(Qt::black);
    grid.setBackColorSel(kSelection);
    if (r <= 0) return;
    grid.setRangeBackColor(r, 1, r, lastCol, kRowHighlight);
    setToneComboBack(kRowHighlight);
    grid.setBackColorSel(kSelection);
  });
}

void frmChMem::cboGridChCtdcs_LostFocus() {
  if (!tonePending()) return;
  modShowErr::Trap(loc("cboGridChCtdcs_LostFocus"), [this] {
    platform::FlexGrid& grid = *vsfgGridCh;
    const int row = gintCtdcsEditRow, col = gintCtdcsEditCol;
    auto& tone = tones(row);
    const std::optional<QString> accepted = acceptedTone(cboGridChCtdcs->currentText());
    const QString rxBefore = tone[0];
    if (accepted) cboGridChCtdcs->setEditText(*accepted);
    tone[static_cast<std::size_t>(col - kRxToneColumn)] = accepted.value_or(gstrCtdcsNone);
    grid.setTextMatrix(row, col, tone[static_cast<std::size_t>(col - kRxToneColumn)]);
    // A new RX tone is taken for TX too; an RX tone left as it was leaves a TX tone of its own.
    if (col == kRxToneColumn && tone[0] != rxBefore) {
      tone[1] = tone[0];
      grid.setTextMatrix(row, kTxToneColumn, grid.TextMatrix(row, kRxToneColumn));
    }
    if (grid.TextMatrix(row, kRxColumn).isEmpty()) {
      auto& table = tableRow(row);
      for (int k = 1; k <= gintChColCnt; ++k) {
        table.at(static_cast<std::size_t>(k)) = -1;
        emptyCell(row, k);
      }
      tone[0].clear();
      tone[1].clear();
      grid.select(row, gintChColCnt);
    } else if (grid.TextMatrix(row, kTxColumn).isEmpty()) {
      tableRow(row)[kTxColumn] = -1;
      emptyCell(row, kTxColumn);
      emptyCell(row, kTxToneColumn);
      tone[1].clear();
      grid.select(row, kTxToneColumn);
    }
    // The entry is in: nothing is pending any more, so the focus that hiding the combo moves
    // away, a Tab's next cell or a later command commits it no second time.
    gintCtdcsEditRow = 0;
    gintCtdcsEditCol = 0;
    hideToneCombo();
    modChMem::ChInfoToIicDat();
    flashGridChanged(chRecordAddress(row), kChRecordSize);
  });
}
