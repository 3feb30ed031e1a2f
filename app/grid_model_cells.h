// A window grid seen by the table functions (file loads, transfers, the SD-card files):
// files::GridCells over a ByteGridModel.
//
// A load or a read writes many cells in a row (110000 for a goods table). Announcing each of them
// would make the view do a little work 110000 times, so the cells are stored quietly and the
// block they cover is announced in one go by Flush(), which a read calls as the window shows its
// progress, and which runs by itself when this object goes.
#pragma once

#include "app/byte_grid_model.h"
#include "orvanta/files.h"

namespace orvanta::app {

class GridModelCells final : public files::GridCells {
public:
    explicit GridModelCells(ByteGridModel& model);
    // Announces whatever is still pending.
    ~GridModelCells() override;
    GridModelCells(const GridModelCells&) = delete;
    GridModelCells& operator=(const GridModelCells&) = delete;

    int RowCount() const override { return model_.RowCount(); }
    int ColumnCount() const override { return model_.ColumnCount(); }
    const std::string& Cell(int row, int column) const override { return model_.Cell(row, column); }
    void SetCell(int row, int column, std::string bytes) override;

    // Tells the grid's views which cells changed since the last call: the headers among them and
    // the data cells as one block.
    void Flush();

private:
    ByteGridModel& model_;
    // The block of grid cells (headers included) set since the last Flush(); empty while
    // lastRow_ < firstRow_.
    int firstRow_ = 0;
    int lastRow_ = -1;
    int firstColumn_ = 0;
    int lastColumn_ = -1;
};

}  // namespace orvanta::app
