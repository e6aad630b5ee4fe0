/*
 * Builds and runs the firmware page, a tool window that deletes itself on close. One group chooses
 * a model and one of its versions; the other converts a HEX file into a saved result. Choosing a
 * model writes the choice to gstrDefFile and fills the version list from gvarSoftVerList; choosing
 * a version loads its HEX lines, shows their stamp and writes them into gbytIicDat through
 * HexLinesToIicDat. PageChoice lets the whole-radio write consult the page once
 * OfferFirmwareChoice has handed it over. Each handler runs inside modShowErr::Trap under a label
 * made by loc.
 */
#include "firmware/frmFlashSoft.h"

#include "core/filetext.h"
#include "core/hexload.h"
#include "core/image.h"
#include "core/modMain.h"
#include "core/modShowErr.h"
#include "core/owntexts.h"
#include "core/program.h"
#include "firmware/modFlashSoft.h"
#include "firmware/modSoftConvert.h"
#include "link/wholeradio.h"
#include "platform/units.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/fonts.h"

#include <QCheckBox>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Example: loc("cboSoftVer_Click") gives "frmFlashSoft->cboSoftVer_Click", the label a handler's
// Trap reports under.
QString loc(const char* procedure) { return QStringLiteral("frmFlashSoft->") + QLatin1String(procedure); }

// A model counts as listed when its code is in range and its name, column 0 of gvarSoftVerList, is
// not empty.
bool listedModel(int model) {
  return model >= kFirstModelCode && model <= kLastModelCode && !gvarSoftVerList(model, 0).isEmpty();
}

// The firmware page as the whole-radio write's firmware choice.
class PageChoice : public modWholeRadio::FirmwareChoice {
 public:
  // Upgrades when FirmwareDue(radio, newest) holds, using the untrusted marker in place of the
  // radio's stamp when asked. It also upgrades whenever the write-chosen-version box is ticked.
  // Either way the page is set to that model's last version. A model of 0 or below gives no newest
  // stamp and so no upgrade.
  bool ChooseFirmware(int model, const std::array<std::uint8_t, 5>& stamp, bool untrusted) override {
    const QString newest =
        model > 0 ? gstrSoftSpecial(model, modFlashSoft::NewestSoftRow(model)) : QString();
    const QString radio = untrusted ? modFlashSoft::kUntrustedStamp : modFlashSoft::RadioStampText(stamp);
    frmFlashSoft& page = frmFlashSoft::get();  // its first use loads it (and the stored model)
    if (newest.isEmpty()) return false;  // no listed version: the radio counts as up to date
    // Only a list that differs is set, so an entry already chosen is not chosen again. With the
    // box ticked, the version list ends at the ticked version (see chkWrSelectSoftVer_Click), so
    // its last entry is that version.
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

  // True only when the page is loaded with this model chosen, its version text is a listed number,
  // and that version's stamp is non-empty and equals the image's stamp. Image byte 0x1C24 must
  // also equal the model number.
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

  // Fills the description step by step and returns it as far as it got: the model alone, then its
  // name, then the version text, then the file or the reason it fails.
  modWholeRadio::FirmwareVersion ChosenFirmware(int model) const override {
    modWholeRadio::FirmwareVersion chosen;
    chosen.model = model;
    if (model < kFirstModelCode || model > kLastModelCode) return chosen;
    chosen.modelName = gvarSoftVerList(model, 0);
    const frmFlashSoft* page = frmFlashSoft::ifLoaded();
    if (!page || page->cboModelSelect->ListIndex() != model) return chosen;
    chosen.version = page->cboSoftVer->Text().trimmed();
    bool number = false;
    const int version = chosen.version.toInt(&number);
    const int row = number ? modFlashSoft::SoftRowOfVersion(model, version) : -1;
    if (row < 0) return chosen;
    // The file read once more for the reason it was not taken; a file that reads well now
    // (the program area was changed after the choice) is named alone.
    const QString file = modFlashSoft::FirmwareFile(model, version);
    QString why;
    const bool usable = !modFlashSoft::ReadFirmwareHex(file, gstrSoftSpecial(model, row), &why).isEmpty();
    chosen.why = usable ? file : why;
    return chosen;
  }
};

}  // namespace

void modFlashSoft::OfferFirmwareChoice() {
  // A function-local static, so the object handed over lives as long as the program.
  static PageChoice choice;
  modWholeRadio::SetFirmwareChoice(&choice);
}

frmFlashSoft::frmFlashSoft() : QWidget(nullptr, Qt::Tool) {
  setAttribute(Qt::WA_DeleteOnClose);  // closing unloads it; the next use loads it again
  setWindowTitle(QStringLiteral("软件"));
  setFixedSize(platform::twipsSize(5715, 4470));
  const QFont listFont = platform::designFont(QStringLiteral("Times New Roman"), 8.25);
  QFont boxFont = platform::designFont(QStringLiteral("宋体"), 10.5);
  boxFont.setBold(true);

  // Each helper makes a child of frame at its place, with the list font, or the font passed for
  // boxes; labels are right-aligned against their fields.
  auto label = [&](QWidget* frame, const QString& text, QRect place) {
    auto* l = new QLabel(text, frame);
    l->setFont(listFont);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setGeometry(place);
    return l;
  };
  auto list = [&](QWidget* frame, QRect place) {
    auto* c = new platform::ComboBox(frame);
    c->setFont(listFont);
    c->setGeometry(place);
    return c;
  };
  auto box = [&](QWidget* frame, QRect place, const QFont& font) {
    auto* t = new QLineEdit(frame);
    t->setFont(font);
    t->setGeometry(place);
    return t;
  };
  using platform::twipsRect;

  fraMain = new QGroupBox(QStringLiteral("软件版本"), this);
  fraMain->setGeometry(twipsRect(30, 60, 5625, 1905));
  lblModelSelect = label(fraMain, QStringLiteral("机型选择"), twipsRect(90, 330, 1095, 255));
  cboModelSelect = list(fraMain, twipsRect(1260, 270, 4275, 330));
  lblSoftVer = label(fraMain, QStringLiteral("软件版本"), twipsRect(90, 720, 1095, 255));
  cboSoftVer = list(fraMain, twipsRect(1260, 660, 4275, 330));
  Label1 = label(fraMain, QStringLiteral("软件特征"), twipsRect(90, 1110, 1095, 255));
  txtSoftSpecial = box(fraMain, twipsRect(1260, 1080, 1395, 285), font());
  cmdChkLeadSoftVer = new QPushButton(QStringLiteral("校验引导程序"), fraMain);
  cmdChkLeadSoftVer->setGeometry(twipsRect(2730, 1050, 2775, 345));
  chkWrSelectSoftVer = new QCheckBox(QStringLiteral("写入选择的软件版本"), fraMain);
  chkWrSelectSoftVer->setGeometry(twipsRect(450, 1440, 2235, 375));

  fraSoftConvert = new QGroupBox(QStringLiteral("软件转化"), this);
  fraSoftConvert->setGeometry(twipsRect(30, 2010, 5625, 2415));
  lblSoftAddr = label(fraSoftConvert, QStringLiteral("软件路径"), twipsRect(210, 300, 1035, 255));
  cboSoftFileAddr = list(fraSoftConvert, twipsRect(1290, 270, 4245, 300));
  Label2 = label(fraSoftConvert, QStringLiteral("保存路径"), twipsRect(210, 660, 1035, 255));
  cboSaveAddr = list(fraSoftConvert, twipsRect(1290, 630, 4245, 300));
  // Editable, so a save path that is not in the list can be typed.
  cboSaveAddr->setEditable(true);
  lblSoftCode = label(fraSoftConvert, QStringLiteral("软件代号"), twipsRect(190, 1020, 1035, 255));
  txtSoftCode = box(fraSoftConvert, twipsRect(1290, 990, 1395, 285), boxFont);
  lblSoftVersion = label(fraSoftConvert, QStringLiteral("软件版本"), twipsRect(200, 1380, 1035, 255));
  txtSoftVersion = box(fraSoftConvert, twipsRect(1290, 1350, 1395, 285), boxFont);
  Label3 = label(fraSoftConvert, QStringLiteral("软件时间"), twipsRect(210, 1740, 1035, 255));
  txtSoftDay = box(fraSoftConvert, twipsRect(1290, 1710, 1395, 285), boxFont);
  Label4 = label(fraSoftConvert, QStringLiteral("软件特征"), twipsRect(120, 2100, 1095, 255));
  txtSoftSpe = box(fraSoftConvert, twipsRect(1290, 2070, 1395, 285), boxFont);
  cmdSoftConvert = new QPushButton(QStringLiteral("软件转化"), fraSoftConvert);
  cmdSoftConvert->setGeometry(twipsRect(3630, 1530, 975, 345));

  connect(cboModelSelect, &platform::ComboBox::Click, this, [this] { cboModelSelect_Click(); });
  connect(cboSoftVer, &platform::ComboBox::Click, this, [this] { cboSoftVer_Click(); });
  // toggled fires on every change of the box, whether it is clicked or set by code.
  connect(chkWrSelectSoftVer, &QCheckBox::toggled, this, [this] { chkWrSelectSoftVer_Click(); });
  connect(cmdChkLeadSoftVer, &QPushButton::clicked, this, [this] { cmdChkLeadSoftVer_Click(); });
  connect(cboSoftFileAddr, &platform::ComboBox::Click, this, [this] { cboSoftFileAddr_Click(); });
  connect(cmdSoftConvert, &QPushButton::clicked, this, [this] { cmdSoftConvert_Click(); });
}

void frmFlashSoft::Form_Load() {
  modFlashSoft::InitModelSelect();
  for (const QString& file : modSoftConvert::HexFiles()) cboSoftFileAddr->AddItem(file);
  cboSaveAddr->setEditText(modSoftConvert::SaveFile());
  // An index beyond the list leaves it without a choice.
  const std::int32_t stored =
      modMain::ReadIniDat(QStringLiteral("Soft"), QStringLiteral("SoftFileAddr"), QStringLiteral("0"), 200, gstrDefFile);
  // A stored index outside the list, including the default 0 on an empty list, leaves the list as
  // it is.
  if (stored >= 0 && stored < cboSoftFileAddr->ListCount()) cboSoftFileAddr->assignListIndex(stored);
}

void modFlashSoft::InitModelSelect() {
  // A failure ends the set-up quietly; the list keeps what it has.
  platform::runTrapped(
      [] {
        platform::ComboBox& list = *frmFlashSoft::get().cboModelSelect;
        list.Clear();
        // Placeholders fill the codes below kFirstModelCode, so each entry's list index equals its
        // model code; the page and PageChoice both use ListIndex as the model.
        for (int i = 0; i < kFirstModelCode; ++i) list.AddItem(QString::number(i) + QStringLiteral("--未分配"));
        for (int m = kFirstModelCode; m <= kLastModelCode; ++m) list.AddItem(gvarSoftVerList(m, 0));
        const std::int32_t stored =
            modMain::ReadIniDat(QStringLiteral("Soft"), QStringLiteral("ModelSelect"), QStringLiteral("0"), 10, gstrDefFile);
        // A stored index outside the list is ignored.
        if (stored >= 0 && stored < list.count()) list.setListIndex(stored);
      },
      [](const QString&) {});
}

void frmFlashSoft::cboModelSelect_Click() {
  modShowErr::Trap(loc("cboModelSelect_Click"), [this] {
    const int model = cboModelSelect->ListIndex();
    // Placeholder entries and models without a name are passed over, leaving the version list as
    // it was.
    if (model < kFirstModelCode || cboModelSelect->Text().isEmpty()) return;
    modMain::WriteIniDat(QStringLiteral("Soft"), QStringLiteral("ModelSelect"), QString::number(model), gstrDefFile);
    cboSoftVer->Clear();
    // Versions start at row 2 and stop at the first empty row, so list entry k is row k + 2.
    for (int r = 2; r < kSoftRows && !gvarSoftVerList(model, r).isEmpty(); ++r)
      cboSoftVer->AddItem(gvarSoftVerList(model, r));
    if (cboSoftVer->ListCount() == 0) txtSoftSpecial->clear();  // a model without versions
    // The last entry is chosen; an empty list gets index -1.
    cboSoftVer->setListIndex(cboSoftVer->ListCount() - 1);
  });
}

void frmFlashSoft::cboSoftVer_Click() {
  // Cleared before anything else, so any early return or failure leaves it false;
  // cmdChkLeadSoftVer_Click reads it after each version it chooses.
  versionLoaded_ = false;
  modShowErr::Trap(loc("cboSoftVer_Click"), [this] {
    // Only a version of a listed model reaches the loader.
    const int model = cboModelSelect->ListIndex();
    if (!listedModel(model) || cboSoftVer->ListIndex() < 0) return;
    bool number = false;
    const int version = cboSoftVer->Text().trimmed().toInt(&number);
    if (!number || modFlashSoft::SoftRowOfVersion(model, version) < 0) return;
    modFlashSoft::LoadFlashSoft(model, version);
    // A version whose image is not available loads nothing: the program area stays as it is
    // and no stamp shows.
    txtSoftSpecial->clear();
    // An empty first line means LoadFlashSoft found no lines for this version.
    if (gstrHexLine[0].isEmpty()) return;
    // The stamp is taken from the first kStampSearchLines lines, before the lines are written into
    // the image.
    txtSoftSpecial->setText(modGridFlash::HexStamp(gstrHexLine, modFlashSoft::kStampSearchLines));
    modGridFlash::HexLinesToIicDat(glngSoftLastAddr);
    versionLoaded_ = true;
  });
}

void frmFlashSoft::chkWrSelectSoftVer_Click() {
  modShowErr::Trap(loc("chkWrSelectSoftVer_Click"), [this] {
    const int model = cboModelSelect->ListIndex();
    if (!listedModel(model)) return;  // no listed model chosen: nothing to keep or restore
    if (chkWrSelectSoftVer->isChecked()) {
      const int k = cboSoftVer->ListIndex();
      if (k < 0) return;
      // Entry k is row k + 2, so clearing the rows from k + 3 leaves the chosen version last; for
      // example, k = 1 keeps rows 2 and 3. Unticking rebuilds the lists with InitSoftVerList
      // instead.
      for (int r = k + 3; r < kSoftRows; ++r) gvarSoftVerList(model, r).clear();
    } else {
      modFlashSoft::InitSoftVerList();
    }
    // Refills the version list from the changed rows and chooses its last entry.
    cboModelSelect_Click();
  });
}

void frmFlashSoft::cmdChkLeadSoftVer_Click() {
  modShowErr::Trap(loc("cmdChkLeadSoftVer_Click"), [this] {
    const int count = cboSoftVer->ListCount();
    // With fewer than two versions there is no pair to compare.
    if (count <= 1) {
      cmdChkLeadSoftVer->setText(QStringLiteral("版本唯一,无法校验"));
      return;
    }
    cmdChkLeadSoftVer->setText(QStringLiteral("校验中,请稍等..."));
    // Painted at once, since the loop below keeps the event loop from running until it ends.
    cmdChkLeadSoftVer->repaint();
    // The boot loader (pages 0..5) of each version, loaded one after the other; the last one
    // stays in the image.
    constexpr int kLeadSize = 0x1800;
    std::vector<std::array<std::uint8_t, kLeadSize>> lead(static_cast<std::size_t>(count));
    int missing = -1;
    for (int k = 0; k < count; ++k) {
      // The loop counts on choosing entry k to load version k into the image, as cboSoftVer_Click
      // does, and reads versionLoaded_ after each choice; the first version not loaded is kept for
      // the message.
      cboSoftVer->assignListIndex(k);
      if (!versionLoaded_ && missing < 0) missing = k;
      std::copy_n(gbytIicDat.begin(), kLeadSize, lead[static_cast<std::size_t>(k)].begin());
    }
    if (missing >= 0) {
      cmdChkLeadSoftVer->setText(QStringLiteral("无法校验:版本%1未能载入").arg(cboSoftVer->List(missing)));
      return;
    }
    // Neighbours are compared in turn; if every pair matches, all versions share one boot loader.
    for (int i = 0; i + 1 < count; ++i) {
      const auto& a = lead[static_cast<std::size_t>(i)];
      const auto& b = lead[static_cast<std::size_t>(i + 1)];
      const auto differ = std::mismatch(a.begin(), a.end(), b.begin());
      if (differ.first != a.end()) {
        // The position is the byte offset in decimal; for example, offset 0x120 shows as 288.
        cmdChkLeadSoftVer->setText(QStringLiteral("校验失败 位置:%1  版本%2 %3")
                                       .arg(differ.first - a.begin())
                                       .arg(cboSoftVer->List(i), cboSoftVer->List(i + 1)));
        return;
      }
    }
    cmdChkLeadSoftVer->setText(QStringLiteral("校验成功"));
  });
}

void frmFlashSoft::cboSoftFileAddr_Click() {
  modShowErr::Trap(loc("cboSoftFileAddr_Click"), [this] {
    if (cboSoftFileAddr->ListIndex() < 0) return;
    // The index is stored so that Form_Load can choose the same file next time.
    modMain::WriteIniDat(QStringLiteral("Soft"), QStringLiteral("SoftFileAddr"),
                         QString::number(cboSoftFileAddr->ListIndex()), gstrDefFile);
  });
}

void frmFlashSoft::cmdSoftConvert_Click() {
  modShowErr::Trap(loc("cmdSoftConvert_Click"), [this] {
    const QString output = cboSaveAddr->Text().trimmed();
    const modSoftConvert::Result result = modSoftConvert::Convert(cboSoftFileAddr->Text(), output);
    // The converted fields are shown even when the conversion failed.
    txtSoftSpe->setText(result.fields.special);
    txtSoftVersion->setText(result.fields.version);
    txtSoftDay->setText(result.fields.day);
    txtSoftCode->setText(result.fields.code);
    if (!result.ok()) {
      qWarning().noquote() << "firmware conversion:" << result.error;
      // A HEX file refused is told as the HEX load tells it, an output file that is left alone
      // with why in the user's language; a result that could not be saved in the page's own
      // words.
      if (result.inputRefused)
        message(softFace(owntext::kHexFileRefused).arg(result.error));
      else if (result.outputRefusal.kind != platform::files::Refusal::None)
        message(softFace(owntext::kConvertOutputRefused).arg(modFileText::Refused(output, result.outputRefusal)));
      else
        message(QStringLiteral("软件转化失败，没有保存：\n") + result.error);
      return;
    }
    // Opened by the desktop's opener, the path as one argument: no shell, no command line.
    const QString path = QFileInfo(output).absoluteFilePath();
    // openUrl returns false when no opener takes the file; the result is still saved.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
      message(QStringLiteral("软件转化已保存，但无法打开：\n") + path);
  });
}

void frmFlashSoft::message(const QString& text) {
  // A modal warning with softFace(70) as its title and this page as its parent.
  QMessageBox(QMessageBox::Warning, softFace(70), text, QMessageBox::Ok, this).exec();
}
