#include "firmware/frmFlashSoft.h"

#include "core/hexload.h"
#include "core/image.h"
#include "core/modMain.h"
#include "core/modShowErr.h"
#include "core/program.h"
#include "firmware/modFlashSoft.h"
#include "link/wholeradio.h"
#include "platform/units.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/fonts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

QString loc(const char* procedure) { return QStringLiteral("frmFlashSoft->") + QLatin1String(procedure); }

bool listedModel(int model) {
  return model >= kFirstModelCode && model <= kLastModelCode && !gvarSoftVerList(model, 0).isEmpty();
}

// The firmware page as the whole-radio write's firmware choice.
class PageChoice : public modWholeRadio::FirmwareChoice {
 public:
  bool ChooseFirmware(int model, const std::array<std::uint8_t, 5>& stamp, bool untrusted) override {
    const QString newest =
        model > 0 ? gstrSoftSpecial(model, modFlashSoft::NewestSoftRow(model)) : QString();
    const QString radio = untrusted ? modFlashSoft::kUntrustedStamp : modFlashSoft::RadioStampText(stamp);
    frmFlashSoft& page = frmFlashSoft::get();  // its first use loads it (and the stored model)
    if (newest.isEmpty()) return false;  // no listed version: the radio counts as up to date
    auto chooseNewest = [&page, model] {
      if (page.cboModelSelect->ListIndex() != model) page.cboModelSelect->setListIndex(model);
      const int last = page.cboSoftVer->ListCount() - 1;
      if (page.cboSoftVer->ListIndex() != last) page.cboSoftVer->setListIndex(last);
    };
    bool upgrade = false;
    if (modFlashSoft::FirmwareDue(radio, newest)) {
      upgrade = true;
      chooseNewest();
    }
    if (page.chkWrSelectSoftVer->isChecked()) {
      upgrade = true;
      chooseNewest();
    }
    return upgrade;
  }

  bool ChosenFirmwareInImage(int model) const override {
    const frmFlashSoft* page = frmFlashSoft::ifLoaded();
    if (!page || model < 0 || page->cboModelSelect->ListIndex() != model) return false;
    bool number = false;
    const int version = page->cboSoftVer->Text().trimmed().toInt(&number);
    const int row = number ? modFlashSoft::SoftRowOfVersion(model, version) : -1;
    if (row < 0) return false;
    const QString& stamp = gstrSoftSpecial(model, row);
    return !stamp.isEmpty() && modFlashSoft::ImageStampText() == stamp && gbytIicDat[0x1C24] == model;
  }
};

}  // namespace

void modFlashSoft::OfferFirmwareChoice() {
  static PageChoice choice;
  modWholeRadio::SetFirmwareChoice(&choice);
}

frmFlashSoft::frmFlashSoft() : QWidget(nullptr, Qt::Tool) {
  setAttribute(Qt::WA_DeleteOnClose);  // closing unloads it; the next use loads it again
  setWindowTitle(QStringLiteral("软件"));
  setFixedSize(platform::twipsSize(5715, 2100));
  const QFont listFont = platform::designFont(QStringLiteral("Times New Roman"), 8.25);

  fraMain = new QGroupBox(QStringLiteral("软件版本"), this);
  fraMain->setGeometry(platform::twipsRect(30, 60, 5625, 1905));
  auto label = [&](const QString& text, int top) {
    auto* l = new QLabel(text, fraMain);
    l->setFont(listFont);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setGeometry(platform::twipsRect(90, top, 1095, 255));
    return l;
  };
  lblModelSelect = label(QStringLiteral("机型选择"), 330);
  lblSoftVer = label(QStringLiteral("软件版本"), 720);
  Label1 = label(QStringLiteral("软件特征"), 1110);

  cboModelSelect = new platform::ComboBox(fraMain);
  cboModelSelect->setFont(listFont);
  cboModelSelect->setGeometry(platform::twipsRect(1260, 270, 4275, 330));
  cboSoftVer = new platform::ComboBox(fraMain);
  cboSoftVer->setFont(listFont);
  cboSoftVer->setGeometry(platform::twipsRect(1260, 660, 4275, 330));
  txtSoftSpecial = new QLineEdit(fraMain);
  txtSoftSpecial->setGeometry(platform::twipsRect(1260, 1080, 1395, 285));
  chkWrSelectSoftVer = new QCheckBox(QStringLiteral("写入选择的软件版本"), fraMain);
  chkWrSelectSoftVer->setGeometry(platform::twipsRect(450, 1440, 2235, 375));

  connect(cboModelSelect, &platform::ComboBox::Click, this, [this] { cboModelSelect_Click(); });
  connect(cboSoftVer, &platform::ComboBox::Click, this, [this] { cboSoftVer_Click(); });
  connect(chkWrSelectSoftVer, &QCheckBox::toggled, this, [this] { chkWrSelectSoftVer_Click(); });
}

void frmFlashSoft::Form_Load() { modFlashSoft::InitModelSelect(); }

void modFlashSoft::InitModelSelect() {
  // A failure ends the set-up quietly; the list keeps what it has.
  platform::runTrapped(
      [] {
        platform::ComboBox& list = *frmFlashSoft::get().cboModelSelect;
        list.Clear();
        for (int i = 0; i < kFirstModelCode; ++i) list.AddItem(QString::number(i) + QStringLiteral("--未分配"));
        for (int m = kFirstModelCode; m <= kLastModelCode; ++m) list.AddItem(gvarSoftVerList(m, 0));
        const std::int32_t stored =
            modMain::ReadIniDat(QStringLiteral("Soft"), QStringLiteral("ModelSelect"), QStringLiteral("0"), 10, gstrDefFile);
        if (stored >= 0 && stored < list.count()) list.setListIndex(stored);
      },
      [](const QString&) {});
}

void frmFlashSoft::cboModelSelect_Click() {
  modShowErr::Trap(loc("cboModelSelect_Click"), [this] {
    const int model = cboModelSelect->ListIndex();
    if (model < kFirstModelCode || cboModelSelect->Text().isEmpty()) return;
    modMain::WriteIniDat(QStringLiteral("Soft"), QStringLiteral("ModelSelect"), QString::number(model), gstrDefFile);
    cboSoftVer->Clear();
    for (int r = 2; r < kSoftRows && !gvarSoftVerList(model, r).isEmpty(); ++r)
      cboSoftVer->AddItem(gvarSoftVerList(model, r));
    cboSoftVer->setListIndex(cboSoftVer->ListCount() - 1);
  });
}

void frmFlashSoft::cboSoftVer_Click() {
  modShowErr::Trap(loc("cboSoftVer_Click"), [this] {
    // Only a version of a listed model reaches the loader.
    const int model = cboModelSelect->ListIndex();
    if (!listedModel(model) || cboSoftVer->ListIndex() < 0) return;
    bool number = false;
    const int version = cboSoftVer->Text().trimmed().toInt(&number);
    if (!number || modFlashSoft::SoftRowOfVersion(model, version) < 0) return;
    modFlashSoft::LoadFlashSoft(model, version);
    // A version whose image is not available loads nothing: the program area stays as it is.
    if (gstrHexLine[0].isEmpty()) return;
    for (int n = 0; n <= 3500; ++n) {
      const QString& line = gstrHexLine[static_cast<std::size_t>(n)];
      if (line.startsWith(QStringLiteral(":101C2000"))) {
        txtSoftSpecial->setText(line.mid(9, 10));
        break;
      }
    }
    modGridFlash::HexLinesToIicDat(glngSoftLastAddr);
  });
}

void frmFlashSoft::chkWrSelectSoftVer_Click() {
  modShowErr::Trap(loc("chkWrSelectSoftVer_Click"), [this] {
    const int model = cboModelSelect->ListIndex();
    if (!listedModel(model)) return;  // no listed model chosen: nothing to keep or restore
    if (chkWrSelectSoftVer->isChecked()) {
      const int k = cboSoftVer->ListIndex();
      if (k < 0) return;
      for (int r = k + 3; r < kSoftRows; ++r) gvarSoftVerList(model, r).clear();
    } else {
      modFlashSoft::InitSoftVerList();
    }
    cboModelSelect_Click();
  });
}
