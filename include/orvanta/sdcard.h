// The SD-card files of a Neon register: the goods base and the sales export.
//
// Part of the public surface of the Orvanta core library; everything here is plain C++ with no
// toolkit header.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "orvanta/files.h"

// ------------------------------------------------------------------------------------------------
// The goods base file that a Neon register takes from its memory card.

namespace orvanta::sdcard {

// The file always has this many lines and fields, whatever model is selected.
inline constexpr int kGoodsBaseLines = 10000;
inline constexpr int kGoodsBaseFields = 10;
// The goods name column; in the file its spaces are stored as kNameSpaceByte.
inline constexpr int kNameColumn = 2;
// The en dash of Windows-1251. The card files store the spaces of a name as this byte; the sales
// base viewer turns them back into spaces.
inline constexpr char kNameSpaceByte = '\x96';

// Texts of the save dialog (UTF-8, from the catalog).
extern const std::string_view kGoodsBaseFilter;
extern const std::string_view kGoodsBaseSaveTitle;
inline constexpr std::string_view kGoodsBaseExtension = "art";
inline constexpr std::string_view kGoodsBaseDefaultName = "goodbase.art";

// The bytes of the goods base: for each goods grid row 1 to 10000, columns 1 to 10, each followed by
// ";", lines ending CR LF. In the name every space becomes kNameSpaceByte; the grid itself is left
// as it is, so the goods page keeps showing, saving and writing its names with spaces.
std::string WriteGoodsBase(const files::GridCells& goods);

}  // namespace orvanta::sdcard

// ------------------------------------------------------------------------------------------------
// The sales base of a Neon register's memory card: its goods file "upload.art" and its sales file
// "sales.art", joined by position into one grid, and the export of that grid.

namespace orvanta::sdcard {

inline constexpr std::string_view kUploadFileName = "upload.art";
inline constexpr std::string_view kSalesFileName = "sales.art";

// The sales grid: rows 1 to 10000; columns 1 to 10 are the goods columns of "upload.art", 11 to 16
// the counters of "sales.art".
inline constexpr int kSalesRows = 10000;
inline constexpr int kUploadFields = 10;
inline constexpr int kSalesFields = 6;
inline constexpr int kSalesColumns = kUploadFields + kSalesFields;

// Texts of the export's save dialog (UTF-8, from the catalog).
extern const std::string_view kSalesExportFilter;
extern const std::string_view kSalesExportSaveTitle;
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
