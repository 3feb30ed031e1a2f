/*
 * Stores cells in ragged rows that grow only as writes need, independent of the shown shape; a
 * read beyond them yields one shared empty string.
 */
#include "orvanta/files.h"

namespace orvanta::files {

namespace {
const std::string kEmpty;
}

const std::string& Grid::Cell(int row, int column) const {
    if (row < 0 || column < 0 || static_cast<std::size_t>(row) >= cells_.size()) return kEmpty;
    const auto& cells = cells_[static_cast<std::size_t>(row)];
    if (static_cast<std::size_t>(column) >= cells.size()) return kEmpty;
    return cells[static_cast<std::size_t>(column)];
}

void Grid::SetCell(int row, int column, std::string bytes) {
    if (row < 0 || column < 0) return;
    const auto r = static_cast<std::size_t>(row);
    const auto c = static_cast<std::size_t>(column);
    // In an empty grid, writing row 5, column 3 makes six rows, the last with four cells. Growth
    // can move strings, so a reference from Cell() must not be kept across a write.
    if (r >= cells_.size()) cells_.resize(r + 1);
    auto& cells = cells_[r];
    if (c >= cells.size()) cells.resize(c + 1);
    cells[c] = std::move(bytes);
}

}  // namespace orvanta::files
