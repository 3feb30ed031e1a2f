/*
 * Turns the cells or edits of a table page into file bytes and back, for pages that have no table
 * file kind. The layout comes first, taken from the page's register table, and decides which
 * overload does the work: one given the other sort of layout returns an empty result. Reading and
 * writing share the line functions used for table files, which keeps the format the same.
 */
#include "files/page_lines.h"

#include <vector>

#include "orvanta/files.h"
#include "files/text_lines.h"
#include "orvanta/tables.h"

namespace orvanta::files {

std::optional<PageLineLayout> PageLineLayoutOf(tables::Page page, DeviceModel model) {
    if (TableFileKindOfPage(page)) return std::nullopt;
    const tables::PageTable* table = tables::FindPageTable(page, model);
    if (table == nullptr) return std::nullopt;
    PageLineLayout layout;
    layout.page = page;
    if (table->kind == tables::PageKind::Grid) {
        // A line holds a row as the page shows it: every row a read fills, every column but the
        // row captions.
        layout.lines = table->read.last;
        // Column 0 holds the captions, so a table of 5 columns gives 4 fields, read from and
        // written to columns 1 to 4.
        layout.fields = table->gridColumns - 1;
    } else {
        layout.edits = table->writtenFields;
    }
    return layout;
}

TableFileRead ReadPageLines(const PageLineLayout& layout, std::string_view file, GridCells& grid) {
    if (!layout.IsGrid()) return {};
    return ReadGridLines(file, layout.lines, layout.fields, grid);
}

TableFileRead ReadPageLines(const PageLineLayout& layout, std::string_view file, EditTexts& edits) {
    TableFileRead result;
    if (layout.IsGrid()) return result;
    const auto line = ReadOneLine(file, result);
    if (!line) return result;
    std::string_view rest = *line;
    for (const std::string_view edit : layout.edits) {
        const auto end = rest.find(';');
        if (end == std::string_view::npos) break;
        // A field the record always sends empty has no edit to keep it in.
        if (!edit.empty()) edits.insert_or_assign(std::string(edit), std::string(rest.substr(0, end)));
        rest.remove_prefix(end + 1);
        // Counts the fields taken from the line, unnamed ones included, so the number can be
        // higher than that of the edits set.
        ++result.edits;
    }
    return result;
}

std::string WritePageLines(const PageLineLayout& layout, const GridCells& grid) {
    std::string out;
    if (!layout.IsGrid()) return out;
    for (int row = 1; row <= layout.lines; ++row) {
        for (int column = 1; column <= layout.fields; ++column) AppendField(out, grid.Cell(row, column));
        out.append(kLineEnd);
    }
    return out;
}

std::string WritePageLines(const PageLineLayout& layout, const EditTexts& edits) {
    std::string out;
    if (layout.IsGrid()) return out;
    for (const std::string_view edit : layout.edits) {
        // An unnamed field is still written, as a bare ";", or the fields after it would be read
        // back into the wrong edits.
        const auto found = edit.empty() ? edits.end() : edits.find(edit);
        AppendField(out, found == edits.end() ? std::string_view() : std::string_view(found->second));
    }
    out.append(kLineEnd);
    return out;
}

}  // namespace orvanta::files
