#pragma once
// The radio link: port access, exchange scripts and their interpreter, the command set with
// its frames and sums, identification, power adjust, flash page and RAM transfers.
//
// Every exchange is an exchange script: a text of two-character tokens
//   "TX" starts a group and its send part, "RX" starts the reply part, "EN" ends the script,
//   two upper-case hex digits are a byte to send or the byte that must come back,
//   "VA" (reply part only) accepts any byte and keeps it in gbytRxDat.
// The procedures leave their outcome in gintComErr (0 success, -1 failure) and report what
// happens through linkEvents() (link/linkevents.h); they touch no window. Every link step runs
// through the transfer runner (link/transfer.h). Everything runs on the window thread; the
// waits (DelayNms) process window events.
#include "link/linkevents.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>

namespace modCommun {

// ---- port access
// Makes sure the port is open; sets gintOpenComErr. On failure asks the port dialog.
void OpenCom();
// How a failed open lets the user pick another port (the port dialog, which the service
// window sets up): true when the user closed it with OK. Without one, a failed open counts as
// a dialog closed without OK. An empty function removes it.
void SetPortDialog(std::function<bool()> dialog);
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
// Runs a script as one link step: open, up to 25 attempts, stop boxes, status texts, close.
void ComProcSeq(const QString& script);
// Shows a status text in the status labels of the service window and the read/write dialog
// (LinkEvents::comStatus).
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

// ---- remote keys
// The two kinds of key event the radio takes: a function key (PTT, SK1, SK2), whose code is
// one bit of the key's bit pair and follows the side-key block, and a keypad key, whose code
// goes three times.
enum class KeyGroup { Function, Keypad };
// Sends one key event as one script run (ComProcSeq): hello, the control request with its sum
// and reply, the release and "EN"; no mode entry goes before it.
void ComSendKey(KeyGroup group, std::uint8_t code);

// ---- flash pages
// Writes the pages of the set from the image to the radio, in ascending order, between the
// wake-up and the end-of-write step. Pages 7..49 among them make it a firmware write.
void ComWriteFlash(const PageSet& pages);
// Reads the pages of the set from the radio into the image, each checked by its sum.
void ComReadFlash(const PageSet& pages);
// Page scrambling with key index k (the radio does the reverse).
void ScramblePage(const std::uint8_t* plain, std::uint8_t k, std::uint8_t* out);
void DescramblePage(const std::uint8_t* scrambled, std::uint8_t k, std::uint8_t* out);
// Progress percent of steps done out of total, halves to even.
int StepPercent(int done, int total);

// ---- RAM transfers
// The addresses first..last of the radio's internal RAM (0x30..0xFF) or external RAM
// (0x000..0xAFF), written from gbytInRamDat / gbytExtRamDat or read into them, in one frame.
// A range that is not chosen (-1), runs backwards, leaves the memory or does not fit a frame
// is refused before the port opens.
void ComWriteInRam(int first, int last);
void ComReadInRam(int first, int last);
void ComWriteExtRam(int first, int last);
void ComReadExtRam(int first, int last);
// Longest ranges one frame carries.
inline constexpr int kMaxRamWrite = 1488;
inline constexpr int kMaxRamRead = 1490;

}  // namespace modCommun
