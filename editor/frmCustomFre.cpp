/*
 * Asks for band 1's lowest and highest frequency in whole MHz and returns them to ShowModal's
 * caller in 10 Hz units. ShowModal takes the instance from get(), shows it modally and deletes it
 * afterwards, so each opening starts with a fresh dialog. Form_Load runs InitFace, which puts the
 * UI texts on the controls and fills both boxes from band boxes 2 and 3 of the channel memory
 * window. OK checks the limits into chosen_ and closes the dialog, and ShowModal reads chosen_
 * before the deletion.
 */
#include "editor/frmCustomFre.h"

#include "core/modShowErr.h"
#include "core/owntexts.h"
#include "core/program.h"
#include "editor/frmChMem.h"
#include "platform/decimal.h"
#include "platform/errortrap.h"
#include "platform/widgets/textbox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds the procedure name that modShowErr::Trap reports: loc("InitFace") gives
// "frmCustomFre->InitFace".
QString loc(const char* procedure) { return QStringLiteral("frmCustomFre->") + QLatin1String(procedure); }

constexpr std::int64_t kLowest = 12'000'000;   // 120 MHz in 10 Hz units
constexpr std::int64_t kHighest = 52'000'000;  // 520 MHz

// A band box's MHz as the dialog shows them: whole MHz, "000".
QString wholeMHz(const QString& box) {
  // A band box that does not parse gives an empty text, so the dialog box shows nothing in place
  // of the constructor's default.
  const auto mhz = platform::decimal::parseScaled(box, 0);
  return mhz ? platform::decimal::formatScaled(*mhz, 0, 3) : QString();
}

}  // namespace

frmCustomFre::frmCustomFre()
    : QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setModal(true);
  auto* outer = new QVBoxLayout(this);
  outer->setSizeConstraint(QLayout::SetFixedSize);
  auto* limits = new QGridLayout;
  lblFreMin = new QLabel(this);
  lblFreMax = new QLabel(this);
  txtFreMin = new platform::TextBox(this);
  txtFreMax = new platform::TextBox(this);
  // Grid row of the current box: row 0 holds the minimum label and box, row 1 the maximum.
  int line = 0;
  for (platform::TextBox* box : {txtFreMin, txtFreMax}) {
    box->setMaxLength(3);
    box->setAlignment(Qt::AlignCenter);
    // Wide enough for four digits plus a margin, though the box accepts at most three characters.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    limits->addWidget(line == 0 ? lblFreMin : lblFreMax, line, 0);
    limits->addWidget(box, line, 1);
    ++line;
  }
  // Defaults for a dialog that never runs InitFace; InitFace overwrites them from the channel
  // window.
  txtFreMin->setText(QStringLiteral("120"));
  txtFreMax->setText(QStringLiteral("520"));
  outer->addLayout(limits);
  auto* buttons = new QHBoxLayout;
  cmdOk = new QPushButton(this);
  cmdCancel = new QPushButton(this);
  cmdOk->setDefault(true);
  buttons->addStretch(1);
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdCancel);
  outer->addLayout(buttons);
  connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmCustomFre::Form_Load() {
  modShowErr::Trap(loc("Form_Load"), [this] { InitFace(); });
}

void frmCustomFre::InitFace() {
  modShowErr::Trap(loc("InitFace"), [this] {
    setWindowTitle(softFace(374));
    lblFreMin->setText(softFace(375));
    lblFreMax->setText(softFace(376));
    cmdOk->setText(softFace(377));
    cmdCancel->setText(softFace(378));
    frmChMem& channels = frmChMem::get();
    txtFreMin->setText(wholeMHz(channels.txtFreBand[2]->Text()));
    txtFreMax->setText(wholeMHz(channels.txtFreBand[3]->Text()));
  });
}

std::optional<frmCustomFre::Limits> frmCustomFre::ShowModal(QWidget* owner) {
  QPointer<frmCustomFre> dialog = &get();
  // setParent resets the window flags, so the current flags are passed back to keep the tool
  // window style.
  if (owner && dialog->parentWidget() != owner) dialog->setParent(owner, dialog->windowFlags());
  // The QPointer turns null if the dialog is deleted while exec runs, and chosen_ is then not
  // read.
  const bool ok = dialog->exec() == QDialog::Accepted;
  std::optional<Limits> chosen;
  if (dialog) {
    if (ok) chosen = dialog->chosen_;
    delete dialog.data();
  }
  return chosen;
}

void frmCustomFre::cmdOk_Click() {
  // Cleared first, so a refused or failing OK never hands back limits from an earlier click.
  chosen_.reset();
  // a failure leaves the dialog as Cancel does, and is reported
  modShowErr::Trap(loc("cmdOk_Click"), [&] {
    const QString minText = txtFreMin->Text(), maxText = txtFreMax->Text();
    const auto low = platform::decimal::parseScaled(minText, 5);
    const auto high = platform::decimal::parseScaled(maxText, 5);
    // Each limit must parse and lie in kLowest..kHighest, and low may not exceed high: 520 and 120
    // are refused, while 120 and 120 pass.
    if (!low || !high || *low < kLowest || *low > kHighest || *high < kLowest || *high > kHighest ||
        *low > *high) {
      QMessageBox(QMessageBox::Warning, softFace(70),
                  softFace(owntext::kCustomBandInvalid).arg(minText.trimmed(), maxText.trimmed()),
                  QMessageBox::Ok, this)
          .exec();
      return;
    }
    chosen_ = Limits{*low, *high};
  });
  // Closes in both cases; after a refusal the result is Rejected, so ShowModal returns none.
  done(chosen_ ? QDialog::Accepted : QDialog::Rejected);
}

void frmCustomFre::cmdCancel_Click() {
  modShowErr::Trap(loc("cmdCancel_Click"), [this] { reject(); });
}
