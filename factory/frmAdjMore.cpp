/*
 * Builds the RF-chip parameter page from the design tables: tabs, frames and plain containers,
 * each with its own grid, then the controls placed in them. Every list, check box and scroll bar
 * stores its value into the image gbytIicDat through Store. LoadFromImage goes the other way,
 * showing the image in those controls while gintAdjMoreLoading is -1 so that Store stays silent.
 * Every change to the image runs through changeImage, which compares the image before and after
 * and refreshes the Flash grid over the changed span. The menu grid maps its rows onto the item
 * names in gstrMenuItem.
 */
#include "factory/frmAdjMore.h"

#include "core/image.h"
#include "core/modGridFlash.h"
#include "core/modShowErr.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/placement.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

// The value is -1 while LoadFromImage fills the controls, and Store then writes nothing. Any other
// value lets Store write.
std::int16_t gintAdjMoreLoading = 0;
// Entry 0 is the text for "no item", and entries 1..gintMenuItemCnt are the item names. A stored
// menu index i is shown as entry i + 1, so 256 entries hold at most 255 items.
std::array<QString, 256> gstrMenuItem;
// A count of zero means there is no item list: the grid then shows raw numbers and refuses edits.
std::int16_t gintMenuItemCnt = 0;

using namespace adjmorepage;

namespace {

// The menu items defined (at most 255 fit the list).
int menuItemCount() { return std::clamp<int>(gintMenuItemCnt, 0, 255); }

// Tells the Flash grid about the bytes that differ from before.
void refreshChanged(const IicImage& before) {
  // For example, if only bytes 10 and 40 differ, the grid is refreshed over 10..40, including the
  // unchanged bytes in between. When nothing differs, the grid is not touched.
  int first = -1, last = -1;
  for (int a = 0; a < kImageSize; ++a) {
    if (before[static_cast<std::size_t>(a)] == gbytIicDat[static_cast<std::size_t>(a)]) continue;
    if (first < 0) first = a;
    last = a;
  }
  if (first >= 0) modGridFlash::IicDatToFlashGrid(first, last);
}

// Runs change on the image, then refreshes the Flash grid over what it changed (also when it
// failed half-way: a failed write has changed nothing, a completed one stays).
template <class Change>
void changeImage(const QString& location, Change&& change) {
  // This copies the whole image before the change is made.
  const auto before = std::make_unique<IicImage>(gbytIicDat);
  modShowErr::Trap(location, std::forward<Change>(change));
  refreshChanged(*before);
}

// This gives names such as "frmAdjMore->LoadFromImage".
QString location(const QString& handler) { return QStringLiteral("frmAdjMore->") + handler; }

}  // namespace

// The page is a top-level window with no parent widget.
frmAdjMore::frmAdjMore() : QWidget(nullptr, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);  // closing unloads it; the next use makes it afresh
  setObjectName(QStringLiteral("frmAdjMore"));
  setWindowTitle(QStringLiteral("参数调节"));
  build();
}

// A container's parent must come earlier in Containers(), and a control's container must exist,
// because each one looks up its grid by name.
void frmAdjMore::build() {
  auto* outer = new QVBoxLayout(this);
  auto* sstabAdjMore = new QTabWidget(this);
  sstabAdjMore->setObjectName(QStringLiteral("sstabAdjMore"));
  outer->addWidget(sstabAdjMore);

  QHash<QString, QGridLayout*> grids;
  for (const ContainerRow& c : Containers()) {
    QWidget* box = nullptr;
    // Tabs go into the tab widget. Frames and plain containers take their place and span in their
    // parent's grid.
    if (c.box == Box::Tab) {
      box = new QWidget;
      sstabAdjMore->addTab(box, c.caption);
    } else {
      QGridLayout* parent = grids.value(c.parent);
      box = c.box == Box::Frame ? new QGroupBox(c.caption) : new QWidget;
      parent->addWidget(box, c.row, c.col, c.rowSpan, c.colSpan, Qt::AlignTop);
      // a frame behind an access code keeps its place while hidden, so showing it moves nothing
      QSizePolicy policy = box->sizePolicy();
      policy.setRetainSizeWhenHidden(true);
      box->setSizePolicy(policy);
      box->setVisible(c.visible);
    }
    box->setObjectName(c.name);
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    // Frames get small margins and plain containers none. Tabs keep the layout's default margins.
    if (c.box == Box::Frame)
      grid->setContentsMargins(6, 2, 6, 4);
    else if (c.box == Box::Plain)
      grid->setContentsMargins(0, 0, 0, 0);
    grids.insert(c.name, grid);
  }

  for (const ControlRow& row : Controls()) {
    QGridLayout* grid = grids.value(row.container);
    QWidget* parent = grid->parentWidget();
    // Labels are placed only: they get no name and are never stored or shown.
    if (row.kind == Kind::Label) {
      grid->addWidget(new QLabel(row.caption, parent), row.row, row.col,
                      row.place == Caption::Above ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
      continue;
    }
    QWidget* w = makeControl(row, parent);
    w->setObjectName(row.name);
    if (!row.tip.isEmpty()) w->setToolTip(row.tip);
    grid->addWidget(w, row.row, row.col, 1, row.colSpan);
    // A Left caption takes column col - 1 and an Above caption takes row row - 1, so the table
    // must leave that cell free. For example, a list at row 2, column 3 gets its label at row 2,
    // column 2.
    if (row.place == Caption::Left || row.place == Caption::Above) {
      auto* label = new QLabel(row.caption, parent);
      label->setBuddy(w);
      if (row.place == Caption::Left)
        grid->addWidget(label, row.row, row.col - 1, Qt::AlignRight | Qt::AlignVCenter);
      else
        grid->addWidget(label, row.row - 1, row.col, Qt::AlignCenter);
    }
    Control control{&row, w};
    // Each scroll bar gets a disabled text box at column col + 1, named by TextBoxName, and about
    // four digits wide.
    if (row.kind == Kind::Scroll) {
      control.text = new QLineEdit(parent);
      control.text->setObjectName(TextBoxName(row.name));
      control.text->setAlignment(Qt::AlignCenter);
      control.text->setEnabled(false);  // shows the scroll bar's value only
      control.text->setFixedWidth(control.text->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
      grid->addWidget(control.text, row.row, row.col + 1);
    }
    // Hidden controls are still wired and stored, so LoadFromImage shows values in them too.
    w->setVisible(row.visible);
    // Only lists, check boxes and scroll bars go into controls_. Buttons and the grid are wired in
    // makeControl. The connections copy the row/widget pair, so later growth of controls_ moves
    // nothing they use.
    if (row.kind == Kind::Combo || row.kind == Kind::Check || row.kind == Kind::Scroll) {
      controls_.push_back(control);
      connectControl(controls_.back());
    }
  }

  // Keep each container's controls at their own size, up and to the left.
  for (QGridLayout* grid : std::as_const(grids)) {
    // The stretch sits in the column and row after the last used ones.
    grid->setColumnStretch(grid->columnCount(), 1);
    grid->setRowStretch(grid->rowCount(), 1);
  }
}

QWidget* frmAdjMore::makeControl(const ControlRow& row, QWidget* parent) {
  switch (row.kind) {
    case Kind::Combo: {
      auto* combo = new platform::ComboBox(parent);
      // The list starts with its design entries and nothing chosen. Value then gives -1, so Store
      // writes nothing until the user picks an entry.
      for (int p = 0; p < DesignCount(row); ++p) combo->AddItem(EntryText(row.list, p));
      combo->setCurrentIndex(-1);
      combo->setMaxVisibleItems(16);
      combo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
      return combo;
    }
    case Kind::Check: return new QCheckBox(row.caption, parent);
    case Kind::Scroll: {
      auto* bar = new QScrollBar(Qt::Horizontal, parent);
      // The bar's range is 0 to the largest value the field holds.
      bar->setRange(0, adjmore::Max(row.field));
      bar->setFocusPolicy(Qt::StrongFocus);  // the arrow keys move it,
      bar->setInvertedControls(false);       // the right arrow up as on the bar itself
      bar->setMinimumWidth(110);
      return bar;
    }
    case Kind::Button: {
      auto* button = new QPushButton(row.caption, parent);
      connect(button, &QPushButton::clicked, this, [this, &row] { ButtonClick(row); });
      return button;
    }
    case Kind::Grid: {
      // The grid has a header row plus menu rows 1..4, with the item names in column 1 and row
      // numbers in column 0. The grid row also sets vsfgGridMenu, which the menu handlers and
      // ShowMenuRows use.
      vsfgGridMenu = new platform::FlexGrid(parent);
      vsfgGridMenu->setRows(5);
      vsfgGridMenu->setCols(10);
      for (int c = 1; c < vsfgGridMenu->Cols(); ++c) vsfgGridMenu->setTextMatrix(0, c, QString());
      vsfgGridMenu->setTextMatrix(0, 1, QStringLiteral("菜单项"));
      for (int r = 1; r < vsfgGridMenu->Rows(); ++r) vsfgGridMenu->setTextMatrix(r, 0, QString::number(r));
      vsfgGridMenu->setColWidth(0, 450);
      vsfgGridMenu->setColWidth(1, 2400);
      for (int c = 2; c < vsfgGridMenu->Cols(); ++c) vsfgGridMenu->setColWidth(c, 900);
      vsfgGridMenu->setEditing(platform::FlexGrid::Editing::KeysAndMouse);
      // the whole grid in view, without scroll bars
      vsfgGridMenu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      vsfgGridMenu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      // The fixed size is the header plus the frame plus every column width and row height, so the
      // whole grid fits without scrolling.
      int width = vsfgGridMenu->verticalHeader()->width() + 2 * vsfgGridMenu->frameWidth();
      for (int c = 0; c < vsfgGridMenu->columnCount(); ++c) width += vsfgGridMenu->columnWidth(c);
      int height = vsfgGridMenu->horizontalHeader()->sizeHint().height() + 2 * vsfgGridMenu->frameWidth();
      for (int r = 0; r < vsfgGridMenu->rowCount(); ++r) height += vsfgGridMenu->rowHeight(r);
      vsfgGridMenu->setFixedSize(width, height);
      connect(vsfgGridMenu, &platform::FlexGrid::BeforeEdit, this,
              [this](int r, int c, bool& cancel) { vsfgGridMenu_BeforeEdit(r, c, cancel); });
      connect(vsfgGridMenu, &platform::FlexGrid::AfterEdit, this,
              [this](int r, int c) { vsfgGridMenu_AfterEdit(r, c); });
      return vsfgGridMenu;
    }
    // Labels never reach this point, because build places them itself. This fallback returns an
    // empty widget.
    case Kind::Label: break;
  }
  return new QWidget(parent);
}

void frmAdjMore::connectControl(const Control& control) {
  // The handlers also run when code sets a value, as the design's click and change events do.
  if (auto* combo = qobject_cast<platform::ComboBox*>(control.widget)) {
    connect(combo, &platform::ComboBox::Click, this, [this, control] { Store(control); });
  } else if (auto* box = qobject_cast<QCheckBox*>(control.widget)) {
    connect(box, &QCheckBox::toggled, this, [this, control] { Store(control); });
  } else if (auto* bar = qobject_cast<QScrollBar*>(control.widget)) {
    // The text box is updated before the store, so it follows the bar even while loading mutes
    // Store.
    connect(bar, &QScrollBar::valueChanged, this, [this, control](int v) {
      control.text->setText(QString::number(v));
      Store(control);
    });
  }
}

// The result is the list index (-1 when nothing is chosen), 0 or 1 for a check box, or the bar's
// position. Any other widget gives -1.
int frmAdjMore::Value(const Control& control) const {
  if (auto* combo = qobject_cast<platform::ComboBox*>(control.widget)) return combo->ListIndex();
  if (auto* box = qobject_cast<QCheckBox*>(control.widget)) return box->isChecked() ? 1 : 0;
  if (auto* bar = qobject_cast<QScrollBar*>(control.widget)) return bar->value();
  return -1;
}

void frmAdjMore::Store(const Control& control) {
  if (gintAdjMoreLoading == -1) return;
  const int value = Value(control);
  if (value < 0) return;  // no entry chosen
  const ControlRow& row = *control.row;
  changeImage(location(HandlerName(row)), [&] {
    switch (row.rule) {
      case Rule::Field:
        adjmore::Write(gbytIicDat, row.field, value);
        return;
      // The five counts share one register. A row's slot is its field shift / 3, so shifts 0, 3,
      // 6, 9 and 12 fill slots 0..4. If any of the five lists has nothing chosen, nothing is
      // written.
      case Rule::Reg5A: {
        // all five counts from their combos, and only when each has an entry
        std::array<int, 5> counts{};
        for (const Control& c : controls_) {
          if (c.row->rule != Rule::Reg5A) continue;
          const int count = Value(c);
          if (count < 0) return;
          counts.at(static_cast<std::size_t>(c.row->field.shift / 3)) = count;
        }
        adjmore::WriteReg5A(gbytIicDat, counts);
        return;
      }
      // Other rules store nothing from a control.
      default: return;
    }
  });
}

void frmAdjMore::ButtonClick(const ControlRow& row) {
  const QString where = location(row.name + QStringLiteral("_Click"));
  switch (row.rule) {
    // The defaults go into the image only: the frame's controls keep what they show until
    // the page is loaded again.
    case Rule::Reg34Default:
      changeImage(where, [] { adjmore::SetReg34Default(gbytIicDat); });
      return;
    case Rule::Reg65Default:
      changeImage(where, [] { adjmore::SetReg65Defaults(gbytIicDat); });
      return;
    // Every gate row of this button asks for its code. Its frames are shown when the code is
    // accepted and hidden when it is refused.
    case Rule::Gate:
      modShowErr::Trap(where, [&] {
        for (const GateRow& gate : Gates()) {
          if (gate.button != row.name) continue;
          const bool open = accessgate::Ask(gate.gate, this);
          for (const QString& frame : gate.frames) find(frame)->setVisible(open);
        }
      });
      return;
    default: return;
  }
}

void frmAdjMore::Show(const Control& control, int value) {
  const ControlRow& row = *control.row;
  if (auto* combo = qobject_cast<platform::ComboBox*>(control.widget)) {
    // The entries are rebuilt only when their count must change. For example, with 8 design
    // entries and a stored 11 that fits, the list grows to 12 entries with index 11 chosen. A
    // later 3 shrinks it back to 8. A value beyond the field's maximum leaves the design entries
    // with nothing chosen.
    const bool fits = value >= 0 && value <= adjmore::Max(row.field);
    // A stored value beyond the design entries (a power step of 8..15) gets entries of its own.
    const int needed = std::max(DesignCount(row), fits ? value + 1 : 0);
    if (combo->ListCount() != needed) {
      combo->Clear();
      for (int p = 0; p < needed; ++p) combo->AddItem(EntryText(row.list, p));
    }
    combo->setListIndex(fits ? value : -1);
  } else if (auto* box = qobject_cast<QCheckBox*>(control.widget)) {
    box->setChecked(value != 0);
  } else if (auto* bar = qobject_cast<QScrollBar*>(control.widget)) {
    bar->setValue(value);
    // The bar clamps the value to its range, and the text shows the clamped value. It is set here
    // because valueChanged does not fire when the position is unchanged.
    control.text->setText(QString::number(bar->value()));
  }
}

// A nested load saves -1 as the outer flag, so the handlers stay muted until the outermost load
// ends. The image changes that RepairForDisplay and ShowMenuRows make reach the Flash grid through
// changeImage.
void frmAdjMore::LoadFromImage() {
  const std::int16_t outer = gintAdjMoreLoading;
  gintAdjMoreLoading = -1;
  // the handlers come back however the load ends
  struct Unmute {
    std::int16_t flag;
    // The destructor restores the flag even when the load throws.
    ~Unmute() { gintAdjMoreLoading = flag; }
  } restore{outer};
  changeImage(location(QStringLiteral("LoadFromImage")), [this] {
    adjmore::RepairForDisplay(gbytIicDat);
    for (const Control& c : controls_) Show(c, adjmore::Read(gbytIicDat, c.row->field));
    ShowMenuRows();
  });
}

// For example, with 3 items, a stored 2 shows gstrMenuItem[3]. A stored 3 or more shows entry 0
// and writes kNoMenuItem into the image.
void frmAdjMore::ShowMenuRows() {
  const int items = menuItemCount();
  for (int r = 1; r < vsfgGridMenu->Rows(); ++r) {
    const adjmore::Field field = adjmore::MenuRow(r);
    const int index = adjmore::Read(gbytIicDat, field);
    if (items == 0) {
      // no item list: the radio's menu stays as it is, shown by number
      vsfgGridMenu->setTextMatrix(r, 1, QString::number(index));
    } else if (index >= items) {
      vsfgGridMenu->setTextMatrix(r, 1, gstrMenuItem[0]);
      adjmore::Write(gbytIicDat, field, adjmore::kNoMenuItem);
    } else {
      vsfgGridMenu->setTextMatrix(r, 1, gstrMenuItem.at(static_cast<std::size_t>(index) + 1));
    }
  }
}

void frmAdjMore::vsfgGridMenu_BeforeEdit(int /*row*/, int col, bool& cancel) {
  // Only the item column is edited, and only from a list of defined items.
  const int items = menuItemCount();
  if (items == 0 || col != 1) {
    cancel = true;
    return;
  }
  // The list is rebuilt on each edit from entries 0..items, so it follows any change to
  // gstrMenuItem.
  QStringList list;
  for (int p = 0; p <= items; ++p) list << gstrMenuItem.at(static_cast<std::size_t>(p));
  vsfgGridMenu->setColComboList(1, list.join(u'|'));
}

void frmAdjMore::vsfgGridMenu_AfterEdit(int row, int /*col*/) {
  if (menuItemCount() == 0) return;  // never a guess over the radio's menu
  const int position = vsfgGridMenu->ComboIndex();
  changeImage(location(QStringLiteral("vsfgGridMenu_AfterEdit")), [&] {
    adjmore::Write(gbytIicDat, adjmore::MenuRow(row), position <= 0 ? adjmore::kNoMenuItem : position - 1);
  });
}

bool frmAdjMore::OpenBehindGate(QWidget* owner) {
  // A refused code returns false and shows nothing. An accepted one brings the page from get() in
  // front of owner.
  if (!accessgate::Ask(accessgate::Gate::RfChipPage, owner)) return false;
  platform::showInFront(get(), owner);
  return true;
}
