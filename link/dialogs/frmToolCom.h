#pragma once
// The port dialog: the user picks one of COM1..COM16. Each number shows the device it opens;
// ports that failed their test are unticked and disabled (the reason shows as a tip, and
// below the choice for the current port).
// Loaded fresh for each opening (its load tests all 16 ports) and unloaded by OK, Cancel or
// the close box. The first opening is centred on its owner; later ones appear where the
// dialog was last.
#include "platform/form.h"

#include <QDialog>

#include <QPoint>

#include <array>
#include <optional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmToolCom : public QDialog, public platform::Form<frmToolCom> {
  Q_OBJECT
 public:
  frmToolCom();
  void Form_Load();

  // Shows the dialog modally over owner (centred on it); true when it was closed with OK.
  static bool ShowModal(QWidget* owner);

  QGroupBox* fraToolCom;
  QLabel* lblToolCom;
  std::array<QRadioButton*, 16> COM1{};  // element i stands for port i + 1
  std::array<QLabel*, 16> lblDevice{};   // the device of each number
  QLabel* lblFailure;                    // why the current port did not open
  QPushButton* cmdOk;
  QPushButton* cmdCancel;

  void cmdOk_Click();
  void cmdCancel_Click();
  // The port whose option is ticked, 0 when none.
  int tickedPort() const;
  // Ticks the option of port p (1..16), also when it is disabled.
  void tickPort(int p);

 protected:
  void reject() override;  // close box: unload without changing anything
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void showPortStates();
  void finish(bool accepted);

  QButtonGroup* options_;
  int remembered_ = 1;
  static inline bool s_accepted = false;
  static inline std::optional<QPoint> s_lastPlace;  // where it was when last closed
};
