// Table files: the texts of a table page kept as a text file, and the Clear-grid command.
//
// A file holds the page as the engineer sees it: the bytes of the cells or edits, untrimmed and
// unconverted, every field followed by ";", one record a line. These functions work on bytes only;
// choosing the file, reading and replacing it on disk (files/file_io.h) and showing a failure are
// the caller's steps.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "files/failure.h"
#include "files/grid.h"
#include "files/table_file_kinds.h"

namespace orvanta::files {

// Edit texts by control name ("Edit5"). An edit missing from the map reads as empty.
using EditTexts = std::map<std::string, std::string, std::less<>>;

// The longest line a table file may hold before its line end, in bytes. A line of a register's
// table is a small fraction of this; a longer line is no table line, and refusing it bounds what a
// file can make the reader hold to N lines of this length, however large the file is.
inline constexpr std::size_t kLongestTableLine = 1024;

// How many lines of its file a kind reads for a model: N for a grid kind, 1 for a kind of one line.
// Nothing after them is ever looked at, so a caller need not read further (files/file_io.h).
int LinesReadOf(const TableFileKind& kind, DeviceModel model);

// Whether the first `lineCount` lines of a file, the part a reader takes, are text that a table file
// may hold; if not, why: a file that starts with the UTF-16 byte order mark, a NUL byte (a binary
// file; text never holds one), or UTF-8, which is told by every byte above 0x7F being part of a
// well-formed UTF-8 sequence of a character that Windows-1251 has, there being at least one.
// Windows-1251 text almost never passes for UTF-8: its letters stand next to letters, which UTF-8
// never puts after a leading byte, and a capital before a Ukrainian letter ("Гі") makes a
// character that no table text has.
std::optional<FileFailure> CheckTableText(std::string_view file, int lineCount);

struct TableFileRead {
    int rows = 0;   // grid kind: data rows 1..rows were filled
    int edits = 0;  // one-line kind: this many edits of the reading order were set
    // Why reading stopped early. What was filled before it stays filled.
    std::optional<FileFailure> failure;
};

// Reads a grid kind's file into rows 1..N, columns 1..F of the grid (N and F by GridShapeOf),
// including rows and columns the grid does not show. A file that CheckTableText refuses changes
// no cell. Otherwise stops at the first missing or empty line, at the first line longer than
// kLongestTableLine and at the first line with too few fields. Lines after the N-th and fields
// after the F-th are ignored. Given a kind of one line, reads nothing.
TableFileRead ReadTableFile(const TableFileKind& kind, DeviceModel model, std::string_view file, GridCells& grid);

// Reads lineCount lines of fieldCount fields each into rows 1..lineCount of the grid: the line
// format every grid file shares, whether or not its page has a file kind.
TableFileRead ReadGridLines(std::string_view file, int lineCount, int fieldCount, GridCells& grid);

// The line of a file of one line, whose fields the caller takes into edits; nothing, with the
// failure put into `read`, when the file is empty, its first line is empty, longer than
// kLongestTableLine or without a single ";", or CheckTableText refuses it.
std::optional<std::string_view> ReadOneLine(std::string_view file, TableFileRead& read);

// Reads a one-line kind's file: sets the edits of the reading order, from the first, for as long as
// the line has a field followed by ";". Edits after the last field taken are not touched. A line
// that ReadOneLine refuses sets no edit. Given a grid kind, reads nothing.
TableFileRead ReadTableFile(const TableFileKind& kind, DeviceModel model, std::string_view file, EditTexts& edits);

// The bytes of the file for a grid kind: N lines of rows 1..N, columns 1..F, whatever the grid's
// shape. Empty for a kind of one line.
std::string WriteTableFile(const TableFileKind& kind, DeviceModel model, const GridCells& grid);

// The bytes of the file for a one-line kind: its one line. Empty for a grid kind.
std::string WriteTableFile(const TableFileKind& kind, DeviceModel model, const EditTexts& edits);

// Empties the grid of a page 0 to 4 and numbers its rows: every cell of rows 1 and on, column 0
// included, is emptied and column 0 gets the row number; the header row is kept. The rows and
// columns covered are those shown and also those a file of the page holds for the model, so that a
// save after the clear writes no text kept out of sight. Returns false, changing nothing, on any
// other page.
bool ClearTableGrid(int page, DeviceModel model, GridCells& grid);

}  // namespace orvanta::files
