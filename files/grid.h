// The cells of a grid page, as the file functions read and write them.
//
// Cells are addressed as the window numbers them: row 0 is the header row, column 0 the row labels,
// data starts at row 1, column 1. The file functions go through this small interface rather than a
// copy of the grid, so the window's grid model is read and written in place: a 10000-line goods
// file moves its 110000 cells once, not once into a copy and again into the window.
//
// A cell outside the grid's shape must still be kept when written and read back: a file can hold
// more lines or fields than the grid shows for the selected model (the header text file of
// Datecs MP-550T, the eleventh goods column before the goods grid has it), and a later save writes
// back every cell the file had.
#pragma once

#include <string>
#include <vector>

namespace orvanta::files {

class GridCells {
public:
    virtual ~GridCells() = default;

    // The shape as shown, header row and label column included.
    virtual int RowCount() const = 0;
    virtual int ColumnCount() const = 0;
    // The bytes of a cell; empty for a cell never written, wherever it lies.
    virtual const std::string& Cell(int row, int column) const = 0;
    virtual void SetCell(int row, int column, std::string bytes) = 0;
};

// A plain grid in memory, for the command line and the tests. Cells beyond the shape are kept.
class Grid final : public GridCells {
public:
    Grid(int rows, int columns) : rows_(rows), columns_(columns) {}

    int RowCount() const override { return rows_; }
    int ColumnCount() const override { return columns_; }
    // Changes the shape only; no cell is dropped.
    void SetShape(int rows, int columns) {
        rows_ = rows;
        columns_ = columns;
    }

    const std::string& Cell(int row, int column) const override;
    void SetCell(int row, int column, std::string bytes) override;

private:
    int rows_;
    int columns_;
    // Row by row, each row as long as its last written cell needs.
    std::vector<std::vector<std::string>> cells_;
};

}  // namespace orvanta::files
