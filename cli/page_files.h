// A page's table file as the command line reads and writes it: the file kind of the page where the
// window has one, and otherwise the same line format (files/page_lines.h).
#pragma once

#include <string>
#include <string_view>

#include "files/grid.h"
#include "files/table_files.h"
#include "tables/models.h"

namespace orvanta::cli {

// The texts of one page between a file and the register: the grid of a grid page, the edits of a
// parameter page. Only the one the page has is used.
struct PageTexts {
    files::Grid grid{0, 0};
    files::EditTexts edits;
};

// Empty texts for a page, the grid given the rows and columns the page shows for the model.
PageTexts EmptyPageTexts(int page, tables::DeviceModel model);

// Reads the bytes of the page's file into the texts; the failure, when there is one, is the
// window's message for it. A page without a register table reads nothing.
files::TableFileRead ReadPageFile(int page, tables::DeviceModel model, std::string_view bytes, PageTexts& texts);

// How many lines of its file the page reads for the model (0 for a page without a register table).
int PageFileLines(int page, tables::DeviceModel model);

// The bytes of the page's file.
std::string WritePageFile(int page, tables::DeviceModel model, const PageTexts& texts);

// Whether a failure of a grid file is its end, or an empty line, before its last row: the rows
// before it were read and are usable, which a write over a coding interval within them may rely on.
bool EndedEarly(const files::FileFailure& failure);

}  // namespace orvanta::cli
