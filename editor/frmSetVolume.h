#pragma once
// The volume level dialog: the byte the radio uses for each volume level 1..10 (image
// 0xE731..0xE73A) and the marker that tells the radio to use this table (0xE73B). The levels
// show as steps of the volume step table (mode 0) or as raw bytes (mode 1, gintVolumeMode,
// kept in key VolumeMode of section Setting). Loaded fresh for each opening and unloaded by
// OK or the close box; it keeps no state of its own.
#include "platform/combobox.h"
#include "platform/form.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;
class QPushButton;

class frmSetVolume : public QDialog, public platform::Form<frmSetVolume> {
  Q_OBJECT
 public:
  frmSetVolume();
  void Form_Load();

  // Shows the dialog modally over owner (centred on it) and unloads it afterwards.
  static void ShowModal(QWidget* owner);

  // Shows the ten levels of the image in the ten lists, in the current mode.
  void SeqVolumeDatToSeq();
  // The highest step 255..0 whose byte in the volume step table is value; 0 when none is.
  // A plain look-up: neither loads nor shows the dialog.
  static std::int16_t VolumeDatToSeq(int value);

  void cboVolumeDat_Click(int index);
  void chkVolumeIic_Click();
  void chkVolMode_Click();
  void cmdDefault_Click();
  void cmdOk_Click();

  std::array<platform::ComboBox*, 11> cboVolumeDat{};  // levels 1..10; element 0 is unused
  std::array<QLabel*, 11> lblVolumeLevel{};
  QCheckBox* chkVolumeIic;
  QCheckBox* chkVolMode;
  QPushButton* cmdDefault;
  QPushButton* cmdOk;

 protected:
  void reject() override;  // the close box and Escape unload the dialog as OK does

 private:
  int mode() const;
};
