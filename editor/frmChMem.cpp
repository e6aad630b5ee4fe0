#include "editor/frmChMem.h"

#include "core/bands.h"
#include "core/chdisplay.h"
#include "core/chlayout.h"
#include "core/chtable.h"
#include "core/image.h"
#include "core/modShowErr.h"
#include "core/program.h"
#include "core/tones.h"
#include "platform/color.h"
#include "platform/decimal.h"
#include "platform/errortrap.h"
#include "platform/fonts.h"
#include "platform/units.h"
#include "shell/mdifrmMain.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString loc(const char* procedure) { return QStringLiteral("frmChMem->") + QLatin1String(procedure); }

platform::RuntimeError notBuilt(const char* control) {
  return platform::RuntimeError(QStringLiteral("frmChMem has no control ") + QLatin1String(control));
}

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
    fraSysSet[static_cast<std::size_t>(k)] = new QWidget;
    sstabSetMode->addTab(fraSysSet[static_cast<std::size_t>(k)], QString());
  }
  buildModelPage();
  buildHiddenPanel();
  chmem::setView(this);
}

frmChMem::~frmChMem() {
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
  model->setFixedHeight(platform::twipsToPixels(1275));
  auto* grid = new QGridLayout(model);
  lblModel = new QLabel(model);
  lblFrequency = new QLabel(model);
  cboModel = new platform::ComboBox(model);
  cboFrequency = new platform::ComboBox(model);
  for (QWidget* w : {static_cast<QWidget*>(lblModel), static_cast<QWidget*>(lblFrequency),
                     static_cast<QWidget*>(cboModel), static_cast<QWidget*>(cboFrequency)})
    w->setFont(font());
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
  // Frame 1: the channel grid.
  QGroupBox* channels = frame(1, page);
  auto* inner = new QVBoxLayout(channels);
  vsfgGridCh = new platform::FlexGrid(channels);
  vsfgGridCh->setFont(font());
  inner->addWidget(vsfgGridCh);
  layout->addWidget(channels, 1);
  // The tone pick list floats over the grid's tone cells while a tone is edited.
  cboGridChCtdcs = new platform::ComboBox(vsfgGridCh->viewport());
  cboGridChCtdcs->setEditable(true);
  cboGridChCtdcs->hide();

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
}

void frmChMem::Form_Load() { InitFace(); }

void frmChMem::InitFace() {
  for (int k = 0; k < 5; ++k) sstabSetMode->setTabText(k, softFace(410 + k));
  for (std::size_t i = 0; i < fraPc.size(); ++i)
    if (fraPc[i]) fraPc[i]->setTitle(softFace(680 + static_cast<int>(i)));
  lblBandFre[0]->setText(softFace(422));
  lblBandFre[1]->setText(softFace(423));
  lblModel->setText(softFace(371));
  lblFrequency->setText(softFace(372));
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
    cboFrequency->setListIndex(12);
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
      // The custom band: the limits held in boxes 2 and 3.
      low = platform::decimal::parseScaled(txtFreBand[2]->Text(), 5).value_or(0);
      high = platform::decimal::parseScaled(txtFreBand[3]->Text(), 5).value_or(0);
    } else {
      const BandPreset& p = kBandPresets.at(static_cast<std::size_t>(entry));
      low = std::int64_t{p.lowMHz} * 100000;
      high = std::int64_t{p.highMHz} * 100000;
    }
    txtFreBand[0]->setText(QStringLiteral("69"));
    txtFreBand[1]->setText(QStringLiteral("70"));
    txtFreBand[2]->setText(QString::number(low / 100000));
    txtFreBand[3]->setText(QString::number(high / 100000));
    modChMem::FreBandSol(2);
    modChMem::FreBandSol(3);
    mdifrmMain::NewFileSol();
  });
}

void frmChMem::txtFreBand_Change(int index) {
  modShowErr::Trap(loc("txtFreBand_Change"), [this, index] {
    platform::TextBox* box = txtFreBand.at(static_cast<std::size_t>(index));
    if (!platform::decimal::parseScaled(box->Text(), 5))
      box->setText(kBandFallback.at(static_cast<std::size_t>(index)));
  });
}

void frmChMem::txtFreBand_LostFocus(int index) {
  modShowErr::Trap(loc("txtFreBand_LostFocus"), [index] {
    modChMem::FreBandSol(index);
    modChMem::SoftDisplay();
  });
}

void frmChMem::InitOpt() {
  gintOptLoading = -1;
  gintOptLoading = 0;
}

platform::TextControl& frmChMem::FreBand(int index) {
  return *txtFreBand.at(static_cast<std::size_t>(index));
}

platform::Grid& frmChMem::GridTwoTone(int) { throw notBuilt("vsfgGridTwoTone"); }
platform::Grid& frmChMem::GridRadio() { throw notBuilt("vsfgGridRadio"); }
platform::Grid& frmChMem::GridPhoneBook() { throw notBuilt("vsfgGridPhoneBook"); }
platform::TextControl& frmChMem::Pc(int) { throw notBuilt("txtPc"); }
platform::TextControl& frmChMem::RdWrCode() { throw notBuilt("txtRdWrCode"); }
platform::TextControl& frmChMem::NewRdWrCode() { throw notBuilt("txtNewRdWrCode"); }
