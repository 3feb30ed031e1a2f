/*
 * Answers Qt's views by shifting positions by one: item (r, c) is cell (r + 1, c + 1), and header
 * section s is cell s + 1 of the fixed row or column. Writes pass through SetCell, which grows the
 * storage with Reserve and then emits the signal that fits the cell's place. The visible shape,
 * rows_ and columns_, is kept apart from the stored one and never exceeds it.
 */
#include "app/byte_grid_model.h"

#include <algorithm>

#include "app/text_codec.h"

namespace orvanta::app {

namespace {
const std::string kEmpty;
}

// Both counts are held at 1 or more, so the fixed row and column exist and rowCount() and
// columnCount() cannot fall below zero.
ByteGridModel::ByteGridModel(int rows, int columns, QObject* parent)
    : QAbstractTableModel(parent), rows_(std::max(rows, 1)), columns_(std::max(columns, 1)) {
    Reserve(rows_, columns_);
}

// Grows the storage and never shrinks it. A new column gets the full stored height, not just the
// height asked for: with 3 columns of 10 rows stored, Reserve(4, 5) adds two columns of 10 rows.
void ByteGridModel::Reserve(int rows, int columns) {
    const auto wantRows = static_cast<std::size_t>(rows);
    const std::size_t haveRows = cells_.empty() ? 0 : cells_.front().size();
    const std::size_t storedRows = std::max(wantRows, haveRows);
    if (static_cast<std::size_t>(columns) > cells_.size()) cells_.resize(static_cast<std::size_t>(columns));
    for (auto& column : cells_) {
        if (column.size() < storedRows) column.resize(storedRows);
    }
}

void ByteGridModel::SetRowCount(int rows) {
    rows = std::max(rows, 1);
    if (rows == rows_) return;
    if (rows > rows_) {
        // Qt takes the first and last new item row, counted without the fixed row: going from 3
        // rows to 5 inserts items 2 to 3. The count must change between the begin and end calls,
        // because views read rowCount() once the end call tells them.
        beginInsertRows(QModelIndex(), rows_ - 1, rows - 2);
        Reserve(rows, columns_);
        rows_ = rows;
        endInsertRows();
    } else {
        beginRemoveRows(QModelIndex(), rows - 1, rows_ - 2);
        rows_ = rows;
        endRemoveRows();
    }
}

void ByteGridModel::SetColumnCount(int columns) {
    columns = std::max(columns, 1);
    if (columns == columns_) return;
    if (columns > columns_) {
        beginInsertColumns(QModelIndex(), columns_ - 1, columns - 2);
        Reserve(rows_, columns);
        columns_ = columns;
        endInsertColumns();
    } else {
        beginRemoveColumns(QModelIndex(), columns - 1, columns_ - 2);
        columns_ = columns;
        endRemoveColumns();
    }
}

// The reference points into cells_ or at kEmpty, so copy the bytes before any call that writes to
// the grid or makes it grow.
const std::string& ByteGridModel::Cell(int row, int column) const {
    if (row < 0 || column < 0 || static_cast<std::size_t>(column) >= cells_.size()) return kEmpty;
    const auto& cells = cells_[static_cast<std::size_t>(column)];
    if (static_cast<std::size_t>(row) >= cells.size()) return kEmpty;
    return cells[static_cast<std::size_t>(row)];
}

void ByteGridModel::SetCell(int row, int column, std::string bytes) {
    if (row < 0 || column < 0) return;
    Reserve(row + 1, column + 1);
    cells_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] = std::move(bytes);
    // A cell outside the visible shape is stored without a signal, as no view has an item for it
    // yet.
    if (row >= rows_ || column >= columns_) return;
    if (row == 0 && column == 0) {
        // The corner belongs to no Qt section, so section 0 carries the news.
        emit headerDataChanged(Qt::Horizontal, 0, 0);
    } else if (row == 0) {
        emit headerDataChanged(Qt::Horizontal, column - 1, column - 1);
    } else if (column == 0) {
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    } else {
        const QModelIndex changed = index(row - 1, column - 1);
        emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
    }
}

QString ByteGridModel::CellText(int row, int column) const { return FromWin1251(Cell(row, column)); }

bool ByteGridModel::SetCellText(int row, int column, const QString& text, QString* refusal) {
    auto bytes = ToWin1251(text, refusal);
    if (!bytes) return false;
    SetCell(row, column, std::move(*bytes));
    return true;
}

void ByteGridModel::SetEditable(bool editable) {
    if (editable == editable_) return;
    editable_ = editable;
    // Qt has no signal for changed flags, so all data cells are announced, and the empty role list
    // means every role. With no data cells there would be no valid index to send.
    if (rows_ > 1 && columns_ > 1) emit dataChanged(index(0, 0), index(rows_ - 2, columns_ - 2), {});
}

int ByteGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_ - 1; }

int ByteGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_ - 1; }

QVariant ByteGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return CellText(index.row() + 1, index.column() + 1);
}

bool ByteGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !editable_) return false;
    QString refusal;
    // SetCell announces the new value itself, so no dataChanged is needed here.
    if (!SetCellText(index.row() + 1, index.column() + 1, value.toString(), &refusal)) {
        emit editRefused(refusal);
        return false;
    }
    return true;
}

QVariant ByteGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    return orientation == Qt::Horizontal ? CellText(0, section + 1) : CellText(section + 1, 0);
}

Qt::ItemFlags ByteGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable_) result |= Qt::ItemIsEditable;
    return result;
}

}  // namespace orvanta::app
