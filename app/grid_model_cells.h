// A window grid seen by the file functions: files::GridCells over a ByteGridModel.
//
// A file command writes many cells in one go (110000 for a goods file). Announcing each of them
// would make the view do a little work 110000 times, so while this object lives the model's change
// signals are held back, and when it goes the whole grid is announced as changed once.
#pragma once

#include "app/byte_grid_model.h"
#include "files/grid.h"

namespace orvanta::app {

class GridModelCells final : public files::GridCells {
public:
    explicit GridModelCells(ByteGridModel& model);
    ~GridModelCells() override;
    GridModelCells(const GridModelCells&) = delete;
    GridModelCells& operator=(const GridModelCells&) = delete;

    int RowCount() const override { return model_.RowCount(); }
    int ColumnCount() const override { return model_.ColumnCount(); }
    const std::string& Cell(int row, int column) const override { return model_.Cell(row, column); }
    void SetCell(int row, int column, std::string bytes) override;

private:
    ByteGridModel& model_;
    // Whether the model's signals were already held back by someone else; they stay so then, and
    // the change is theirs to announce.
    bool wasBlocked_;
    bool changed_ = false;
};

}  // namespace orvanta::app
