#pragma once
// Loading Intel HEX lines (gstrHexLine) into the memory image: the service window's HEX file
// and the firmware page's versions.
#include <cstdint>

namespace modGridFlash {

// Loads the lines of gstrHexLine up to the end-of-file line ":00000001FF" into the image:
// image 0x0000..limit becomes 0xA5, then every data record (type 00) is stored at its 16-bit
// address (bytes that would pass 0xFFFF are dropped; other record types are passed over).
// Pages 50..57 and 59 are then put back as they were; pages 58 and 62 too when image byte
// 0xE907 then reads 0x21 or more (alignment data present). With the service window's
// show-in-grid box ticked, the Flash grid and the alignment display follow.
void HexLinesToIicDat(std::int32_t limit);

}  // namespace modGridFlash
