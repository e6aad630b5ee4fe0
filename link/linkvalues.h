#pragma once
// Program-wide values of the radio link. Flags hold -1 for true and 0 for false.
#include <QString>

#include <array>
#include <cstdint>

// Serial port number 1..16 (settings: section Config, key COM).
extern std::int16_t gintComPort;
// -1 when the last port open failed, 0 when it succeeded; -1 until the first open.
extern std::int16_t gintOpenComErr;
// Outcome of the last port test of each port 1..16 (index 1..16; 0 unused):
// 1 opened fine, -1 failed, 0 not tested.
extern std::array<std::int16_t, 17> gintComPortState;

// Chosen entry of the rate list (modToolCom::kComBpsList: 6 "9600", 8 "19200") and its text;
// the page write puts the port back to this rate at its end.
extern std::int16_t gintComBpsIdx;
extern QString gstrComBps;

// The user asked to stop the transfer.
extern std::int16_t gintStopCom;
// A link step runs (the transfer runner holds it; see link/transfer.h).
extern std::int16_t gintComBusy;
// Result of the last group, attempt and run: 0 success, -1 failure.
extern std::int16_t gintComErr;
// Failed attempts of the running transfer (0 during the first); sets the reply time-out.
extern std::int16_t gintComTry;
// Wake-up mode: every reply allows only a short wait.
extern std::int16_t gintComFast;
// Progress 0..100 of the running page transfer, shown by the read/write dialog.
extern std::int16_t gintComPercent;
// When not 0, a page read shows no per-page percent text.
extern std::int16_t gintNoShowPercent;
// The radio's special-flag byte read 0xFF.
extern std::int16_t gintSpecialFlagFF;
// The read/write dialog runs the transfer (not a factory window).
extern std::int16_t gintUserCom;
// The read/write dialog runs a transfer (it refuses to close meanwhile).
extern std::int16_t gintCommunBusy;
// The read/write dialog's automatic firmware-update box is ticked (settings: Soft/Update).
extern std::int16_t gintAutoUpdate;
// -1 when the port dialog that a failed open showed was closed without OK.
extern std::int16_t gintPortDialogCancel;

// Reply bytes that a script marks to keep, positions 1..2000 in arrival order (0 unused).
inline constexpr int kRxDatSize = 2000;
extern std::array<std::uint8_t, kRxDatSize + 1> gbytRxDat;

// Script pieces of the command set (indices 0..50; see modCommun::InitComCode).
inline constexpr int kComTableSize = 51;
extern std::array<QString, kComTableSize> gstrComTx;
extern std::array<QString, kComTableSize> gstrComRx;
extern std::array<QString, kComTableSize> gstrComPara;
extern std::array<QString, kComTableSize> gstrComScript;

// The two bytes of the last frame sum (modCommun::CalcComSum).
extern std::uint8_t gbytComSumH;
extern std::uint8_t gbytComSumL;
