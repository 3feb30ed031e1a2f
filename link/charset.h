// The register's 7-bit character set and its conversion to and from Windows-1251.
//
// The register has no lower case and no signs above 0x7F: small letters become capitals, the
// Cyrillic capitals live at 0x60..0x7F, and the Ukrainian I, Yi and Ye at 0x5B..0x5D.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvanta::link {

// Indexed by a host (Windows-1251) byte: the byte sent to the register.
extern const std::array<std::uint8_t, 256> RegisterCharset;
// Indexed by a register byte 0x00..0x7F: the host byte.
extern const std::array<std::uint8_t, 128> HostCharset;

// Converts host text to the register's set.
std::string ToRegister(std::string_view hostText);
// Converts register text to host text. Bytes 0x80..0xFF have no register meaning and pass unchanged.
std::string ToHost(std::string_view registerText);

}  // namespace orvanta::link
