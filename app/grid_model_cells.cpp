#include "app/grid_model_cells.h"

namespace orvanta::app {

GridModelCells::GridModelCells(ByteGridModel& model) : model_(model), wasBlocked_(model.blockSignals(true)) {}

GridModelCells::~GridModelCells() {
    model_.blockSignals(wasBlocked_);
    if (!changed_ || wasBlocked_) return;
    // The fixed row and column are the view's headers; the data cells are its items.
    const int dataRows = model_.RowCount() - 1;
    const int dataColumns = model_.ColumnCount() - 1;
    if (dataColumns > 0) emit model_.headerDataChanged(Qt::Horizontal, 0, dataColumns - 1);
    if (dataRows > 0) emit model_.headerDataChanged(Qt::Vertical, 0, dataRows - 1);
    if (dataRows > 0 && dataColumns > 0) {
        emit model_.dataChanged(model_.index(0, 0), model_.index(dataRows - 1, dataColumns - 1),
                                {Qt::DisplayRole, Qt::EditRole});
    }
}

void GridModelCells::SetCell(int row, int column, std::string bytes) {
    // Writing a cell with the bytes it already has changes nothing worth announcing.
    if (model_.Cell(row, column) == bytes) return;
    model_.SetCell(row, column, std::move(bytes));
    changed_ = true;
}

}  // namespace orvanta::app
