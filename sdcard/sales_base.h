// The sales base of a Neon register's memory card: its goods file "upload.art" and its sales file
// "sales.art", joined by position into one grid, and the export of that grid.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/failure.h"
#include "files/grid.h"

namespace orvanta::sdcard {

inline constexpr std::string_view kUploadFileName = "upload.art";
inline constexpr std::string_view kSalesFileName = "sales.art";

// The sales grid: rows 1 to 10000; columns 1 to 10 are the goods columns of "upload.art", 11 to 16
// the counters of "sales.art".
inline constexpr int kSalesRows = 10000;
inline constexpr int kUploadFields = 10;
inline constexpr int kSalesFields = 6;
inline constexpr int kSalesColumns = kUploadFields + kSalesFields;

// Texts of the export's save dialog.
inline constexpr std::string_view kSalesExportFilter = "Файлы артикулов(*.art)|*.ART|Все файлы (*.*)|*.*";
inline constexpr std::string_view kSalesExportSaveTitle = "Сохранить файл артикулов";
inline constexpr std::string_view kSalesExportExtension = "art";

struct SalesLoad {
    int goodsRows = 0;  // rows 1..goodsRows have their columns 1 to 10 from "upload.art"
    int salesRows = 0;  // rows 1..salesRows have their columns 11 to 16 from "sales.art"
    // Why the load stopped early; the rows filled before it keep their new texts, the others
    // their old ones.
    std::optional<files::FileFailure> failure;
};

// Fills the grid from the two files' bytes: first columns 1 to 10 of rows 1 to 10000 from the
// goods file, then columns 11 to 16 from the sales file. Each line of a file starts with a leading
// field, which is dropped; empty lines are skipped and not counted, and the n-th counted line of
// each file fills row n. In the goods name every byte 0x96 becomes a space again.
//
// Stops at the end of a file before its 10000th counted line, and at a line that has no ";" after
// its leading field's first character or fewer fields than expected: that failure names the file
// and the line's number in it.
SalesLoad LoadSalesBase(std::string_view upload, std::string_view sales, files::GridCells& grid);

// The path of a card file in the directory the engineer chose: a "/" is put between them unless the
// directory text already ends with one.
std::string SalesFilePath(std::string_view directory, std::string_view fileName);

// Reads "upload.art" and "sales.art" from the directory and loads them. If either cannot be opened,
// nothing is loaded and the failure names that file.
SalesLoad LoadSalesBaseFromDirectory(std::string_view directory, files::GridCells& grid);

// The bytes of the export: for each grid row 1 to 10000, columns 1 to 16 each followed by ";",
// lines ending CR LF; names keep their spaces.
std::string WriteSalesExport(const files::GridCells& grid);

}  // namespace orvanta::sdcard
