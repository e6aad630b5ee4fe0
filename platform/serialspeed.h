#pragma once
// Line speeds that have no termios constant (14400, 28800, 56000, 128000, 256000 of the baud
// list) are set through the kernel's arbitrary-rate interface. Kept apart because its header
// cannot be used together with <termios.h>.

namespace platform::detail {

// Sets both directions of the open terminal fd to baud. False when the driver refuses.
bool setArbitrarySpeed(int fd, int baud);

}  // namespace platform::detail
