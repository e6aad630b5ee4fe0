#pragma once
// The whole-radio read and write: the sequences behind the read/write dialog (for every read
// and write the user starts) and the alignment window's buttons (factory transfers).
//
// Both identify the radio first, then choose their pages (LinkEvents::flashPagesChosen) and
// run the page transfer. Before calling, the caller sets gintUserCom (-1 for the read/write
// dialog, 0 for a factory window), clears gintStopCom and, for a write, puts everything to send
// into the image. The outcome is left in gintComErr (0 success, -1 failure); errors of the
// program itself are thrown to the caller's trap. A window runs them as one transfer
// (modCommun::RunTransfer).
//
//   pages           user (gintUserCom -1)       factory (0)
//   read            50..57, 59                  50..59, 62
//   write           58 read back, 50..59        58 read back, 50..59, 62
//   with firmware   7..49 as well
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace modWholeRadio {

// The whole-radio read: identification, the data pages of the read list, the release. When
// the page read fails, the pages of the list are put back as they were before it. True when
// the radio's pages were read into the image: a release the radio does not answer leaves -1
// in gintComErr but does not undo the read.
bool Read();

// A firmware version as the write names it to the user.
struct FirmwareVersion {
  int model = -1;     // the radio's model code
  QString modelName;  // its name in the model/version table (empty when it has none)
  QString version;    // the version number chosen for the radio
  QString why;        // the version file and why it cannot be used (or the file alone)
};

// What a write did beyond its outcome in gintComErr; every caller looks at it.
struct [[nodiscard]] WriteResult {
  // Set when the data pages were written but a firmware update that was due was not made,
  // since the image did not hold the version chosen (its version file missing or refused, or
  // the program area changed since the choice). The caller tells the user
  // (FirmwareNotUpdatedText).
  std::optional<FirmwareVersion> firmwareNotUpdated;
};

// The whole-radio write: band-limit copy, identification, with the automatic update
// (gintAutoUpdate -1) the firmware choice, page 58 read back from the radio, the option backup
// block, then the pages of the write list (and 7..49 when an upgrade is due and the image holds
// the chosen version), ending with the end-of-write step.
WriteResult Write();

// What the user is told of a firmware update that was due and not made, in the UI language: the
// data were written, the firmware was not updated, for which model (its name and code) and
// version no usable file was found, and why.
QString FirmwareNotUpdatedText(const FirmwareVersion& firmware);

// The option backup block in page 58: 0xEB00..0xEBFE take the first 255 bytes of the option
// block (0xEC00..0xECFE), 0xEBFF their check byte (0x69 + their sum) mod 256.
void MakeOptionBackup();

// What the write asks of the firmware page, which offers itself at start-up
// (modFlashSoft::OfferFirmwareChoice). Without one, no radio gets firmware.
class FirmwareChoice {
 public:
  virtual ~FirmwareChoice() = default;
  // The firmware decision of a write with the automatic update on, after identification:
  // model is the radio's model code (-1 for a code the table cannot have), stamp its five
  // stamp bytes from the identification, untrusted whether its special flag read 0xFF. True
  // when the radio gets firmware; the firmware page then has chosen the version to send,
  // which loads it into the image as far as it is available.
  virtual bool ChooseFirmware(int model, const std::array<std::uint8_t, 5>& stamp, bool untrusted) = 0;
  // The image holds the version chosen for the radio's model: its stamp and its model byte.
  virtual bool ChosenFirmwareInImage(int model) const = 0;
  // The version chosen for the radio's model, named for the user, with why its file cannot be
  // used (asked when ChosenFirmwareInImage said no).
  virtual FirmwareVersion ChosenFirmware(int model) const = 0;
};
void SetFirmwareChoice(FirmwareChoice* choice);

}  // namespace modWholeRadio
