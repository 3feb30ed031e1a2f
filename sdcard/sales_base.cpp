#include "orvanta/sdcard.h"

#include <algorithm>
#include <array>

#include "orvanta/files.h"
#include "files/text_lines.h"

namespace orvanta::sdcard {

namespace {

files::FileFailure CannotOpen(std::string_view fileName) {
    files::FileFailure failure{Status::CardFileNotOpened};
    failure.name = std::string(fileName);
    return failure;
}

// A line that cannot be split stops the load like an early end of the file, under the same title,
// with the place of the fault so that the engineer can find it on the card.
files::FileFailure BadLine(std::string_view fileName, int lineNumber) {
    files::FileFailure failure{Status::CardFileBadLine};
    failure.name = std::string(fileName);
    failure.line = lineNumber;
    return failure;
}

// Reads the counted lines of one card file into `count` columns from `firstColumn` on.
// `leadFrom` is where the search for the ";" that ends the leading field starts: the sales file's
// leading field is at least one character long, so its search starts at the second character.
// Returns the rows filled, setting `failure` when the file stops short or a line is malformed.
template <std::size_t count>
int LoadColumns(std::string_view bytes, std::string_view fileName, std::size_t leadFrom, int firstColumn,
                files::GridCells& grid, std::optional<files::FileFailure>& failure) {
    std::array<std::string_view, count> fields;
    files::LineReader lines(bytes);
    for (int row = 1; row <= kSalesRows; ++row) {
        std::optional<std::string_view> line;
        do {
            line = lines.Next();
        } while (line && line->empty());
        if (!line) {
            failure = files::EndOfFileFailure();
            return row - 1;
        }
        const auto lead = line->size() > leadFrom ? line->find(';', leadFrom) : std::string_view::npos;
        if (lead == std::string_view::npos || !files::SplitFields(line->substr(lead + 1), fields)) {
            failure = BadLine(fileName, lines.LineNumber());
            return row - 1;
        }
        for (std::size_t c = 0; c < count; ++c) {
            std::string text(fields[c]);
            if (firstColumn + static_cast<int>(c) == kNameColumn)
                std::replace(text.begin(), text.end(), kNameSpaceByte, ' ');
            grid.SetCell(row, firstColumn + static_cast<int>(c), std::move(text));
        }
    }
    return kSalesRows;
}

}  // namespace

SalesLoad LoadSalesBase(std::string_view upload, std::string_view sales, files::GridCells& grid) {
    SalesLoad result;
    result.goodsRows = LoadColumns<kUploadFields>(upload, kUploadFileName, 0, 1, grid, result.failure);
    if (result.failure) return result;
    result.salesRows = LoadColumns<kSalesFields>(sales, kSalesFileName, 1, kUploadFields + 1, grid, result.failure);
    return result;
}

std::string SalesFilePath(std::string_view directory, std::string_view fileName) {
    std::string path(directory);
    if (path.empty() || path.back() != '/') path.push_back('/');
    path.append(fileName);
    return path;
}

SalesLoad LoadSalesBaseFromDirectory(std::string_view directory, files::GridCells& grid) {
    const auto upload = files::ReadFileBytes(files::PathFromUtf8(SalesFilePath(directory, kUploadFileName)));
    if (!upload) return {0, 0, CannotOpen(kUploadFileName)};
    const auto sales = files::ReadFileBytes(files::PathFromUtf8(SalesFilePath(directory, kSalesFileName)));
    if (!sales) return {0, 0, CannotOpen(kSalesFileName)};
    return LoadSalesBase(*upload, *sales, grid);
}

std::string WriteSalesExport(const files::GridCells& grid) {
    std::string out;
    out.reserve(static_cast<std::size_t>(kSalesRows) * (kSalesColumns + 2));
    for (int row = 1; row <= kSalesRows; ++row) {
        for (int column = 1; column <= kSalesColumns; ++column) files::AppendField(out, grid.Cell(row, column));
        out.append(files::kLineEnd);
    }
    return out;
}

}  // namespace orvanta::sdcard
