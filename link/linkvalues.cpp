/*
 * Defines the link's program-wide values with their starting states: port 1, rate entry 6 with its
 * text "9600", no port open yet (gintOpenComErr -1), every port untested (0) and every flag 0
 * (false). The reply bytes start as zeros and the four script tables as default-constructed texts.
 */
#include "link/linkvalues.h"

std::int16_t gintComPort = 1;
std::int16_t gintOpenComErr = -1;
std::array<std::int16_t, 17> gintComPortState{};
std::int16_t gintComBpsIdx = 6;
QString gstrComBps = QStringLiteral("9600");
std::int16_t gintStopCom = 0;
std::int16_t gintComBusy = 0;
std::int16_t gintComErr = 0;
std::int16_t gintComTry = 0;
std::int16_t gintComFast = 0;
std::int16_t gintComPercent = 0;
std::int16_t gintNoShowPercent = 0;
std::int16_t gintSpecialFlagFF = 0;
std::int16_t gintUserCom = 0;
std::int16_t gintPortDialogCancel = 0;
std::int16_t gintCommunBusy = 0;
std::int16_t gintAutoUpdate = 0;
std::array<std::uint8_t, kRxDatSize + 1> gbytRxDat{};
std::array<QString, kComTableSize> gstrComTx;
std::array<QString, kComTableSize> gstrComRx;
std::array<QString, kComTableSize> gstrComPara;
std::array<QString, kComTableSize> gstrComScript;
std::uint8_t gbytComSumH = 0;
std::uint8_t gbytComSumL = 0;
