#pragma once
// The volume step table: volume bytes of the image (levels 0xE731..0xE73A, options 0xE602 and
// 0xEC98) are offered as steps 0..255; gbytVolumeSeqTbl(step) is the byte stored for a step.
// The table holds every byte value once.
#include <QString>

#include <array>
#include <cstdint>

extern std::array<QString, 128> gvarVolumeSeqA;  // steps 0..127 as decimal texts
extern std::array<QString, 128> gvarVolumeSeqB;  // steps 128..255
extern std::array<std::uint8_t, 256> gbytVolumeSeqTbl;

namespace modChMem {

void InitVolumeSeqTbl();
// The step whose byte is value, searched from step 255 down; 0 when there is none.
std::int16_t VolumeDatToSeqNo(std::int16_t value);

}  // namespace modChMem
