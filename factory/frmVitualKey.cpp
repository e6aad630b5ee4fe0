#include "factory/frmVitualKey.h"

#include "core/modShowErr.h"
#include "core/program.h"
#include "factory/accessgate.h"
#include "link/modCommun.h"
#include "link/transfer.h"
#include "platform/units.h"
#include "platform/widgets/placement.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The function keys: each owns two adjacent bits of the code byte; the box beside the key
// chooses the upper one.
struct FunctionKey {
  const char* caption;
  std::uint8_t unticked;
  std::uint8_t ticked;
};
constexpr std::array<FunctionKey, frmVitualKey::kFunctionKeys> kFunctionKeyTable{{
    {"PTT", 0x01, 0x02},
    {"SK1", 0x04, 0x08},
    {"SK2", 0x10, 0x20},
}};

// The keypad keys, code 0x20 + index, and where each sits in the frame. The frame's grid has
// eight columns: the digit block takes six (two a key, the arrows three each), the column on
// the right the other two.
struct PadKey {
  const char* caption;
  int row;
  int column;
  int span;
};
constexpr std::array<PadKey, frmVitualKey::kPadKeys> kPadKeyTable{{
    {"0", 4, 2, 2},    {"1", 1, 0, 2},    {"2", 1, 2, 2},   {"3", 1, 4, 2},     {"4", 2, 0, 2},
    {"5", 2, 2, 2},    {"6", 2, 4, 2},    {"7", 3, 0, 2},   {"8", 3, 2, 2},     {"9", 3, 4, 2},
    {"▲", 0, 0, 3},    {"▼", 0, 3, 3},    {"Menu", 2, 6, 2}, {"V/M", 0, 6, 2},  {"Exit", 3, 6, 2},
    {"AB", 1, 6, 2},   {"#", 4, 4, 2},    {"*", 4, 0, 2},
}};
constexpr std::uint8_t kFirstPadCode = 0x20;

QString indexed(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

QPushButton* makeKey(const char* caption, const QString& name, QWidget* parent) {
  auto* key = new QPushButton(QString::fromUtf8(caption), parent);
  key->setObjectName(name);
  key->setAutoDefault(false);
  key->setFocusPolicy(Qt::TabFocus);
  // As narrow as the caption allows, not the style's usual button width.
  key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  key->setMinimumWidth(key->fontMetrics().horizontalAdvance(key->text()) + 12);
  return key;
}

}  // namespace

frmVitualKey::frmVitualKey()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("键盘"));

  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(6, 6, 6, 6);
  outer->setSpacing(6);

  auto* functions = new QGridLayout;
  functions->setSpacing(4);
  for (int i = 0; i < kFunctionKeys; ++i) {
    const FunctionKey& row = kFunctionKeyTable.at(static_cast<std::size_t>(i));
    QPushButton* key = makeKey(row.caption, indexed("cmdKeyPf", i), this);
    auto* box = new QCheckBox(this);
    box->setObjectName(indexed("chkKeyPf", i));
    functions->addWidget(key, i, 0);
    functions->addWidget(box, i, 1);
    cmdKeyPf.at(static_cast<std::size_t>(i)) = key;
    chkKeyPf.at(static_cast<std::size_t>(i)) = box;
    connect(key, &QPushButton::clicked, this, [this, i] { cmdKeyPf_Click(i); });
  }
  functions->setColumnStretch(0, 1);
  outer->addLayout(functions, 3);

  fraKeyMa = new QGroupBox(this);
  fraKeyMa->setObjectName(QStringLiteral("fraKeyMa"));
  auto* pad = new QGridLayout(fraKeyMa);
  pad->setContentsMargins(4, 4, 4, 4);
  pad->setSpacing(2);
  for (int i = 0; i < kPadKeys; ++i) {
    const PadKey& place = kPadKeyTable.at(static_cast<std::size_t>(i));
    QPushButton* key = makeKey(place.caption, indexed("cmdKeyMa", i), fraKeyMa);
    pad->addWidget(key, place.row, place.column, 1, place.span);
    cmdKeyMa.at(static_cast<std::size_t>(i)) = key;
    connect(key, &QPushButton::clicked, this, [this, i] { cmdKeyMa_Click(i); });
  }
  for (int c = 0; c < 8; ++c) pad->setColumnStretch(c, 1);
  outer->addWidget(fraKeyMa, 5);

  // The design's size, grown where the fonts of this desktop need more room.
  const QSize design = platform::twipsSize(2805, 1710);
  setFixedSize(design.expandedTo(minimumSizeHint()));
}

void frmVitualKey::OpenBehindGate(QWidget* owner) {
  if (!accessgate::Ask(accessgate::Gate::Keypad, owner)) return;
  platform::showInFront(get(), owner);
}

void frmVitualKey::cmdKeyPf_Click(int index) {
  if (index < 0 || index >= kFunctionKeys) return;
  const auto i = static_cast<std::size_t>(index);
  const FunctionKey& key = kFunctionKeyTable.at(i);
  send(modCommun::KeyGroup::Function, chkKeyPf.at(i)->isChecked() ? key.ticked : key.unticked,
       "cmdKeyPf_Click");
}

void frmVitualKey::cmdKeyMa_Click(int index) {
  if (index < 0 || index >= kPadKeys) return;
  send(modCommun::KeyGroup::Keypad, static_cast<std::uint8_t>(kFirstPadCode + index), "cmdKeyMa_Click");
}

void frmVitualKey::send(modCommun::KeyGroup group, std::uint8_t code, const char* handler) {
  if (sending_) return;
  const bool ran = modCommun::RunTransfer([&] {
    sending_ = true;
    setEnabled(false);
    modShowErr::Trap(QStringLiteral("frmVitualKey->%1").arg(QLatin1String(handler)),
                     [&] { modCommun::ComSendKey(group, code); });
    setEnabled(true);
    sending_ = false;
  });
  if (!ran) sayRefused();
}

void frmVitualKey::sayRefused() {
  // Not modal: the transfer that runs goes on while the note shows.
  if (!refusal_) {
    refusal_ = new QMessageBox(QMessageBox::Information, windowTitle(), QString(), QMessageBox::Ok, this);
    refusal_->setAttribute(Qt::WA_DeleteOnClose);
    refusal_->setWindowModality(Qt::NonModal);
  }
  refusal_->setText(softFace(76));  // "Communicating,wait a minute"
  refusal_->show();
  refusal_->raise();
}

void frmVitualKey::closeEvent(QCloseEvent* event) {
  // Not while one of its keys is being sent: the send returns into this window.
  if (sending_)
    event->ignore();
  else
    QWidget::closeEvent(event);
}
