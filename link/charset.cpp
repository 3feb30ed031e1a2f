/*
 * Converts text between Windows-1251 host bytes and the register's set by table lookup, one byte
 * in for one byte out, so the length never changes. Both tables are built from code ranges, and
 * the two conversions only index them. The round trip loses case: small 0xE0 goes out as 0x60 and
 * comes back as capital 0xC0.
 */
#include "link/charset.h"

namespace orvanta::link {

namespace {

constexpr std::array<std::uint8_t, 256> MakeRegisterCharset() {
    std::array<std::uint8_t, 256> table{};
    for (int b = 0; b < 0x60; ++b) table[b] = static_cast<std::uint8_t>(b);
    table[0x60] = 0x20;
    for (int b = 0x61; b <= 0x7F; ++b) table[b] = static_cast<std::uint8_t>(b - 0x20);
    // Blanks the upper block first; the Ukrainian letters must be set after it or they would turn
    // into spaces.
    for (int b = 0x80; b <= 0xBF; ++b) table[b] = 0x20;
    table[0xAA] = table[0xBA] = 0x5D;  // Ukrainian capital and small ye
    table[0xAF] = table[0xBF] = 0x5C;  // Ukrainian capital and small yi
    table[0xB2] = table[0xB3] = 0x5B;  // Ukrainian capital and small i
    for (int b = 0xC0; b <= 0xDA; ++b) table[b] = static_cast<std::uint8_t>(b - 0xC0 + 0x60);
    table[0xDB] = 0x7E;  // capital yery
    table[0xDC] = 0x7B;  // capital soft sign
    table[0xDD] = 0x7F;  // capital e
    table[0xDE] = 0x7C;  // capital yu
    table[0xDF] = 0x7D;  // capital ya
    // Copies the finished capital row, so it must follow the exceptions above: 0xFB takes
    // table[0xDB], 0x7E.
    for (int b = 0xE0; b <= 0xFF; ++b) table[b] = table[b - 0x20];
    return table;
}

constexpr std::array<std::uint8_t, 128> MakeHostCharset() {
    std::array<std::uint8_t, 128> table{};
    for (int b = 0; b < 0x80; ++b) table[b] = static_cast<std::uint8_t>(b);
    table[0x5B] = 0xB2;
    table[0x5C] = 0xAF;
    table[0x5D] = 0xAA;
    for (int b = 0x60; b <= 0x7A; ++b) table[b] = static_cast<std::uint8_t>(b - 0x60 + 0xC0);
    table[0x7B] = 0xDC;
    table[0x7C] = 0xDE;
    table[0x7D] = 0xDF;
    table[0x7E] = 0xDB;
    table[0x7F] = 0xDD;
    return table;
}

}  // namespace

const std::array<std::uint8_t, 256> RegisterCharset = MakeRegisterCharset();
const std::array<std::uint8_t, 128> HostCharset = MakeHostCharset();

std::string ToRegister(std::string_view hostText) {
    std::string out(hostText);
    // Without the unsigned cast, a signed char 0xC0 would index at -64.
    for (char& c : out) c = static_cast<char>(RegisterCharset[static_cast<std::uint8_t>(c)]);
    return out;
}

std::string ToHost(std::string_view registerText) {
    std::string out(registerText);
    for (char& c : out) {
        const auto b = static_cast<std::uint8_t>(c);
        // The test also keeps the index inside the 128 entries.
        if (b < 0x80) c = static_cast<char>(HostCharset[b]);
    }
    return out;
}

}  // namespace orvanta::link
