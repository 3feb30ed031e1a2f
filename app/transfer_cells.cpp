#include "app/transfer_cells.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

#include "app/byte_grid_model.h"
#include "app/text_codec.h"

namespace orvanta::app {

namespace {

// The caption the engineer knows a field by: the label whose buddy it is, without its closing
// colon; the edit's name when no label names it.
QString FieldCaption(QLineEdit& edit) {
    QWidget* top = edit.window();
    for (QLabel* label : top->findChildren<QLabel*>()) {
        if (label->buddy() != &edit) continue;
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
        if (!ToWin1251(one)) return {one, c};
    }
    return {QString(), 0};
}

}  // namespace

// ---- ByteGridCells ---------------------------------------------------------------------------

ByteGridCells::ByteGridCells(ByteGridModel& model) : model_(model) {}

ByteGridCells::~ByteGridCells() { Flush(); }

int ByteGridCells::RowCount() const { return model_.RowCount(); }

int ByteGridCells::ColumnCount() const { return model_.ColumnCount(); }

const std::string& ByteGridCells::Cell(int row, int column) const { return model_.Cell(row, column); }

void ByteGridCells::SetCell(int row, int column, std::string bytes) {
    if (row <= 0 || column <= 0) {
        model_.SetCell(row, column, std::move(bytes));
        return;
    }
    {
        const QSignalBlocker quiet(model_);
        model_.SetCell(row, column, std::move(bytes));
    }
    if (lastRow_ < firstRow_) {
        firstRow_ = lastRow_ = row;
        firstColumn_ = lastColumn_ = column;
        return;
    }
    firstRow_ = std::min(firstRow_, row);
    lastRow_ = std::max(lastRow_, row);
    firstColumn_ = std::min(firstColumn_, column);
    lastColumn_ = std::max(lastColumn_, column);
}

void ByteGridCells::Flush() {
    if (lastRow_ < firstRow_) return;
    // Cells beyond the grid's shape are kept but not shown, so no view needs to hear of them.
    const int lastRow = std::min(lastRow_, model_.RowCount() - 1);
    const int lastColumn = std::min(lastColumn_, model_.ColumnCount() - 1);
    if (firstRow_ <= lastRow && firstColumn_ <= lastColumn) {
        // Model rows and columns start at the first data cell, grid rows and columns at the header.
        const QModelIndex topLeft = model_.index(firstRow_ - 1, firstColumn_ - 1);
        const QModelIndex bottomRight = model_.index(lastRow - 1, lastColumn - 1);
        emit model_.dataChanged(topLeft, bottomRight, {Qt::DisplayRole, Qt::EditRole});
    }
    firstRow_ = 0;
    lastRow_ = -1;
    firstColumn_ = 0;
    lastColumn_ = -1;
}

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
        if (field == nullptr || ToWin1251(field->text())) continue;
        const auto [character, code] = FirstForeignCharacter(field->text());
        const QString hex = QString::number(static_cast<uint>(code), 16).toUpper().rightJustified(4, QLatin1Char('0'));
        UnwritableEdit found;
        found.edit = std::string(name);
        found.message = QStringLiteral("Поле «%1»: символ «%2» (U+%3) отсутствует в кодировке Windows-1251. "
                                       "Запись не выполнена, в ЭККА ничего не отправлено.")
                            .arg(FieldCaption(*field), character, hex);
        return found;
    }
    return std::nullopt;
}

}  // namespace orvanta::app
