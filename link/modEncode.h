#pragma once
// The page scrambler's three code tables. A page goes over the line as
//   s_i = (Enc[p_i] - Dec[k] + Key[(i + 7) mod 256]) mod 256        (writing, key index k)
// and comes back as
//   p_i = Dec[(s_i - Key[(i + 10) mod 256] + Dec[k]) mod 256]         (reading)
// This hides the data on the line from a casual look and nothing more.
#include <array>
#include <cstdint>

extern std::array<std::uint8_t, 256> gbytFlashCodeDec;
extern std::array<std::uint8_t, 256> gbytFlashCodeEnc;
extern std::array<std::uint8_t, 256> gbytFlashCodeKey;

namespace modEncode {

// Fills the three tables (once, at start-up).
void InitFlashCodeTbl();

}  // namespace modEncode
