/*
 * Carries file names and field texts between Qt's strings and the core's bytes, and shows file
 * failures as messages. File names travel as UTF-8 in both directions, while an edit's text has to
 * fit Windows-1251.
 */
#include "app/file_commands.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include "app/window_language.h"
#include "app/outcome_messages.h"
#include "app/text_codec.h"
#include "orvanta/text.h"

namespace orvanta::app {

void ShowFileFailure(Interaction& interaction, const files::FileFailure& failure) {
    ShowMessage(interaction, Describe(failure));
}

std::filesystem::path LocalPath(const QString& name) { return files::PathFromUtf8(CoreFileName(name)); }

std::string CoreFileName(const QString& name) { return name.toUtf8().toStdString(); }

// The size is passed along because a string_view need not end in a zero byte.
QString FromCoreFileName(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString CurrentDirectory() { return QDir::toNativeSeparators(QDir::currentPath()); }

// Writes `refusal` only on failure; a null one skips the search for a reason. The message names
// just the first character that does not fit and ends with `outcome`.
std::optional<std::string> EditBytes(const QLineEdit& edit, const QWidget& window, const QString& outcome,
                                     QString* refusal) {
    const QString shown = edit.text();
    if (auto bytes = ToWin1251(shown)) return bytes;
    if (refusal == nullptr) return std::nullopt;

    // The field is named as the engineer sees it, by the label that stands for it.
    QString field = edit.objectName();
    // The label is found by its buddy link; without one that has text, the objectName alone names
    // the field.
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy() == &edit && !label->text().isEmpty()) {
            field = QStringLiteral("«%1» (%2)").arg(label->text(), edit.objectName());
            break;
        }
    }
    QString character;
    // Whole code points are tested, so a surrogate pair counts as one character.
    for (const char32_t codePoint : shown.toUcs4()) {
        if (!text::UnicodeToCp1251(codePoint)) {
            // Pads to at least four digits: 3B1 becomes 03B1, and 1F600 stays as it is.
            const QString hex =
                QString::number(static_cast<uint>(codePoint), 16).toUpper().rightJustified(4, QLatin1Char('0'));
            character = QStringLiteral("«%1» (U+%2)").arg(QString::fromUcs4(&codePoint, 1), hex);
            break;
        }
    }
    *refusal = Tr(ORVANTA_TR("Orvanta", "Поле %1 содержит символ %2, которого нет в кодировке Windows-1251. %3"))
                   .arg(field, character, outcome);
    return std::nullopt;
}

}  // namespace orvanta::app
