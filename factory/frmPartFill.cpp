/*
 * Holds the range fill dialog's logic. Each edit of an address box writes glngPartFillFirAddr or
 * glngPartFillLastAddr at once, and Form_Load writes that remembered range back into the boxes.
 * Choosing an image option pulls addresses outside that image back into its range and switches the
 * service window's data tab to match. The fill button reads the value and range from the boxes
 * again, fills the chosen image array, then has only the filled span redrawn: the RAM grids
 * through the service window, the Flash grid through modGridFlash.
 */
#include "factory/frmPartFill.h"

#include "core/image.h"
#include "core/modAdjMode.h"
#include "core/modGridFlash.h"
#include "core/modShowErr.h"
#include "factory/frmMain.h"
#include "platform/widgets/combobox.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

std::int32_t glngPartFillFirAddr = 0xC800;
std::int32_t glngPartFillLastAddr = 0xFFFF;

namespace {

// The address of a box's text: its hexadecimal digits (others skipped, none giving 0), held
// within 0..0xFFFF.
std::int32_t hexAddress(const QString& text) {
  // The text goes through bits to a number, e.g. "C8" gives "11001000" gives 200. Since B_To_D
  // stays at its largest value on overflow, a long text such as "1C800" ends at 0xFFFF rather than
  // wrapping.
  return std::min<std::int32_t>(frmMain::B_To_D(frmMain::H_To_B(text)), 0xFFFF);
}

// A whole decimal number at the start of the text (blanks and a sign allowed; reading stops at
// the first other character; none gives 0).
std::int64_t leadingDecimal(const QString& text) {
  const QString t = text.trimmed();
  qsizetype i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) negative = t[i++] == u'-';
  std::int64_t value = 0;
  // Capping at 1 << 20 keeps value * 10 from overflowing on long digit runs, and a non-ASCII digit
  // ends the reading. Example: "  -12x" gives -12, which FillValue then clamps to 0.
  for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i) value = std::min<std::int64_t>(value * 10 + (t[i].unicode() - u'0'), 1 << 20);
  return negative ? -value : value;
}

}  // namespace

frmPartFill::frmPartFill() : QDialog(nullptr, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(QStringLiteral("部分填充"));
  setAttribute(Qt::WA_DeleteOnClose);  // closing unloads it; the range stays remembered
  setModal(false);
  auto* layout = new QGridLayout(this);

  lblFillData = new QLabel(QStringLiteral("填充的数据"), this);
  txtFillData = new QLineEdit(QStringLiteral("FF"), this);
  cboFillData = new platform::ComboBox(this);
  cboFillData->addItems({QStringLiteral("H"), QStringLiteral("D"), QStringLiteral("B")});
  layout->addWidget(lblFillData, 0, 0);
  layout->addWidget(txtFillData, 0, 1);
  layout->addWidget(cboFillData, 0, 2);

  lblStartAddr = new QLabel(QStringLiteral("起始地址"), this);
  txtStartAddr = new QLineEdit(QStringLiteral("0000"), this);
  lblSaH = new QLabel(QStringLiteral("H"), this);
  layout->addWidget(lblStartAddr, 1, 0);
  layout->addWidget(txtStartAddr, 1, 1);
  layout->addWidget(lblSaH, 1, 2);

  lblEndAddr = new QLabel(QStringLiteral("终止地址"), this);
  txtEndAddr = new QLineEdit(QStringLiteral("0CEF"), this);
  lblEaH = new QLabel(QStringLiteral("H"), this);
  layout->addWidget(lblEndAddr, 2, 0);
  layout->addWidget(txtEndAddr, 2, 1);
  layout->addWidget(lblEaH, 2, 2);

  auto* images = new QHBoxLayout;
  auto* group = new QButtonGroup(this);
  const QString captions[3] = {QStringLiteral("Flash"), QStringLiteral("In Ram"), QStringLiteral("Ext Ram")};
  for (int i = 0; i < 3; ++i) {
    auto* option = new QRadioButton(captions[i], this);
    optGridFlashRam.at(static_cast<std::size_t>(i)) = option;
    group->addButton(option, i);
    images->addWidget(option);
  }
  // The option is ticked before the toggled handlers are connected, so building the dialog neither
  // rewrites the address boxes nor switches the service window's tab.
  optGridFlashRam[0]->setChecked(true);  // as designed, before the handlers listen
  for (int i = 0; i < 3; ++i)
    connect(optGridFlashRam.at(static_cast<std::size_t>(i)), &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) optGridFlashRam_Click(i);
    });
  layout->addLayout(images, 3, 0, 1, 3);

  cmdFillData = new QPushButton(QStringLiteral("填充"), this);
  cmdFillData->setDefault(true);
  layout->addWidget(cmdFillData, 4, 0, 1, 3);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(txtStartAddr, &QLineEdit::textChanged, this, [this] { txtStartAddr_Change(); });
  connect(txtEndAddr, &QLineEdit::textChanged, this, [this] { txtEndAddr_Change(); });
  connect(cmdFillData, &QPushButton::clicked, this, [this] { cmdFillData_Click(); });
}

void frmPartFill::Form_Load() {
  cboFillData->setCurrentIndex(0);
  // The range is shown as four upper-case hexadecimal digits: 0xC800 gives "C800" and 0x30 gives
  // "0030". Each setText fires textChanged, which stores the same value back.
  txtStartAddr->setText(QStringLiteral("%1").arg(glngPartFillFirAddr, 4, 16, QLatin1Char('0')).toUpper());
  txtEndAddr->setText(QStringLiteral("%1").arg(glngPartFillLastAddr, 4, 16, QLatin1Char('0')).toUpper());
}

void frmPartFill::txtStartAddr_Change() { glngPartFillFirAddr = hexAddress(txtStartAddr->text()); }
void frmPartFill::txtEndAddr_Change() { glngPartFillLastAddr = hexAddress(txtEndAddr->text()); }

void frmPartFill::optGridFlashRam_Click(int index) {
  modShowErr::Trap(QStringLiteral("frmPartFill->optGridFlashRam_Click"), [=, this] {
    if (index == 1) {
      // setText triggers the box's change handler, which updates the shared range. Example: a
      // remembered start of 0xC800 becomes "30".
      if (glngPartFillFirAddr < 0x30 || glngPartFillFirAddr >= 0x100) txtStartAddr->setText(QStringLiteral("30"));
      if (glngPartFillLastAddr < 0x30 || glngPartFillLastAddr >= 0x100) txtEndAddr->setText(QStringLiteral("FF"));
    } else if (index == 2) {
      // Only the upper bound needs testing, since hexAddress never returns a negative number.
      if (glngPartFillFirAddr >= 0xB00) txtStartAddr->setText(QStringLiteral("000"));
      if (glngPartFillLastAddr >= 0xB00) txtEndAddr->setText(QStringLiteral("AFF"));
    }
    // The data tab indices 0..2 follow the option indices, so the grid of the chosen image comes
    // to the front.
    frmMain::get().sstabData->setCurrentIndex(index);
  });
}

int frmPartFill::FillValue(const QString& text, const QString& base) {
  std::int64_t value = 0;
  if (base == QLatin1String("D"))
    value = leadingDecimal(text);
  else if (base == QLatin1String("B"))
    value = frmMain::B_To_D(text);
  else
    value = frmMain::B_To_D(frmMain::H_To_B(text));
  // Out-of-range values are clamped, not wrapped: "1FF" in "H" gives 511, which becomes 255, and
  // "-5" in "D" becomes 0.
  return static_cast<int>(std::clamp<std::int64_t>(value, 0, 255));
}

void frmPartFill::cmdFillData_Click() {
  modShowErr::Trap(QStringLiteral("frmPartFill->cmdFillData_Click"), [this] {
    const auto value = static_cast<std::uint8_t>(FillValue(txtFillData->text(), cboFillData->currentText()));
    // When neither RAM option is ticked, the fill goes to the memory image.
    const int image = optGridFlashRam[1]->isChecked() ? 1 : optGridFlashRam[2]->isChecked() ? 2 : 0;
    std::uint8_t* target = image == 1 ? gbytInRamDat.data() : image == 2 ? gbytExtRamDat.data() : gbytIicDat.data();
    const int size = image == 1 ? kInRamSize : image == 2 ? kExtRamSize : kImageSize;
    // The range as the boxes read now, held within the chosen image.
    const int first = hexAddress(txtStartAddr->text());
    // Only the end is cut to the image size. A start at or past the image's end leaves first >
    // last, so the return below skips the fill and the redraw.
    const int last = std::min(hexAddress(txtEndAddr->text()), size - 1);
    if (first > last) return;
    // The range is inclusive, hence last + 1. Example: 0030..00FF writes 208 bytes.
    std::fill(target + first, target + last + 1, value);
    frmMain& service = frmMain::get();
    if (image == 1) {
      service.InRamDatToGrid(first, last);
    } else if (image == 2) {
      service.ExtRamDatToGrid(first, last);
    } else {
      modGridFlash::IicDatToFlashGrid(first, last);
      modAdjMode::AdjDatToFace();  // a fill that reached page 58
    }
  });
}
