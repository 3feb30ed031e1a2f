#include "files/table_files.h"

#include <algorithm>
#include <vector>

#include "files/text_lines.h"

namespace orvanta::files {

TableFileRead ReadGridLines(std::string_view file, int lineCount, int fieldCount, GridCells& grid) {
    TableFileRead result;
    std::vector<std::string_view> fields(static_cast<std::size_t>(fieldCount));
    LineReader lines(file);
    for (int row = 1; row <= lineCount; ++row) {
        const auto line = lines.Next();
        if (!line || line->empty()) {
            result.failure = RecordCountFailure(row - 1, lineCount);
            return result;
        }
        if (!SplitFields(*line, fields)) {
            result.failure = FieldCountFailure(*line);
            return result;
        }
        for (int column = 1; column <= fieldCount; ++column) {
            grid.SetCell(row, column, std::string(fields[static_cast<std::size_t>(column - 1)]));
        }
        result.rows = row;
    }
    return result;
}

TableFileRead ReadTableFile(const TableFileKind& kind, DeviceModel model, std::string_view file, GridCells& grid) {
    if (!kind.IsGrid()) return {};
    const auto shape = GridShapeOf(kind, model);
    return ReadGridLines(file, shape.lines, shape.fields, grid);
}

TableFileRead ReadTableFile(const TableFileKind& kind, DeviceModel model, std::string_view file, EditTexts& edits) {
    TableFileRead result;
    if (kind.IsGrid()) return result;
    LineReader lines(file);
    const auto line = lines.Next();
    if (!line || line->empty()) {
        result.failure = EndOfFileFailure();
        return result;
    }
    std::string_view rest = *line;
    for (const auto edit : EditLayoutOf(kind, model).reading) {
        const auto end = rest.find(';');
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
        const auto found = edit.empty() ? edits.end() : edits.find(edit);
        AppendField(out, found == edits.end() ? std::string_view() : std::string_view(found->second));
    }
    out.append(kLineEnd);
    return out;
}

bool ClearTableGrid(int page, DeviceModel model, GridCells& grid) {
    if (page < 0 || page > 4) return false;
    const auto kind = TableFileKindOfPage(page);
    const auto shape = GridShapeOf(*kind, model);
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
