// UTF-8 to UTF-16, and the system's wording of an error, for the Windows layers: the core holds
// every text and path as UTF-8 bytes and converts them here, at the Win32 calls (the way back,
// Utf8FromWide, is public in orvanta/text.h). Windows only; private to the core.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "orvanta/text.h"

namespace orvanta::text {

inline std::wstring WideFromUtf8(std::string_view text) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), size);
    return wide;
}

// FormatMessageW's text for a system error code, in the system's language, without the line end
// and the full stop it ends with; "error N" when the system has no text for it.
inline std::string SystemErrorText(DWORD error) {
    wchar_t* buffer = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = length > 0 && buffer != nullptr ? std::wstring(buffer, length) : std::wstring();
    if (buffer != nullptr) LocalFree(buffer);
    while (!text.empty() &&
           (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' || text.back() == L'.'))
        text.pop_back();
    if (text.empty()) return "error " + std::to_string(error);
    return Utf8FromWide(text);
}

}  // namespace orvanta::text
