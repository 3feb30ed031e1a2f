// Prices and quantities rewritten in the fixed form the register takes: at least one integer
// digit, a "." and a fixed number of decimals, with no thousands separator.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvanta::tables {

// Formats a decimal number text with exactly `decimals` decimals, rounded to the nearest unit of
// the last decimal with a half going away from zero: "2.675" gives "2.68" and "-0.125" gives
// "-0.13". The digits are worked on as text, so every digit of the input counts: "9999999.99"
// stays "9999999.99". A value that rounds to zero is written without a sign.
//
// A number is an optional "+" or "-", digits with at most one "." (a digit on at least one side of
// it), and an optional exponent "e" or "E" with an optional sign and digits. Characters with codes
// 0 to 32 around it are passed over. Anything else, the empty text included, is not a number and
// gives nothing: "12,5", "abc", "1 000", ".", "1e", "0x10", "inf".
std::optional<std::string> FormatDecimal(std::string_view text, int decimals);

}  // namespace orvanta::tables
