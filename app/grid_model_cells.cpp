#include "app/grid_model_cells.h"

#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace orvanta::app {

GridModelCells::GridModelCells(ByteGridModel& model) : model_(model) {}

GridModelCells::~GridModelCells() { Flush(); }

void GridModelCells::SetCell(int row, int column, std::string bytes) {
    // Writing a cell with the bytes it already has changes nothing worth announcing.
    if (model_.Cell(row, column) == bytes) return;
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

void GridModelCells::Flush() {
    if (lastRow_ < firstRow_) return;
    // Cells beyond the grid's shape are kept but not shown, so no view needs to hear of them.
    const int lastRow = std::min(lastRow_, model_.RowCount() - 1);
    const int lastColumn = std::min(lastColumn_, model_.ColumnCount() - 1);
    // Grid row 0 and column 0 are the view's headers; model rows and columns start at the first
    // data cell, one below and one right of the grid's.
    const int firstDataRow = std::max(firstRow_, 1);
    const int firstDataColumn = std::max(firstColumn_, 1);
    if (firstRow_ == 0 && firstDataColumn <= lastColumn) {
        emit model_.headerDataChanged(Qt::Horizontal, firstDataColumn - 1, lastColumn - 1);
    }
    if (firstColumn_ == 0 && firstDataRow <= lastRow) {
        emit model_.headerDataChanged(Qt::Vertical, firstDataRow - 1, lastRow - 1);
    }
    if (firstDataRow <= lastRow && firstDataColumn <= lastColumn) {
        emit model_.dataChanged(model_.index(firstDataRow - 1, firstDataColumn - 1),
                                model_.index(lastRow - 1, lastColumn - 1), {Qt::DisplayRole, Qt::EditRole});
    }
    firstRow_ = 0;
    lastRow_ = -1;
    firstColumn_ = 0;
    lastColumn_ = -1;
}

}  // namespace orvanta::app
