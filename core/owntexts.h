#pragma once
// The program's own messages, beyond the designed entries of the UI text table: failures shown
// where a step once stayed silent. Each is a row of the table (shell/SoftFaceTable.cpp) with its
// three languages; windows take them with softFace(index) like every other text.
namespace owntext {

inline constexpr int kStartFailed = 990;        // %1: the step that failed
inline constexpr int kHelpNotOpened = 991;      // %1: the help file
inline constexpr int kLanguageNotStored = 992;  // %1: the settings file
inline constexpr int kRestartFailed = 993;
inline constexpr int kTemplateNotRead = 994;    // %1: the template file
inline constexpr int kExitWhileBusy = 995;
inline constexpr int kSerialFileNotUtf8 = 996;  // %1: the serial-number file
inline constexpr int kSerialFileNotRead = 997;  // %1: the file and the reason
inline constexpr int kHexFileRefused = 998;     // %1: the file, the line and the reason

// The radio link's: the read/write dialog's automatic-update box, and why a serial port did
// not open (%1: the device, or "COM" and the number).
inline constexpr int kAutoUpdateTip = 970;
inline constexpr int kPortNoPermission = 971;
inline constexpr int kPortNoSuchDevice = 972;
inline constexpr int kPortInUse = 973;
inline constexpr int kPortNotSerial = 974;
inline constexpr int kPortNoDevice = 975;
// Why a file was not opened: the message (%1: the file, %2: the reason) and the reasons of each
// kind of refusal (core/filetext.h turns a refusal into them).
inline constexpr int kFileNotOpened = 976;
inline constexpr int kFileNotRegular = 977;
inline constexpr int kFileNoPermission = 978;
inline constexpr int kFileMissing = 979;
inline constexpr int kFileTooLarge = 983;      // %1: the file's size, %2: the largest taken, in bytes
inline constexpr int kFileOtherFailure = 984;  // %1: the system's words
// The conversion's output file is there but cannot be replaced (%1: the file and why).
inline constexpr int kConvertOutputRefused = 985;
// The whole-radio write sent the data pages without the firmware update that was due (%1 the
// model, %2 the version, %3 the version file and why it cannot be used).
inline constexpr int kFirmwareNotUpdated = 982;
// A print of the channel list failed (%1: the file or the printer, %2: why), and the reason
// when the printer gave none.
inline constexpr int kPrintFailed = 980;
inline constexpr int kPrinterFailed = 981;
inline constexpr int kCustomBandInvalid = 999;  // %1, %2: the limits typed

}  // namespace owntext
