/*
 * Converts between Windows-1251 bytes and Qt text one character at a time, using the core's code
 * page functions. Showing bytes has no failure result, while the way back gives up at the first
 * character without a byte, so a partly converted text is never returned.
 */
#include "app/text_codec.h"

#include <QList>

#include "app/window_language.h"
#include "orvanta/text.h"

namespace orvanta::app {

QString FromWin1251(std::string_view bytes) {
    QString shown;
    shown.resize(static_cast<qsizetype>(bytes.size()));
    QChar* out = shown.data();
    // Every Windows-1251 character lies in the Basic Multilingual Plane, so one byte is one QChar.
    for (char b : bytes) *out++ = QChar(static_cast<char16_t>(text::Cp1251ToUnicode(static_cast<unsigned char>(b))));
    return shown;
}

std::optional<std::string> ToWin1251(const QString& shown, QString* refusal) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(shown.size()));
    // Whole code points are needed because a character beyond U+FFFF takes two QChars; it is then
    // refused and named as one character, not as half a pair.
    const QList<uint> codePoints = shown.toUcs4();
    for (uint codePoint : codePoints) {
        const auto byte = text::UnicodeToCp1251(static_cast<char32_t>(codePoint));
        if (!byte) {
            if (refusal != nullptr) {
                const char32_t c = static_cast<char32_t>(codePoint);
                // Padded to at least four digits: 5d0 becomes 05D0, and 1F600 keeps its five.
                const QString hex = QString::number(codePoint, 16).toUpper().rightJustified(4, QLatin1Char('0'));
                *refusal = Tr(ORVANTA_TR("Orvanta",
                                         "Символ «%1» (U+%2) отсутствует в кодировке Windows-1251. "
                                         "Текст не изменён."))
                               .arg(QString::fromUcs4(&c, 1), hex);
            }
            return std::nullopt;
        }
        bytes.push_back(static_cast<char>(*byte));
    }
    return bytes;
}

QString CaptionText(std::string_view utf8) {
    QString text = FromUtf8(utf8);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

}  // namespace orvanta::app
