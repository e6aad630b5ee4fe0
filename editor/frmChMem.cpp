#include "editor/frmChMem.h"

#include "charset/chartexts.h"
#include "core/bands.h"
#include "core/chdisplay.h"
#include "core/chlayout.h"
#include "core/chtable.h"
#include "core/dtmf.h"
#include "core/image.h"
#include "core/modShowErr.h"
#include "core/optiongrids.h"
#include "core/program.h"
#include "core/template.h"
#include "core/textfields.h"
#include "core/tones.h"
#include "editor/frmCustomFre.h"
#include "editor/optiontable.h"
#include "link/linkevents.h"
#include "platform/color.h"
#include "platform/decimal.h"
#include "platform/errortrap.h"
#include "platform/units.h"
#include "platform/widgets/fonts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

QString loc(const char* procedure) { return QStringLiteral("frmChMem->") + QLatin1String(procedure); }

// An option page's scroll area. Until the page is first shown it asks for the most a scroll
// area asks for, 36 by 24 lines of its font, which the pages reach anyway: working out a page's
// own size measures every entry of every list on it, and the window always fills the main
// window, so nothing waits for that at the start.
class PageScrollArea : public QScrollArea {
 public:
  QSize sizeHint() const override {
    if (shown_) return QScrollArea::sizeHint();
    const int h = fontMetrics().height();
    return QSize(36 * h, 24 * h);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    if (!shown_) {
      shown_ = true;
      updateGeometry();
    }
    QScrollArea::showEvent(event);
  }

 private:
  bool shown_ = false;
};

}  // namespace

frmChMem::frmChMem() {
  // The design: 13005 x 9840 twips, the tab set on top.
  resize(platform::twipsSize(13005, 9840));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 4, 4, 4);
  sstabSetMode = new QTabWidget(this);
  sstabSetMode->setFont(platform::designFont(QStringLiteral("宋体"), 10.5));
  outer->addWidget(sstabSetMode);
  for (int k = 0; k < 5; ++k) {
    QWidget* page = fraSysSet[static_cast<std::size_t>(k)] = new QWidget;
    if (k > 0) {
      // an option page scrolls when the window is smaller than the page
      auto* scroll = new PageScrollArea;
      scroll->setFrameShape(QFrame::NoFrame);
      scroll->setWidgetResizable(true);
      scroll->setWidget(page);
      page = scroll;
    }
    sstabSetMode->addTab(page, QString());
  }
  buildModelPage();
  buildHiddenPanel();
  buildOptionPages();
  chmem::setView(this);
  // After a write of the read/write dialog to a radio: the next imported serial number, when
  // the list is shown, holds entries and the box asks for it.
  connect(&linkEvents(), &LinkEvents::userWriteDone, this, [this] {
    if (!cboImportSeq->isHidden() && cboImportSeq->ListCount() > 0 && chkAutoNextSn->isChecked())
      cmdSeqSwitch_Click(1);
  });
}

frmChMem::~frmChMem() {
  // an edit left open in a grid closes while Qt takes the window down: it changes nothing now
  platform::disconnectControls(*this);
  if (chmem::hasView() && &chmem::view() == this) chmem::setView(nullptr);
}

QGroupBox* frmChMem::frame(int index, QWidget* page) {
  auto* box = new QGroupBox(page);
  QFont f = platform::designFont(QStringLiteral("宋体"), 10.5);
  f.setBold(true);
  box->setFont(f);
  fraPc.at(static_cast<std::size_t>(index)) = box;
  return box;
}

void frmChMem::buildModelPage() {
  QWidget* page = fraSysSet[0];
  auto* layout = new QVBoxLayout(page);
  // Frame 0: model and band preset.
  QGroupBox* model = frame(0, page);
  model->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);  // as high as its rows need
  auto* grid = new QGridLayout(model);
  lblModel = new QLabel(model);
  lblFrequency = new QLabel(model);
  cboModel = new platform::ComboBox(model);
  cboFrequency = new platform::ComboBox(model);
  for (QWidget* w : {static_cast<QWidget*>(lblModel), static_cast<QWidget*>(lblFrequency),
                     static_cast<QWidget*>(cboModel), static_cast<QWidget*>(cboFrequency)})
    w->setFont(windowFont());
  lblModel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblFrequency->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  cboModel->setMinimumWidth(platform::twipsToPixels(2400));
  cboFrequency->setMinimumWidth(platform::twipsToPixels(2400));
  grid->addWidget(lblModel, 0, 0);
  grid->addWidget(cboModel, 0, 1);
  grid->addWidget(lblFrequency, 1, 0);
  grid->addWidget(cboFrequency, 1, 1);
  grid->setColumnStretch(2, 1);
  layout->addWidget(model);
  // Frame 1: the channel grid, under the two group buttons (never shown).
  QGroupBox* channels = frame(1, page);
  auto* inner = new QVBoxLayout(channels);
  auto* groups = new QHBoxLayout;
  for (int k = 0; k < 2; ++k) {
    auto* button = new QRadioButton(channels);
    button->setAutoExclusive(false);  // each is cleared again after its click
    button->setVisible(false);
    groups->addWidget(button);
    optFreBand[static_cast<std::size_t>(k)] = button;
    connect(button, &QRadioButton::toggled, this, [this, k](bool on) {
      if (on) optFreBand_Click(k);
    });
  }
  inner->addLayout(groups);
  vsfgGridCh = new platform::FlexGrid(channels);
  vsfgGridCh->setFont(font());
  inner->addWidget(vsfgGridCh);
  layout->addWidget(channels, 1);
  // The tone pick list floats over the grid's tone cells while a tone is edited.
  cboGridChCtdcs = new platform::ComboBox(vsfgGridCh->viewport());
  cboGridChCtdcs->setEditable(true);
  // what is typed stays as typed: no completion from the list, no new list entries
  cboGridChCtdcs->setCompleter(nullptr);
  cboGridChCtdcs->setInsertPolicy(QComboBox::NoInsert);
  cboGridChCtdcs->hide();
  connect(vsfgGridCh, &platform::FlexGrid::BeforeEdit, this,
          [this](int row, int col, bool& cancel) { vsfgGridCh_BeforeEdit(row, col, cancel); });
  connect(vsfgGridCh, &platform::FlexGrid::ValidateEdit, this,
          [this](int row, int col, const QString& text, bool& cancel) { vsfgGridCh_ValidateEdit(row, col, text, cancel); });
  connect(vsfgGridCh, &platform::FlexGrid::AfterEdit, this,
          [this](int row, int col) { vsfgGridCh_AfterEdit(row, col); });
  connect(vsfgGridCh, &platform::FlexGrid::KeyDown, this,
          [this](QKeyEvent& event, bool& handled) { vsfgGridCh_KeyDown(event, handled); });
  connect(vsfgGridCh, &platform::FlexGrid::Click, this, [this] { vsfgGridCh_Click(); });
  connect(vsfgGridCh, &platform::FlexGrid::DblClick, this, [this] { vsfgGridCh_DblClick(); });
  connect(vsfgGridCh, &platform::FlexGrid::AfterScroll, this, [this] { vsfgGridCh_AfterScroll(); });
  connect(cboGridChCtdcs, &platform::ComboBox::GotFocus, this, [this] { cboGridChCtdcs_GotFocus(); });
  connect(cboGridChCtdcs, &platform::ComboBox::LostFocus, this, [this] { cboGridChCtdcs_LostFocus(); });
  watchToneComboKeys();

  connect(cboModel, &platform::ComboBox::Click, this, [this] { cboModel_Click(); });
  connect(cboFrequency, &platform::ComboBox::Click, this, [this] { cboFrequency_Click(); });
}

void frmChMem::buildHiddenPanel() {
  // Never shown: the controls in it keep their handlers.
  SSTab1 = new QTabWidget(this);
  SSTab1->hide();
  fraNoVisiable = new QWidget;
  SSTab1->addTab(fraNoVisiable, QString());
  auto* grid = new QGridLayout(fraNoVisiable);
  const char* design[4] = {"136.00000", "174.00000", "400.00000", "470.00000"};
  for (int k = 0; k < 4; ++k) {
    auto* box = new platform::TextBox(fraNoVisiable);
    box->setMaxLength(9);
    box->setAlignment(Qt::AlignCenter);
    box->setText(QLatin1String(design[k]));
    // the grid takes its two frequency colours from these boxes at start-up
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, k < 2 ? QColor(0, 0, 255) : QColor(192, 64, 0));
    box->setPalette(pal);
    txtFreBand[static_cast<std::size_t>(k)] = box;
    grid->addWidget(box, k / 2, 1 + k % 2);
    connect(box, &platform::TextBox::Change, this, [this, k] { txtFreBand_Change(k); });
    connect(box, &platform::TextBox::LostFocus, this, [this, k] { txtFreBand_LostFocus(k); });
  }
  for (int k = 0; k < 2; ++k) {
    lblBandFre[static_cast<std::size_t>(k)] = new QLabel(fraNoVisiable);
    grid->addWidget(lblBandFre[static_cast<std::size_t>(k)], k, 0);
  }
  txtRdWrCode = new platform::TextBox(fraNoVisiable);
  txtRdWrCode->setMaxLength(6);
  txtRdWrCode->setMasked();
  chkNewRdWrCode = new QCheckBox(fraNoVisiable);
  txtNewRdWrCode = new platform::TextBox(fraNoVisiable);
  txtNewRdWrCode->setMaxLength(6);
  txtNewRdWrCode->setMasked();
  txtNewRdWrCode->setVisible(false);
  // The print button of the design prints nothing.
  cmdPrintChannel = new QPushButton(fraNoVisiable);
  grid->addWidget(cmdPrintChannel, 4, 0);
  grid->addWidget(txtRdWrCode, 5, 1);
  grid->addWidget(chkNewRdWrCode, 6, 0);
  grid->addWidget(txtNewRdWrCode, 6, 1);
  // The second two-tone grid is never set up or shown.
  QGroupBox* twoToneEncode = frame(18, fraNoVisiable);
  vsfgGridTwoTone[1] = new platform::FlexGrid(twoToneEncode);
  grid->addWidget(twoToneEncode, 7, 0, 1, 3);
  buildSerialImport(grid, 8);
  connect(txtRdWrCode, &platform::TextBox::Change, this, [this] { txtRdWrCode_Change(); });
  connect(txtNewRdWrCode, &platform::TextBox::Change, this, [this] { txtNewRdWrCode_Change(); });
  connect(chkNewRdWrCode, &QCheckBox::toggled, this, [this] { chkNewRdWrCode_Click(); });
}

void frmChMem::Form_Load() {
  modTwoTone::InitTwoToneGrid();
  modRadioCh::InitRadioChGrid();
  modPhoneBook::InitPhoneBookGrid();
  for (platform::FlexGrid* g : {vsfgGridTwoTone[0], vsfgGridRadio, vsfgGridPhoneBook}) g->fitWidthToColumns();
  InitFace();
  // (the group buttons are never shown; their captions as the design has them)
  optFreBand[0]->setText(softFace(420));
  optFreBand[1]->setText(softFace(421));
  SetOptList();
}

void frmChMem::InitChMem() {
  modChMem::ChInfoInitFace();
  modCtdcs::GenCtdcsList();
  modChMem::ReadChInfo();
  modChMem::SetChGrid();
  modChMem::InitChTable(-1, -1);
  glngChGridBackColor = platform::vbColorNumber(vsfgGridCh->BackColor());
  glngChGridSelColor = platform::vbColorNumber(vsfgGridCh->BackColorSel());
  ChInfoModel();
}

void frmChMem::ChInfoModel() {
  modShowErr::Trap(loc("ChInfoModel"), [this] {
    cboModel->Clear();
    cboModel->AddItem(softFace(356));
    cboModel->setListIndex(0);
    cboFrequency->Clear();
    for (const BandPreset& p : kBandPresets) cboFrequency->AddItem(QLatin1String(p.text));
    cboFrequency->AddItem(softFace(373));
    // The start-up's band, preset 12, fills the image for the first time, as choosing it
    // would, without a question: the list shows it, band 1 goes into the image, and the
    // template's refresh stores and shows the band once.
    showBand(kStartingBandPreset);
    const BandPreset& p = kBandPresets.at(kStartingBandPreset);
    modChMem::PutBand1(p.lowMHz * 100000, p.highMHz * 100000);
    loadTemplate();
  });
}

void frmChMem::cboModel_Click() {
  platform::runTrapped(
      [this] {
        if (cboModel->ListIndex() < 0 && cboModel->ListCount() > 0) cboModel->setListIndex(0);
        gbytIicDat.at(0xE710) = static_cast<std::uint8_t>(std::max(0, cboModel->ListIndex()));
      },
      [](const QString&) {});  // ends silently
}

void frmChMem::cboFrequency_Click() {
  if (gintFreRangeBusy == -1) return;
  modShowErr::Trap(loc("cboFrequency_Click"), [this] {
    const int entry = cboFrequency->ListIndex();
    std::int64_t low = 0, high = 0;
    if (entry == kCustomBandPreset) {
      // The custom band, as the dialog took it. Without a valid band the band, the channels
      // and the current file stay, and the list shows the band held.
      const std::optional<frmCustomFre::Limits> band = frmCustomFre::ShowModal(this);
      if (!band) {
        showHeldBand();
        return;
      }
      low = band->low;
      high = band->high;
    } else {
      const BandPreset& p = kBandPresets.at(static_cast<std::size_t>(entry));
      low = std::int64_t{p.lowMHz} * 100000;
      high = std::int64_t{p.highMHz} * 100000;
    }
    // The template replaces the channels and options: asked first, as New asks. No keeps the
    // band, the image and the current file, and the list shows the band held again.
    if (!askBeforeReplacing()) {
      showHeldBand();
      return;
    }
    txtFreBand[0]->setText(QStringLiteral("69"));
    txtFreBand[1]->setText(QStringLiteral("70"));
    txtFreBand[2]->setText(QString::number(low / 100000));
    txtFreBand[3]->setText(QString::number(high / 100000));
    modChMem::FreBandSol(2);
    modChMem::FreBandSol(3);
    loadTemplate();
  });
}

void frmChMem::loadTemplate() {
  // The image now holds the template, as after New: a save must not go to the file the
  // channels came from. (A template that cannot be read is reported and leaves the data.)
  if (modTemplate::NewFileSol()) {
    gstrDatFile = gstrUntitledFile;
    emit DataFileChanged();
  }
}

void frmChMem::showBand(int preset) {
  gintFreRangeBusy = -1;
  cboFrequency->setListIndex(preset);
  gintFreRangeBusy = 0;
}

void frmChMem::showHeldBand() { showBand(modChMem::PresetOfBand(txtFreBand[2]->Text(), txtFreBand[3]->Text())); }

void frmChMem::optFreBand_Click(int index) {
  platform::FlexGrid& grid = *vsfgGridCh;
  if (index == 1) {
    // group B's first channel at the top
    grid.ShowRow(200);
    grid.ShowRow(129);
  } else {
    grid.ShowRow(1);
  }
  optFreBand.at(static_cast<std::size_t>(index))->setChecked(false);
}

void frmChMem::txtFreBand_Change(int index) {
  modShowErr::Trap(loc("txtFreBand_Change"), [this, index] {
    platform::TextBox* box = txtFreBand.at(static_cast<std::size_t>(index));
    if (!platform::decimal::isNumber(box->Text()))
      box->setText(kBandFallback.at(static_cast<std::size_t>(index)));
  });
}

void frmChMem::txtFreBand_LostFocus(int index) {
  modShowErr::Trap(loc("txtFreBand_LostFocus"), [index] {
    modChMem::FreBandSol(index);
    modChMem::SoftDisplay();
  });
}

void frmChMem::closeEvent(QCloseEvent* event) {
  event->ignore();
  modShowErr::Trap(loc("Form_QueryUnload:"), [event] {
    if (gintSoftExit == 1) event->accept();
  });
}

bool frmChMem::event(QEvent* event) {
  if (event->type() == QEvent::ParentChange)
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
      connect(frame, &QMdiSubWindow::windowStateChanged, this, &frmChMem::Form_Resize, Qt::UniqueConnection);
  return QWidget::event(event);
}

void frmChMem::Form_Resize() {
  modShowErr::Trap(loc("Form_Resize:"), [this] {
    // in the main window the window is always maximised: neither restored nor minimised
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    const auto maximised = [frame] {
      return (frame->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) == Qt::WindowMaximized;
    };
    if (frame && !maximised())
      QMetaObject::invokeMethod(
          frame, [frame, maximised] { if (!maximised()) frame->showMaximized(); }, Qt::QueuedConnection);
  });
}

namespace {

bool blank(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
}

// Six codes of a password into bytes (low byte first), or all of them 0xFF when it is blank.
void storePassword(const QString& text, std::uint8_t* bytes, int blankCount) {
  if (blank(text)) {
    std::fill(bytes, bytes + blankCount, 0xFF);
    return;
  }
  const auto codes = modChMem::CharTableCodes(text, 6);
  for (std::size_t i = 0; i < 6; ++i) {
    bytes[2 * i] = static_cast<std::uint8_t>(codes[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<std::uint8_t>(codes[i] >> 8);
  }
}

}  // namespace

void frmChMem::txtRdWrCode_Change() {
  // Loading only shows the password: the image keeps the radio's bytes until the box is edited,
  // so one image always loads the same way.
  if (gintOptLoading == -1) return;
  modShowErr::Trap(loc("txtRdWrCode_Change"), [this] {
    storePassword(txtRdWrCode->Text(), &gbytIicDat.at(kRdWrCodeAddress), 14);
    modChMem::ShowRdWrCode();
  });
}

void frmChMem::txtNewRdWrCode_Change() {
  modShowErr::Trap(loc("txtNewRdWrCode_Change"), [this] {
    storePassword(txtNewRdWrCode->Text(), gbytNewRdWrCode.data(), 16);
    modChMem::ShowNewRdWrCode();
  });
}

void frmChMem::chkNewRdWrCode_Click() { txtNewRdWrCode->setVisible(chkNewRdWrCode->isChecked()); }

void frmChMem::vsfgGridPhoneBook_AfterEdit(int row, int col) {
  if (gintOptLoading == -1) return;
  platform::runQuietly([this, row, col] {
    platform::FlexGrid& grid = *vsfgGridPhoneBook;
    const QString typed = grid.TextMatrix(row, col) + QString(17, u' ');
    if (col == 1) {
      const QString text = modChMem::DelInvalidChar(typed, 0).trimmed();
      grid.setTextMatrix(row, col, text);
      modChMem::TextToAscii(text);
      for (int i = 0; i < 16; ++i)
        gbytIicDat.at(static_cast<std::size_t>(kPhoneBookCallId + 16 * (row - 1) + i)) =
            static_cast<std::uint8_t>(gintDtmfCode[static_cast<std::size_t>(i)]);
      modChMem::PhoneBookCallIdShow(row);
    } else if (col == 2) {
      // an emptied name is no name (five 0xFF), as an empty channel name
      modChMem::PhoneBookCharToSave(blank(typed) ? QString() : typed, 5);
      // codes 5 and 6 are never filled by the encoder: those two bytes become 0
      for (int i = 0; i < 7; ++i)
        gbytIicDat.at(static_cast<std::size_t>(kPhoneBookName + 8 * (row - 1) + i)) =
            static_cast<std::uint8_t>(gintPhoneBookNameCode[static_cast<std::size_t>(i)]);
      modChMem::PhoneBookNameShow(row);
    }
  });
}

platform::TextControl& frmChMem::FreBand(int index) {
  return *txtFreBand.at(static_cast<std::size_t>(index));
}

platform::Grid& frmChMem::GridTwoTone(int index) {
  return *vsfgGridTwoTone.at(static_cast<std::size_t>(index));
}
platform::Grid& frmChMem::GridRadio() { return *vsfgGridRadio; }
platform::Grid& frmChMem::GridPhoneBook() { return *vsfgGridPhoneBook; }
platform::TextControl& frmChMem::Pc(int index) { return *txtPc.at(static_cast<std::size_t>(index)); }
platform::TextControl& frmChMem::RdWrCode() { return *txtRdWrCode; }
platform::TextControl& frmChMem::NewRdWrCode() { return *txtNewRdWrCode; }
