// The option pages of the channel window, built from the option table: the frames of each
// page, every control of the table in its frame with its label and font, the controls the
// radio does not offer on the hidden panel; and the captions of all of them.
#include "core/program.h"
#include "editor/frmChMem.h"
#include "editor/optiontable.h"
#include "platform/units.h"
#include "platform/widgets/fonts.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <map>

namespace {

using options::Kind;
using options::Look;

// Every property is set, so nothing is taken over from the frame a control stands in.
QFont lookFont(Look look, const QFont& window) {
  const QString roman = QStringLiteral("Times New Roman");
  const QString simSun = QStringLiteral("宋体");
  auto make = [](const QString& design, qreal size, bool bold) {
    QFont f = platform::designFont(design, size);
    f.setBold(bold);
    return f;
  };
  switch (look) {
    case Look::Window:
      return window;
    case Look::Roman825:
      return make(roman, 8.25, false);
    case Look::Roman9:
      return make(roman, 9, false);
    case Look::Roman12:
      return make(roman, 12, false);
    case Look::SansBold825:
      return make(QStringLiteral("MS Sans Serif"), 8.25, true);
    case Look::FrameBold105:
      return make(simSun, 10.5, true);
    case Look::FrameBold9:
      return make(simSun, 9, true);
    case Look::RomanBold105:
      return make(roman, 10.5, true);
  }
  return window;
}

// Gives a control or caption the font of its look, unless it already has that font from the
// container it stands in (a font set on a list makes it build its drop-down part at once).
void applyLook(QWidget* w, const QFont& look) {
  if (w->font() != look) w->setFont(look);
}

// The look most controls and captions standing directly in the frame have, the lists counting
// most: the font their container takes, so that they need no font of their own.
Look commonLook(int frame) {
  std::map<Look, int> count;
  for (const options::Row& r : options::Rows()) {
    if (r.place.frame != frame) continue;
    const bool list = r.kind == Kind::Combo || r.kind == Kind::VoxLevel;
    count[r.look] += list ? 10 : 1;
    if (r.kind != Kind::Label && r.kind != Kind::Check && r.kind != Kind::Button && r.kind != Kind::Grid)
      ++count[r.labelLook];
  }
  Look most = Look::Window;
  int best = 0;
  for (const auto& [look, n] : count)
    if (n > best) {
      most = look;
      best = n;
    }
  return most;
}

// Keeps a button in the lower right corner of its frame, its top edge 45 twips above the
// frame's lower edge, so the frame cuts off all but a sliver of it.
class CornerKeeper : public QObject {
 public:
  CornerKeeper(QWidget* frame, QWidget* button) : QObject(frame), frame_(frame), button_(button) {
    button_->setFixedSize(platform::twipsSize(90, 180));
    frame_->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == frame_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
      button_->move(frame_->width() - platform::twipsToPixels(105),
                    frame_->height() - platform::twipsToPixels(45));
      button_->raise();
    }
    return false;
  }

 private:
  QWidget* frame_;
  QWidget* button_;
};

// A container of the pages with its grid: labels at the left of their controls in a form,
// above them when stacked. A frame holds its controls in a widget of their common font inside
// it.
struct Container {
  QWidget* widget = nullptr;  // where the controls stand
  QGridLayout* grid = nullptr;
  bool stacked = false;
  int nextLine = 0;           // the hidden panel places its controls one under the other
  QWidget* frame = nullptr;   // the frame itself (its corner)
};

}  // namespace

QFont frmChMem::windowFont() const {
  QFont f = font();
  f.setFamily(f.family());
  f.setPointSizeF(f.pointSizeF());
  f.setBold(f.bold());
  return f;
}

QWidget* frmChMem::makeOptionControl(const options::Row& row, const QFont& window, QWidget* parent,
                                      QLabel*& caption) {
  auto label = [&](QLabel*& slot) {
    slot = new QLabel(parent);
    applyLook(slot, lookFont(row.labelLook, window));
    return slot;
  };
  const std::size_t i = static_cast<std::size_t>(row.index);
  QWidget* control = nullptr;
  switch (row.kind) {
    case Kind::Label:
      control = label(lblPc.at(i));
      break;
    case Kind::Combo: {
      auto* box = new platform::ComboBox(parent);
      cboPc.at(i) = box;
      if (row.label != -1)
        caption = label(lblPc.at(row.label == options::kOwnLabel ? i : static_cast<std::size_t>(row.label)));
      connect(box, &platform::ComboBox::Click, this, [this, index = row.index] { cboPc_Click(index); });
      control = box;
      break;
    }
    case Kind::VoxLevel: {
      auto* box = new platform::ComboBox(parent);
      cboVoxCmpDat.at(i) = box;
      caption = label(lblVoxCmpLevel.at(i - 1));
      connect(box, &platform::ComboBox::Click, this, [this, index = row.index] { cboVoxCmpDat_Click(index); });
      control = box;
      break;
    }
    case Kind::Check: {
      auto* box = new QCheckBox(parent);
      chkPc.at(i) = box;
      connect(box, &QCheckBox::toggled, this, [this, index = row.index] { chkPc_Click(index); });
      control = box;
      break;
    }
    case Kind::Text:
    case Kind::AutoDial: {
      auto* box = new platform::TextBox(parent);
      box->setMaxLength(row.length);
      box->setMinimumWidth(QFontMetrics(lookFont(row.look, window)).horizontalAdvance(QLatin1Char('0')) * 17);
      if (row.secret) box->setMasked();
      if (row.kind == Kind::Text) {
        txtPc.at(i) = box;
        caption = label(lblPcTxt.at(i));
        connect(box, &platform::TextBox::Change, this, [this, index = row.index] { txtPc_Change(index); });
      } else {
        txtAutoMem.at(i) = box;
        caption = label(lblAutoMem.at(i));
        caption->setText(QString::number(row.index + 1));
        connect(box, &platform::TextBox::Change, this, [this, index = row.index] { txtAutoMem_Change(index); });
      }
      control = box;
      break;
    }
    case Kind::KeyList: {
      // a tick box before each item; a click or a move to another item chooses it
      auto* list = new QListWidget(parent);
      listSkKey.at(i) = list;
      caption = label(lblKeySk.at(i));
      caption->setAlignment(Qt::AlignCenter);
      connect(list, &QListWidget::currentRowChanged, this, [this, index = row.index] { listSkKey_Click(index); });
      connect(list, &QListWidget::itemChanged, this, [this, index = row.index] { listSkKey_Click(index); });
      control = list;
      break;
    }
    case Kind::Button: {
      auto* button = new QPushButton(parent);
      cmdPc.at(i) = button;
      connect(button, &QPushButton::clicked, this, [this, index = row.index] { cmdPc_Click(index); });
      control = button;
      break;
    }
    case Kind::Grid: {
      // The user edits the three list grids; each edit goes into the image at once. A grid is
      // made on its own and given its font before it joins its frame: the font of the heading
      // in its corner depends on that order.
      auto* grid = new platform::FlexGrid;
      grid->setEditable(true);
      if (row.index == 0) {
        vsfgGridRadio = grid;
        connect(grid, &platform::FlexGrid::AfterEdit, this,
                [this](int r, int col) { vsfgGridRadio_AfterEdit(r, col); });
      }
      if (row.index == 1) {
        vsfgGridPhoneBook = grid;
        connect(grid, &platform::FlexGrid::AfterEdit, this,
                [this](int r, int col) { vsfgGridPhoneBook_AfterEdit(r, col); });
      }
      if (row.index == 2) {
        vsfgGridTwoTone[0] = grid;
        connect(grid, &platform::FlexGrid::AfterEdit, this,
                [this](int r, int col) { vsfgGridTwoTone_AfterEdit(0, r, col); });
      }
      control = grid;
      break;
    }
  }
  if (row.kind == Kind::Grid)
    control->setFont(lookFont(row.look, window));
  else
    applyLook(control, lookFont(row.look, window));
  if (!row.tip.isEmpty()) control->setToolTip(row.tip);
  return control;
}

void frmChMem::buildOptionPages() {
  const QFont window = windowFont();
  std::map<int, Container> containers;

  // The hidden panel, and frame 0 of the model page (its buttons).
  {
    auto* panel = new QWidget(fraNoVisiable);
    auto* grid = new QGridLayout(panel);
    static_cast<QGridLayout*>(fraNoVisiable->layout())->addWidget(panel, 20, 0, 1, 3);
    containers[options::kHiddenPanel] = {panel, grid, false, 0, panel};
    containers[0] = {fraPc[0], static_cast<QGridLayout*>(fraPc[0]->layout()), false, 0, fraPc[0]};
  }

  // The frames, page by page: frames as wide as the page on top, the others in columns.
  std::map<int, QVBoxLayout*> pageTop;
  std::map<std::pair<int, int>, QVBoxLayout*> pageColumns;
  // A frame holding a list grid grows with the page; the others keep their height.
  auto holdsGrid = [](int frame) {
    for (const options::Row& r : options::Rows())
      if (r.kind == Kind::Grid && r.place.frame == frame) return true;
    return false;
  };
  for (int tab = 1; tab <= 4; ++tab) {
    auto* outer = new QVBoxLayout(fraSysSet[static_cast<std::size_t>(tab)]);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->setSpacing(4);
    pageTop[tab] = outer;
  }
  auto frameParentWidget = [&](const options::Frame& f) -> QWidget* {
    if (f.parent >= 0) return containers.at(f.parent).widget;
    if (f.tab < 0) return containers.at(options::kHiddenPanel).widget;
    return fraSysSet[static_cast<std::size_t>(f.tab)];
  };
  for (const options::Frame& f : options::Frames()) {
    QWidget* parent = frameParentWidget(f);
    QWidget* box = f.titled ? static_cast<QWidget*>(frame(f.id, parent)) : new QWidget(parent);
    box->setFont(lookFont(f.look, window));
    QWidget* inside = new QWidget(box);
    inside->setFont(lookFont(commonLook(f.id), window));
    auto* around = new QVBoxLayout(box);
    if (f.titled)
      around->setContentsMargins(6, 2, 6, 4);
    else
      around->setContentsMargins(0, 0, 0, 0);
    around->addWidget(inside);
    auto* grid = new QGridLayout(inside);
    grid->setVerticalSpacing(2);
    grid->setContentsMargins(0, 0, 0, 0);
    containers[f.id] = {inside, grid, f.stacked, 0, box};
    if (f.parent >= 0) {
      const Container& p = containers.at(f.parent);
      if (p.stacked)
        p.grid->addWidget(box, 2 * f.line, f.column, 2 * f.lines, f.columns);
      else
        p.grid->addWidget(box, f.line, 2 * f.column, f.lines, 2 * f.columns);
    } else if (f.tab < 0) {
      Container& h = containers.at(options::kHiddenPanel);
      h.grid->addWidget(box, h.nextLine++, 0, 1, 2);
    } else if (f.columns > 1) {
      pageTop.at(f.tab)->addWidget(box);
    } else {
      QVBoxLayout*& column = pageColumns[{f.tab, f.column}];
      if (!column) column = new QVBoxLayout;
      column->addWidget(box, holdsGrid(f.id) ? 1 : 0);
    }
  }
  for (int tab = 1; tab <= 4; ++tab) {
    auto* columns = new QHBoxLayout;
    for (auto& [key, column] : pageColumns) {
      if (key.first != tab) continue;
      bool grows = false;
      for (int k = 0; k < column->count(); ++k) grows = grows || column->stretch(k) > 0;
      if (!grows) column->addStretch(1);
      columns->addLayout(column);
    }
    columns->addStretch(1);
    pageTop.at(tab)->addLayout(columns, 1);
  }

  // The controls.
  for (const options::Row& row : options::Rows()) {
    Container& c = containers.at(row.place.frame);
    QLabel* caption = nullptr;
    const options::Place& p = row.place;
    const bool corner = row.place.frame != options::kHiddenPanel && p.column == options::kCornerColumn;
    QWidget* control = makeOptionControl(row, window, corner ? c.frame : c.widget, caption);
    if (row.place.frame == options::kHiddenPanel) {
      if (caption) c.grid->addWidget(caption, c.nextLine, 0);
      c.grid->addWidget(control, c.nextLine++, 1);
    } else if (corner) {
      new CornerKeeper(c.frame, control);
    } else if (c.stacked) {
      if (caption) c.grid->addWidget(caption, 2 * p.line, p.column);
      c.grid->addWidget(control, 2 * p.line + 1, p.column, 2 * p.lines - 1, 1);
    } else {
      const bool wide = row.kind == Kind::Check || row.kind == Kind::Grid;
      if (caption) {
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        c.grid->addWidget(caption, p.line, 2 * p.column);
      }
      if (wide)
        c.grid->addWidget(control, p.line, 2 * p.column, p.lines, 2);
      else
        c.grid->addWidget(control, p.line, 2 * p.column + 1, p.lines, 1,
                          row.kind == Kind::Combo || row.kind == Kind::Text ? Qt::AlignLeft : Qt::Alignment());
    }
  }

  // The design's own lists (the numbers 0..255), none of them chosen: the combos with the same
  // list show one list of texts.
  {
    std::map<QStringList, QStringListModel*> lists;
    for (const options::Row& row : options::Rows()) {
      if (!row.designList) continue;
      const QStringList items = options::ListItems(row);
      QStringListModel*& list = lists[items];
      if (!list) list = new QStringListModel(items, this);
      auto* box = row.kind == Kind::VoxLevel ? cboVoxCmpDat.at(static_cast<std::size_t>(row.index))
                                             : cboPc.at(static_cast<std::size_t>(row.index));
      const QSignalBlocker quiet(box);
      box->setModel(list);
      box->setCurrentIndex(-1);
    }
  }

  // Controls keep their natural width at the left of their frame.
  for (auto& [id, c] : containers)
    if (id != 0) c.grid->setColumnStretch(c.grid->columnCount(), 1);
}

void frmChMem::InitFace() {
  for (int k = 0; k < 5; ++k) sstabSetMode->setTabText(k, softFace(410 + k));
  lblBandFre[0]->setText(softFace(422));
  lblBandFre[1]->setText(softFace(423));
  lblModel->setText(softFace(371));
  lblFrequency->setText(softFace(372));
  for (std::size_t i = 0; i < lblVoxCmpLevel.size(); ++i)
    lblVoxCmpLevel[i]->setText(QString::number(i + 1) + softFace(430));
  for (std::size_t i = 0; i < lblKeySk.size(); ++i) lblKeySk[i]->setText(softFace(431 + static_cast<int>(i)));
  for (std::size_t i = 0; i < lblPc.size(); ++i) lblPc[i]->setText(softFace(450 + static_cast<int>(i)));
  for (std::size_t i = 0; i < chkPc.size(); ++i) chkPc[i]->setText(softFace(550 + static_cast<int>(i)));
  for (std::size_t i = 0; i < cmdPc.size(); ++i) cmdPc[i]->setText(softFace(620 + static_cast<int>(i)));
  for (std::size_t i = 0; i < lblPcTxt.size(); ++i) lblPcTxt[i]->setText(softFace(650 + static_cast<int>(i)));
  for (std::size_t i = 0; i < fraPc.size(); ++i) fraPc[i]->setTitle(softFace(680 + static_cast<int>(i)));
  chkAutoNextSn->setText(softFace(615));
  cmdImportSeq->setText(softFace(616));
}
