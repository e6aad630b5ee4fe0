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
inline constexpr int kCustomBandInvalid = 998;  // %1, %2: the limits typed

}  // namespace owntext
