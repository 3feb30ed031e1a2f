#include "app/text_codec.h"

#include <QList>

#include "ui/cp1251.h"

namespace orvanta::app {

QString FromWin1251(std::string_view bytes) {
    QString text;
    text.resize(static_cast<qsizetype>(bytes.size()));
    QChar* out = text.data();
    // Every Windows-1251 character lies in the Basic Multilingual Plane, so one byte is one QChar.
    for (char b : bytes) *out++ = QChar(static_cast<char16_t>(ui::Cp1251ToUnicode(static_cast<unsigned char>(b))));
    return text;
}

std::optional<std::string> ToWin1251(const QString& text, QString* refusal) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    const QList<uint> codePoints = text.toUcs4();
    for (uint codePoint : codePoints) {
        const auto byte = ui::UnicodeToCp1251(static_cast<char32_t>(codePoint));
        if (!byte) {
            if (refusal != nullptr) {
                const char32_t c = static_cast<char32_t>(codePoint);
                const QString hex = QString::number(codePoint, 16).toUpper().rightJustified(4, QLatin1Char('0'));
                *refusal = QStringLiteral("Символ «%1» (U+%2) отсутствует в кодировке Windows-1251. "
                                          "Текст не изменён.")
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
