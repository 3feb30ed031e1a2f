// What the window shows of the table files: the grid each grid file fills, and the filter and
// titles of the open and save dialogs for each page's file. The core knows a file kind by its
// page, extension and contents (orvanta/files.h); these are the window's own words for it.
#pragma once

#include <string_view>

#include "orvanta/tables.h"

namespace orvanta::ui {

struct TableFileDialog {
    tables::Page page;
    std::string_view grid;       // the grid the file fills, or empty for a parameter page's line
    std::string_view filter;     // "description|patterns|description|patterns"
    std::string_view openTitle;  // UTF-8
    std::string_view saveTitle;  // UTF-8
};

// The dialog texts and grid of a page's table file, or nullptr for a page without one.
const TableFileDialog* TableFileDialogOf(tables::Page page);

// The save dialogs of a Neon's memory-card files, the goods base and the sales export: both offer
// the goods files' filter.
struct CardFileDialog {
    std::string_view filter;
    std::string_view saveTitle;  // UTF-8
};
const CardFileDialog& GoodsBaseDialog();
const CardFileDialog& SalesExportDialog();

}  // namespace orvanta::ui
