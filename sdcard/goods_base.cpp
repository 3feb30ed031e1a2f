/*
 * Builds the goods base in memory, row by row, swapping the name's spaces in the output rather
 * than in the grid.
 */
#include "orvanta/sdcard.h"

#include <algorithm>

#include "files/text_lines.h"

namespace orvanta::sdcard {

std::string WriteGoodsBase(const files::GridCells& goods) {
    std::string out;
    // Room for ten separators and CR LF per line, 120000 bytes in all; cell texts make the string
    // grow beyond that.
    out.reserve(static_cast<std::size_t>(kGoodsBaseLines) * (kGoodsBaseFields + 2));
    for (int row = 1; row <= kGoodsBaseLines; ++row) {
        for (int column = 1; column <= kGoodsBaseFields; ++column) {
            const std::string& text = goods.Cell(row, column);
            if (column != kNameColumn) {
                files::AppendField(out, text);
                continue;
            }
            // Marks where this name begins, so spaces in fields already written stay as they are.
            const auto start = out.size();
            files::AppendField(out, text);
            std::replace(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), ' ', kNameSpaceByte);
        }
        out.append(files::kLineEnd);
    }
    return out;
}

}  // namespace orvanta::sdcard
