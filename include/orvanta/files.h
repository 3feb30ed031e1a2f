// Table files: reading and writing the text files each page keeps its table in, and replacing a file
// safely.
//
// Part of the public surface of the Orvanta core library; everything here is plain C++ with no
// toolkit header.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "orvanta/result.h"
#include "orvanta/tables.h"

// ------------------------------------------------------------------------------------------------
// A failed file command, as the window reports it: one modal message box.

namespace orvanta::files {

// What failed is the kind, one of the file block of the one list of results; the rest is the data
// its message quotes. The words come from DescribeFileFailure().
struct FileFailure {
    Status kind = Status::FileNotOpened;
    // FileRecordCount: the lines read. FileFieldCount, FileLineTooLong, FileBinary,
    // FileTooManyFields, CardFileBadLine: the number of the line at fault, from 1.
    int line = 0;
    // FileRecordCount: the records expected. FileLineTooLong: the longest line allowed, in bytes.
    // FileTooManyFields: the fields of the line at fault.
    int count = 0;
    // FileTooManyFields: the most fields the page's records have.
    int limit = 0;
    // FileOtherPage, FileTooManyFields: the page the file was given for; FileOtherPage: the page
    // whose file it is.
    std::optional<tables::Page> page{};
    std::optional<tables::Page> otherPage{};
    // FileOtherPage: the file's extension. CardFileNotOpened, CardFileBadLine: the card file's name.
    std::string name{};
    // Windows-1251 bytes quoted from the file, shown directly after the fixed words (the first
    // character of a bad line). They stay bytes here and are converted when the words are made.
    std::string quotedBytes{};
    // What the fixed words leave out, UTF-8, shown on a line of its own after them: the system's
    // reason (no space left, a read-only file system) or what the caller adds. Empty when there is
    // nothing to add.
    std::string detail{};
};

// The words of a failure (UTF-8): the message box's title, its fixed words with the quoted bytes
// converted from Windows-1251, and what the fixed words leave out, for a line of its own (the
// number of a line with too few fields, the failure's detail); empty when there is nothing.
struct FileFailureWords {
    std::string title;
    std::string text;
    std::string detail;
};
FileFailureWords DescribeFileFailure(const FileFailure& failure);

// The system's reason for a failed file operation in the programs' language for the common cases
// (no space, a read-only file system, no permission, no such file...), the system's own words
// otherwise.
std::string DescribeSystemError(const std::error_code& error);
// The failure with the system's reason as its detail; unchanged when `error` holds no error.
FileFailure WithSystemReason(FileFailure failure, const std::error_code& error);

// A file to be read cannot be opened.
FileFailure OpenFailure();
// A file to be saved cannot be created.
FileFailure CreateFailure();
// Writing a file to be saved failed.
FileFailure WriteFailure();
// A grid file ended, or had an empty line, before `expected` lines were read.
FileFailure RecordCountFailure(int linesRead, int expected);
// A one-line file is empty or its line is empty; also a sales file that ends early.
FileFailure EndOfFileFailure();
// A grid file line with fewer fields than the kind expects; `line` is that line, `number` its number
// from 1, told on the line after the fixed words.
FileFailure FieldCountFailure(std::string_view line, int number);
// A table file line, number `line` from 1, longer than `longest` bytes before its line end.
FileFailure LongLineFailure(int line, std::size_t longest);
// A table file that is not text in Windows-1251: one with a NUL byte in line `line` (a binary
// file), one that starts with the byte order mark of UTF-16, and one written in UTF-8.
FileFailure BinaryFileFailure(int line);
FileFailure Utf16FileFailure();
FileFailure Utf8FileFailure();

// Whether a failure is the early end of a file (no line, or an empty one, where one was expected),
// after which the lines read before it are whole, rather than a line that could not be read: a
// write over a coding interval within those rows may rely on them.
bool IsEarlyEnd(const FileFailure& failure);

}  // namespace orvanta::files

// ------------------------------------------------------------------------------------------------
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

// ------------------------------------------------------------------------------------------------
// Reading a whole file, and replacing a file so that a failed save never destroys the old one.

namespace orvanta::files {

// A path from the text a user typed or a program was given (UTF-8), and back. Every file name
// that the core and its clients hold as text goes through these on its way to the system: on
// Windows the system takes UTF-16, on Linux the bytes pass as they are.
std::filesystem::path PathFromUtf8(std::string_view text);
std::string PathToUtf8(const std::filesystem::path& path);

// The bytes of a file, or nothing when it cannot be opened or read (a directory cannot be read).
// Which message that gives depends on the file: OpenFailure() for a table file. Each of these
// readers puts the system's reason for a failure into `error` when given (WithSystemReason makes
// it the message's detail), and clears it on success.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::error_code* error = nullptr);

// The first `limit` bytes of a file, all of it when it is shorter, or nothing when it cannot be
// opened or read: for a reader that never uses more, so that a huge file is not held whole.
std::optional<std::string> ReadFileStart(const std::filesystem::path& path, std::size_t limit,
                                         std::error_code* error = nullptr);

// The bytes of a file up to the end of its `lines`-th line, all of it when it has fewer, or nothing
// when it cannot be opened or read: what a reader that takes no more than that many lines can use.
// Reading also stops once the line being read has grown past `longestLine` bytes (and a CR), so a
// reader that refuses such a line still finds it too long, and a file without line ends, or one
// that never ends, is never held whole: at most `lines` lines of `longestLine` bytes and one block.
std::optional<std::string> ReadFileLines(const std::filesystem::path& path, int lines, std::size_t longestLine,
                                         std::error_code* error = nullptr);

// Makes `bytes` the contents of the file at `path`. They are written to a new file beside it, flushed
// to the disk and then renamed over it, so until the very end the old file, if any, is untouched,
// and after a failure it is still there as it was. A replaced file keeps its permission bits where
// the user may set them; a path that is a symbolic link replaces the file the link points to. A
// device or a pipe by that name, which renaming cannot replace, is written directly.
//
// Failures: CreateFailure() when the file cannot be created (no such directory, the name is a
// directory, the directory or an existing file refuses writing); WriteFailure() when writing,
// flushing or the final rename fails. After a failure no file of ours is left behind.
std::optional<FileFailure> ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// Whether a file can be created at `path`: it does not name a folder, and its folder (the current
// one for a bare name) exists and lets this user create files in it. A run that writes a file at
// its end checks this before it starts, so that a long read does not end with nowhere to put it.
// Empty when it can; else CreateFailure() with the reason (a folder, no such folder, no rights).
std::optional<FileFailure> CheckFileCreation(const std::filesystem::path& path);

}  // namespace orvanta::files

// ------------------------------------------------------------------------------------------------
// The eight kinds of table file: which page each belongs to, its extension, what it holds, and how
// many lines and fields a file of each kind has for each register model.

namespace orvanta::files {

using tables::DeviceModel;

enum class FileKind {
    Goods,               // art
    Operators,           // opr
    PaymentTypes,        // opl
    Departments,         // otd
    HeaderText,          // hft, on pages 4 and 12
    RegisterParameters,  // pak
    ReceiptParameters,   // pac
    ServiceInformation,  // slu
};

// What a table file holds: the rows of a grid page, one record a line, or the one record of a
// parameter page on one line.
enum class FileContent { GridRows, ParameterLine };

// The file kind of one page. The header text kind has two pages, so there are nine of these.
struct TableFileKind {
    FileKind kind = FileKind::Goods;
    tables::Page page = tables::Page::Goods;
    std::string_view extension;  // without a dot
    FileContent content = FileContent::GridRows;

    bool IsGrid() const { return content == FileContent::GridRows; }
};

// The kind of a page, or nothing for a page without one.
std::optional<TableFileKind> TableFileKindOfPage(tables::Page page);
std::span<const TableFileKind> AllTableFileKinds();

// Lines and fields of a grid kind's file; file line n is grid row n, field c is grid column c.
struct GridFileShape {
    int lines = 0;
    int fields = 0;
};
// Zero lines and fields for a kind of one line.
GridFileShape GridShapeOf(const TableFileKind& kind, DeviceModel model);

// The fields of a kind of one line, by the ids of the page's record layout (tables.h). `written`
// is the line a save writes, in order; an empty id there is a field written empty whatever the page
// holds (the eleventh field of the service kind for Neon, Datecs MP-50.43 and Neon-W). `reading` is
// the order an open fills. Both are empty for a grid kind.
struct EditLineLayout {
    std::vector<std::string_view> written;
    std::vector<std::string_view> reading;
};
EditLineLayout EditLayoutOf(const TableFileKind& kind, DeviceModel model);

}  // namespace orvanta::files

// ------------------------------------------------------------------------------------------------
// Table files: the texts of a table page kept as a text file, and the Clear-grid command.
//
// A file holds the page as the engineer sees it: the bytes of the cells or edits, untrimmed and
// unconverted, every field followed by ";", one record a line. These functions work on bytes only;
// choosing the file, reading and replacing it on disk (files/file_io.h) and showing a failure are
// the caller's steps.

namespace orvanta::files {

// The texts of a parameter page by field id ("register.1"); a field missing from the map reads as
// empty. The one type of the page tables.
using tables::EditTexts;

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
// never puts after a leading byte, and a capital before a Ukrainian letter (capital ghe, small i) makes a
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
bool ClearTableGrid(tables::Page page, DeviceModel model, GridCells& grid);

}  // namespace orvanta::files

// ------------------------------------------------------------------------------------------------
// A page's table file as both clients read and write it: the file kind of the page where the
// window has one, and otherwise the same line format (files/page_lines.h).

namespace orvanta::files {

// The texts of one page between a file and the register: the grid of a grid page, the edits of a
// parameter page. Only the one the page has is used.
struct PageTexts {
    Grid grid{0, 0};
    EditTexts edits;
};

// Empty texts for a page, the grid given the rows and columns the page shows for the model.
PageTexts EmptyPageTexts(tables::Page page, tables::DeviceModel model);

// Reads the bytes of the page's file into the texts; the failure, when there is one, is the
// window's message for it. A page without a register table reads nothing.
TableFileRead ReadPageFile(tables::Page page, tables::DeviceModel model, std::string_view bytes, PageTexts& texts);

// How many lines of its file the page reads for the model (0 for a page without a register table).
int PageFileLines(tables::Page page, tables::DeviceModel model);

// The bytes of the page's file.
std::string WritePageFile(tables::Page page, tables::DeviceModel model, const PageTexts& texts);

// The most fields a line of the page's file has for any model (0 for a page without a register
// table).
int PageFileFields(tables::Page page);

// Whether a file named `fileName` (UTF-8) with these bytes is plainly the file of another page, for
// a client that takes a file by its name without a dialog that offers only the page's kind: a name
// whose extension (in any case) is the file kind of another page, or a line among those the page
// reads with more fields than the page's records have for any model. The failure names the page
// the file is for, or the line, and the page asked for. Nothing when neither is so.
std::optional<FileFailure> CheckFileForPage(tables::Page page, std::string_view fileName, std::string_view bytes);

}  // namespace orvanta::files
