/*
 * Reads and writes the text files of table pages and clears a page's grid. Reading checks the text
 * of the lines it will use before it takes any field, then fills the grid row by row or the edits
 * one by one; a failure travels in the result beside the count of what was filled. Writing walks
 * the same shapes and layouts, so a saved file has the lines and fields an open expects.
 * ReadGridLines and ReadOneLine know nothing of kinds and also serve pages without one.
 */
#include "orvanta/files.h"

#include <algorithm>
#include <vector>

#include "files/text_lines.h"
#include "orvanta/text.h"

namespace orvanta::files {

int LinesReadOf(const TableFileKind& kind, DeviceModel model) {
    return kind.IsGrid() ? GridShapeOf(kind, model).lines : 1;
}

std::optional<FileFailure> CheckTableText(std::string_view file, int lineCount) {
    if (file.starts_with("\xFF\xFE") || file.starts_with("\xFE\xFF")) return Utf16FileFailure();
    LineReader lines(file);
    std::size_t taken = 0;
    while (lines.LineNumber() < lineCount) {
        const auto line = lines.Next();
        if (!line) break;
        if (line->find('\0') != std::string_view::npos) return BinaryFileFailure(lines.LineNumber());
        // The end of this line as an offset into the file, which works because the lines are views
        // of the file's own bytes. For "ab", "cd" and "ef" ended by CR LF and a lineCount of 2 it
        // ends at 6, so the UTF-8 test below never sees "ef".
        taken = static_cast<std::size_t>(line->data() + line->size() - file.data());
    }
    if (text::LooksLikeUtf8(file.substr(0, taken))) return Utf8FileFailure();
    return std::nullopt;
}

TableFileRead ReadGridLines(std::string_view file, int lineCount, int fieldCount, GridCells& grid) {
    TableFileRead result;
    // The check covers all the lines at once and comes before the first SetCell; made row by row,
    // it could refuse a file after part of the grid was overwritten.
    result.failure = CheckTableText(file, lineCount);
    if (result.failure) return result;
    std::vector<std::string_view> fields(static_cast<std::size_t>(fieldCount));
    LineReader lines(file);
    for (int row = 1; row <= lineCount; ++row) {
        const auto line = lines.Next();
        if (!line || line->empty()) {
            // Reports the rows completed before this one: a file of 3 lines where 20 are wanted
            // fails at row 4 with a count of 3.
            result.failure = RecordCountFailure(row - 1, lineCount);
            return result;
        }
        if (line->size() > kLongestTableLine) {
            result.failure = LongLineFailure(row, kLongestTableLine);
            return result;
        }
        // The whole line is split before any cell is set, so a line with too few fields leaves its
        // row as it was. The views in fields are overwritten by the next line, which is why the
        // cells get their own strings.
        if (!SplitFields(*line, fields)) {
            result.failure = FieldCountFailure(*line, row);
            return result;
        }
        for (int column = 1; column <= fieldCount; ++column) {
            grid.SetCell(row, column, std::string(fields[static_cast<std::size_t>(column - 1)]));
        }
        result.rows = row;
    }
    return result;
}

// The line returned is a view into file, so the file's bytes must outlive it.
std::optional<std::string_view> ReadOneLine(std::string_view file, TableFileRead& read) {
    read.failure = CheckTableText(file, 1);
    if (read.failure) return std::nullopt;
    LineReader lines(file);
    const auto line = lines.Next();
    if (!line || line->empty()) {
        read.failure = EndOfFileFailure();
        return std::nullopt;
    }
    if (line->size() > kLongestTableLine) {
        read.failure = LongLineFailure(1, kLongestTableLine);
        return std::nullopt;
    }
    // A line without a single field is no file of this kind (a document or picture picked by
    // mistake), rather than a file that sets no edit and would pass for one that was opened.
    if (line->find(';') == std::string_view::npos) {
        read.failure = FieldCountFailure(*line, 1);
        return std::nullopt;
    }
    return line;
}

TableFileRead ReadTableFile(const TableFileKind& kind, DeviceModel model, std::string_view file, GridCells& grid) {
    if (!kind.IsGrid()) return {};
    const auto shape = GridShapeOf(kind, model);
    return ReadGridLines(file, shape.lines, shape.fields, grid);
}

TableFileRead ReadTableFile(const TableFileKind& kind, DeviceModel model, std::string_view file, EditTexts& edits) {
    TableFileRead result;
    if (kind.IsGrid()) return result;
    const auto line = ReadOneLine(file, result);
    if (!line) return result;
    std::string_view rest = *line;
    for (const auto edit : EditLayoutOf(kind, model).reading) {
        const auto end = rest.find(';');
        // Running out of separators ends the reading without a failure. With three edits to fill,
        // "a;b;c" sets two and leaves the third alone, as no ";" follows "c"; the caller can tell
        // from the edits count.
        if (end == std::string_view::npos) break;
        edits.insert_or_assign(std::string(edit), std::string(rest.substr(0, end)));
        rest.remove_prefix(end + 1);
        ++result.edits;
    }
    return result;
}

std::string WriteTableFile(const TableFileKind& kind, DeviceModel model, const GridCells& grid) {
    std::string out;
    if (!kind.IsGrid()) return out;
    const auto shape = GridShapeOf(kind, model);
    // Every line holds at least its separators and line end; reserving that much spares most regrowth.
    out.reserve(static_cast<std::size_t>(shape.lines) * static_cast<std::size_t>(shape.fields + 2));
    for (int row = 1; row <= shape.lines; ++row) {
        for (int column = 1; column <= shape.fields; ++column) AppendField(out, grid.Cell(row, column));
        out.append(kLineEnd);
    }
    return out;
}

std::string WriteTableFile(const TableFileKind& kind, DeviceModel model, const EditTexts& edits) {
    std::string out;
    if (kind.IsGrid()) return out;
    for (const auto edit : EditLayoutOf(kind, model).written) {
        // A field without a name and an edit missing from the map both end up as an empty field,
        // so the line keeps its number of fields.
        const auto found = edit.empty() ? edits.end() : edits.find(edit);
        AppendField(out, found == edits.end() ? std::string_view() : std::string_view(found->second));
    }
    out.append(kLineEnd);
    return out;
}

bool ClearTableGrid(tables::Page page, DeviceModel model, GridCells& grid) {
    if (tables::PageIndex(page) > tables::PageIndex(tables::Page::HeaderTexts)) return false;
    // The kind is used below without a test, so every page up to HeaderTexts must keep its entry
    // in the table of kinds.
    const auto kind = TableFileKindOfPage(page);
    const auto shape = GridShapeOf(*kind, model);
    // The counts include header row 0 and caption column 0, hence the minus one. A grid of 11 rows
    // with a file shape of 20 lines is cleared to row 20; one of 31 rows, to row 30.
    const int lastRow = std::max(grid.RowCount() - 1, shape.lines);
    const int lastColumn = std::max(grid.ColumnCount() - 1, shape.fields);
    for (int row = 1; row <= lastRow; ++row) {
        for (int column = 1; column <= lastColumn; ++column) {
            if (!grid.Cell(row, column).empty()) grid.SetCell(row, column, {});
        }
        grid.SetCell(row, 0, std::to_string(row));
    }
    return true;
}

}  // namespace orvanta::files
