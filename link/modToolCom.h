#pragma once
// Port probing and the mapping of the program's port numbers to devices.
//
// Port numbers 1..16 stay the program's numbers. Number n opens the device named by key
// Device<n> of section Config of the settings file when that key holds one; otherwise the n-th
// serial device present (USB adapters first, then the others, each in name order).
#include "platform/serialport.h"

#include <QString>

#include <array>

namespace modToolCom {

// Tests one port (1..16; other numbers do nothing): opens and closes it and records the
// outcome in gintComPortState.
void TestComPort(int port);
// Tests ports 1..16 in this order.
void ScanComPort();
// Scans and takes the first working port: stores it (Config/COM), sets gintComPort and tells
// the main window. Changes nothing when no port works.
void AutoSelComPort();

// The device path of a port number (empty when there is none).
QString ComPortDevice(int port);
// Why the last test or open of a port failed, in the UI language (empty when it worked or was
// not tried).
QString ComPortFailure(int port);
// A failure text of the serial layer in the UI language (a text it does not know stays as it is).
QString PortFailureText(const QString& reason);
void SetComPortFailure(int port, const QString& reason);

// The program's serial port, mapping numbers as above. The link owns it; it is closed
// between transfers.
platform::SerialPort& ComPort();

// The line rates the port offers (the service window's baud list): entry 6 is "9600", entry 8
// "19200".
inline constexpr std::array<const char*, 14> kComBpsList = {
    "110", "300", "600", "1200", "2400", "4800", "9600", "14400", "19200", "28800", "38400", "56000", "128000",
    "256000"};
// Sets the port's line settings to the rate of entry index and ",n,8,2" (no parity, 8 data
// bits, 2 stop bits) and tells the windows (LinkEvents::comBpsChosen). An index outside the list
// fails (a run-time error) and changes nothing.
void SetComBps(int index);

}  // namespace modToolCom
