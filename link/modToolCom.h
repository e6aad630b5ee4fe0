#pragma once
// Port probing and the mapping of the program's port numbers to devices.
//
// Port numbers 1..16 stay the program's numbers. Number n opens the device named by key
// Device<n> of section Config of the settings file when that key holds one; otherwise the n-th
// serial device present (USB adapters first, then the others, each in name order).
#include <QString>

namespace platform {
class SerialPort;
}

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
// Why the last test or open of a port failed (empty when it worked or was not tried).
QString ComPortFailure(int port);
void SetComPortFailure(int port, const QString& reason);

// The program's serial port, mapping numbers as above.
platform::SerialPort& ComPort();

}  // namespace modToolCom
