// The text file of a table page that has no table file kind of its own: the weighed-barcode
// formats, the refund operations, the barcode parameters and every parameter page but 5, 6 and 7.
// The window offers no file for these pages; the command line keeps them in the same line
// format as the table files, so that one tool reads every page's file the same way: one record a
// line for a grid page (rows 1 to N, the columns that take fields), one line for a parameter page
// (its edits in record order), every field followed by ";", lines ending CR LF, bytes unconverted.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "orvanta/files.h"
#include "orvanta/tables.h"

namespace orvanta::files {

struct PageLineLayout {
    tables::Page page = tables::Page::Goods;
    // A grid page: rows 1..lines, columns 1..fields. Both 0 for a parameter page.
    int lines = 0;
    int fields = 0;
    // A parameter page: the edits of its one line, in the order the record carries them.
    std::span<const std::string_view> edits;

    bool IsGrid() const { return lines > 0; }
};

// The layout of a page without a table file kind, for a model. Nothing for a page that has a kind
// (its file is the kind's) and for a page without a register table.
std::optional<PageLineLayout> PageLineLayoutOf(tables::Page page, DeviceModel model);

// Reads a grid page's file as ReadTableFile reads a grid kind: rows 1..lines, stopping at the first
// missing or empty line and at the first line with too few fields; later lines and fields are
// ignored. Given a parameter page's layout, reads nothing.
TableFileRead ReadPageLines(const PageLineLayout& layout, std::string_view file, GridCells& grid);

// Reads a parameter page's file as ReadTableFile reads a one-line kind: the edits in order, for as
// long as the line has a field followed by ";". Given a grid page's layout, reads nothing.
TableFileRead ReadPageLines(const PageLineLayout& layout, std::string_view file, EditTexts& edits);

// The bytes of the file: every row of a grid page, or the one line of a parameter page.
std::string WritePageLines(const PageLineLayout& layout, const GridCells& grid);
std::string WritePageLines(const PageLineLayout& layout, const EditTexts& edits);

}  // namespace orvanta::files
