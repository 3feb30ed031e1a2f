#include "tables/decimal_format.h"

#include <algorithm>

namespace orvanta::tables {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// An exponent beyond this only adds zeros that no record has room for, so it is held here; the
// record length check then refuses the record. Keeping it bounded keeps the text bounded.
constexpr long kExponentLimit = 10000;

struct Parsed {
    bool negative = false;
    std::string digits;  // every digit of the number, without the point
    long point = 0;      // how many of `digits` stand before the decimal point; may lie outside them
};

std::optional<Parsed> Parse(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);

    Parsed p;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) p.negative = text[i++] == '-';

    bool seenPoint = false;
    long integerDigits = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            p.digits.push_back(c);
            if (!seenPoint) ++integerDigits;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (p.digits.empty()) return std::nullopt;

    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        if (i == text.size() || !IsDigit(text[i])) return std::nullopt;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentLimit);
        }
        if (negativeExponent) exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;

    p.point = integerDigits + exponent;
    return p;
}

}  // namespace

std::optional<std::string> FormatDecimal(std::string_view text, int decimals) {
    decimals = std::max(decimals, 0);
    const std::optional<Parsed> parsed = Parse(text);
    if (!parsed) return std::nullopt;
    const std::string& digits = parsed->digits;
    const long size = static_cast<long>(digits.size());

    // Digit k of `digits` counts 10^(point - 1 - k). Lay the digits out from the highest integer
    // position (or from the first decimal when there is no integer digit) down to the last decimal,
    // padding with zeros, and look at the first position dropped to decide the rounding.
    const long kept = std::max(parsed->point, 0L) + decimals;
    const long leadingZeros = parsed->point < 0 ? -parsed->point : 0;
    auto digitAt = [&](long position) {
        const long at = position - leadingZeros;
        return at >= 0 && at < size ? digits[static_cast<std::size_t>(at)] : '0';
    };
    std::string result;  // the kept digits: integer part and decimals, without the point
    result.reserve(static_cast<std::size_t>(kept) + 1);
    for (long k = 0; k < kept; ++k) result.push_back(digitAt(k));
    const bool roundUp = digitAt(kept) >= '5';
    if (roundUp) {
        auto it = result.rbegin();
        for (; it != result.rend() && *it == '9'; ++it) *it = '0';
        if (it == result.rend()) {
            result.insert(result.begin(), '1');
        } else {
            ++*it;
        }
    }

    // Make room for at least one integer digit, then drop the leading zeros above it.
    const std::size_t decimalCount = static_cast<std::size_t>(decimals);
    if (result.size() < decimalCount + 1) result.insert(0, decimalCount + 1 - result.size(), '0');
    const std::size_t firstKept = std::min(result.find_first_not_of('0'), result.size() - decimalCount - 1);
    result.erase(0, firstKept);

    const bool zero = result.find_first_not_of('0') == std::string::npos;
    std::string out;
    out.reserve(result.size() + 2);
    if (parsed->negative && !zero) out.push_back('-');
    out.append(result, 0, result.size() - decimalCount);
    if (decimals > 0) {
        out.push_back('.');
        out.append(result, result.size() - decimalCount, decimalCount);
    }
    return out;
}

}  // namespace orvanta::tables
