/*
 * Turns UTF-16 into UTF-8 in two passes: the first call measures the result, the second fills it.
 */
#include <windows.h>

#include "orvanta/text.h"

namespace orvanta::text {

std::string Utf8FromWide(std::wstring_view text) {
    // WideCharToMultiByte fails on a zero length.
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, narrow.data(), size, nullptr, nullptr);
    return narrow;
}

}  // namespace orvanta::text
