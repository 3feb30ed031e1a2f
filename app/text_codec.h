// The window's one passage between the bytes the core keeps (Windows-1251) and the text Qt shows.
// Every byte 0x00..0xFF shows as one character and comes back as the same byte; the unassigned
// byte 0x98 shows as U+0098. A character without a Windows-1251 byte is refused, never replaced.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace orvanta::app {

QString FromWin1251(std::string_view bytes);

// The bytes of `text`, or nothing when a character has no Windows-1251 byte; `refusal` then gets
// a sentence for the user that names the character.
std::optional<std::string> ToWin1251(const QString& text, QString* refusal = nullptr);

// UTF-8 texts of the window descriptions, as Qt text.
inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
// Captions break lines with CR LF; Qt breaks them with LF alone.
QString CaptionText(std::string_view utf8);

}  // namespace orvanta::app
