/*
 * Gives transfer code the window's line edits as Windows-1251 bytes, finding each edit by name
 * through the function passed in at construction. Text returns the same empty string for an empty
 * edit and for one that cannot be converted, so callers who must tell them apart ask
 * FirstUnwritable first. That check stops at the first edit it refuses and words the message from
 * the field's caption and the character.
 */
#include "app/transfer_cells.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <utility>

#include "app/window_language.h"
#include "app/text_codec.h"

namespace orvanta::app {

namespace {

// The caption the engineer knows a field by: the label whose buddy it is, without its closing
// colon; the edit's name when no label names it.
QString FieldCaption(QLineEdit& edit) {
    QWidget* top = edit.window();
    for (QLabel* label : top->findChildren<QLabel*>()) {
        if (label->buddy() != &edit) continue;
        // The ampersand marks a shortcut key and is not part of the visible caption: " &Name: "
        // becomes "Name". If nothing remains, the search goes on to the next label.
        QString caption = label->text().trimmed();
        caption.remove(QLatin1Char('&'));
        while (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
        if (!caption.isEmpty()) return caption;
    }
    return edit.objectName();
}

// The first character of `text` that has no Windows-1251 byte, as text, with its code point.
std::pair<QString, char32_t> FirstForeignCharacter(const QString& text) {
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        // Each character is tried alone through the same codec, so this finds the one at which the
        // conversion of the whole text stopped.
        if (!ToWin1251(one)) return {one, c};
    }
    return {QString(), 0};
}

}  // namespace

// ---- LineEditFields --------------------------------------------------------------------------

LineEditFields::LineEditFields(std::function<QLineEdit*(std::string_view name)> find) : find_(std::move(find)) {}

std::string LineEditFields::Text(std::string_view edit) const {
    QLineEdit* field = find_(edit);
    if (field == nullptr) return {};
    return ToWin1251(field->text()).value_or(std::string());
}

void LineEditFields::SetText(std::string_view edit, std::string bytes) {
    if (QLineEdit* field = find_(edit)) field->setText(FromWin1251(bytes));
}

std::optional<UnwritableEdit> LineEditFields::FirstUnwritable(std::span<const std::string_view> edits) const {
    for (const std::string_view name : edits) {
        if (name.empty()) continue;
        QLineEdit* field = find_(name);
        // An edit the window lacks passes as writable, in line with Text, which gives it as empty.
        if (field == nullptr || ToWin1251(field->text())) continue;
        const auto [character, code] = FirstForeignCharacter(field->text());
        const QString hex = QString::number(static_cast<uint>(code), 16).toUpper().rightJustified(4, QLatin1Char('0'));
        UnwritableEdit found;
        found.edit = std::string(name);
        found.message = Tr(ORVANTA_TR("Orvanta",
                                      "Поле «%1»: символ «%2» (U+%3) отсутствует в кодировке Windows-1251. "
                                      "Запись не выполнена, в ЭККА ничего не отправлено."))
                            .arg(FieldCaption(*field), character, hex);
        return found;
    }
    return std::nullopt;
}

}  // namespace orvanta::app
