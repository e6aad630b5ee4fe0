#pragma once
// The radio link: port access, exchange scripts and their interpreter, the command set with
// its frames and sums, identification, power adjust, flash page and RAM transfers.
//
// Every exchange is an exchange script: a text of two-character tokens
//   "TX" starts a group and its send part, "RX" starts the reply part, "EN" ends the script,
//   two upper-case hex digits are a byte to send or the byte that must come back,
//   "VA" (reply part only) accepts any byte and keeps it in gbytRxDat.
// The procedures leave their outcome in gintComErr (0 success, -1 failure). Everything runs
// on the window thread; the waits (DelayNms) process window events.
#include <QColor>
#include <QDateTime>
#include <QString>

#include <cstdint>

namespace modCommun {

// ---- port access
// Makes sure the port is open; sets gintOpenComErr. On failure shows the port dialog.
void OpenCom();
void CloseCom();
// Waits until n + 2 milliseconds have passed on a monotonic clock, processing window events.
void DelayNms(int n);

// ---- scripts
// Splits a script into its tokens.
void ConvComCode(const QString& script);
// Runs the tokens once (one attempt).
void ProtocolCom();
// Waits for the current group's reply of n tokens, compares it and keeps the "VA" bytes.
void RxComDat(int n);
// Runs a script as one complete run: open, up to 25 attempts, stop boxes, status texts, close.
void ComProcSeq(const QString& script);
// Shows a status text in the status labels of the service window and the read/write dialog.
void ShowComStatus(const QString& text);
// Polling turns a reply may take at attempt t (gintComTry); 10 in wake-up mode.
int TurnLimit(int attempt, bool wakeUp);

// ---- command set
void InitComCode();
// Two upper-case hex digits ("0A").
QString ByteToHex(std::uint8_t value);
// Frame sum of one request written as script text, into gbytComSumH / gbytComSumL.
void CalcComSum(const QString& frame);
// Script text of bytes, two hex digits each.
template <class Bytes>
QString HexText(const Bytes& bytes) {
  QString text;
  for (auto b : bytes) text += ByteToHex(static_cast<std::uint8_t>(b));
  return text;
}
// Script texts of the two mode codes.
QString ModeProgramCode();
QString ModeFlashReadCode();

// ---- identification
void ComWakeRadio();
void ComIdentRadio();
bool CheckRadioSign();
void ComReadSpecialFlag();
void ComReadMem(const QString& area, const QString& address, const QString& length, int count);
// The model code of the identified radio (gbytRxDat position 10) when it is one the
// model/version table has (100..125); otherwise -1 (no version).
int RadioModelCode();

// ---- power adjust and date stamp
void ComAdjPwr(int selector, std::uint8_t value);
std::int32_t GetDateCode();
// The stamp of a given moment; an invalid moment gives the stamp of 1 Dec 2012, 9 h.
std::int32_t DateCodeOf(const QDateTime& moment);

// ---- flash pages
void ComWriteFlash();
void ComReadFlash();
// Grid colouring: mode 2 resets the text colours of the whole grid, mode 1 colours the cells
// of first .. first + count - 1 by column group; any other mode or grid number does nothing.
void SetGridComColor(int mode, int grid, std::int32_t first, std::int32_t count);
// Page scrambling with key index k (the radio does the reverse).
void ScramblePage(const std::uint8_t* plain, std::uint8_t k, std::uint8_t* out);
void DescramblePage(const std::uint8_t* scrambled, std::uint8_t k, std::uint8_t* out);
// Progress percent of steps done out of total, halves to even.
int StepPercent(int done, int total);

// ---- RAM transfers
void ComWriteInRam();
void ComReadInRam();
void ComWriteExtRam();
void ComReadExtRam();
// Longest ranges one frame carries.
inline constexpr int kMaxRamWrite = 1488;
inline constexpr int kMaxRamRead = 1490;

}  // namespace modCommun

// Colours of the page boxes and grid cells.
namespace linkcolors {
inline const QColor kPageWrite{0, 0, 255};
inline const QColor kPageSent{255, 0, 0};
inline const QColor kPageRead{255, 255, 0};
inline const QColor kPageFetched{255, 0, 255};
}  // namespace linkcolors
