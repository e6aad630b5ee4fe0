#pragma once
// The virtual keypad ("键盘"): a small tool window whose buttons press the radio's keys from
// the PC. Each click sends one key event to the radio as one script run of the link
// (modCommun::ComSendKey): the function keys PTT, SK1 and SK2 on the left, each with a box
// beside it that chooses which of the key's two codes goes out, and the radio's keypad in a
// frame on the right. The keys are built from the tables in frmVitualKey.cpp; the controls
// carry their designed names ("cmdKeyPf(0)", "chkKeyPf(0)", "cmdKeyMa(17)", "fraKeyMa").
//
// A key is a transfer of its own (modCommun::RunTransfer): while it runs the window is
// disabled and cannot be closed; a key pressed while another transfer runs sends nothing, and
// a non-modal note (UI text 76, "Communicating,wait a minute") says so. The outcome shows in
// the link's status labels and stays in gintComErr; the window shows none of its own.
//
// The window exists once; it is made when the gate opens it and unloaded when it is closed.
#include "platform/form.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace modCommun {
enum class KeyGroup;
}  // namespace modCommun

class frmVitualKey : public QWidget, public platform::Form<frmVitualKey> {
  Q_OBJECT
 public:
  frmVitualKey();
  void Form_Load() {}

  // What the alignment window's button cmdKey does: asks for the keypad code over owner and,
  // on the right code, shows the keypad in front (centred on owner when it was not showing).
  static void OpenBehindGate(QWidget* owner);

  static constexpr int kFunctionKeys = 3;
  static constexpr int kPadKeys = 18;

  std::array<QPushButton*, kFunctionKeys> cmdKeyPf{};
  std::array<QCheckBox*, kFunctionKeys> chkKeyPf{};
  QGroupBox* fraKeyMa = nullptr;
  std::array<QPushButton*, kPadKeys> cmdKeyMa{};

  void cmdKeyPf_Click(int index);
  void cmdKeyMa_Click(int index);

  // The note shown when a key was refused because another transfer runs; nullptr when none
  // shows.
  QMessageBox* refusal() const { return refusal_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void send(modCommun::KeyGroup group, std::uint8_t code, const char* handler);
  void sayRefused();

  bool sending_ = false;
  QPointer<QMessageBox> refusal_;
};
