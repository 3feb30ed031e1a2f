// The goods base file that a Neon register takes from its memory card.
#pragma once

#include <string>
#include <string_view>

#include "files/grid.h"

namespace orvanta::sdcard {

// The file always has this many lines and fields, whatever model is selected.
inline constexpr int kGoodsBaseLines = 10000;
inline constexpr int kGoodsBaseFields = 10;
// The goods name column; in the file its spaces are stored as kNameSpaceByte.
inline constexpr int kNameColumn = 2;
// The en dash of Windows-1251. The card files store the spaces of a name as this byte; the sales
// base viewer turns them back into spaces.
inline constexpr char kNameSpaceByte = '\x96';

// Texts of the save dialog.
inline constexpr std::string_view kGoodsBaseFilter = "Файлы артикулов(*.art)|*.ART|Все файлы (*.*)|*.*";
inline constexpr std::string_view kGoodsBaseSaveTitle = "Сохранить файл артикулов на SD-диск";
inline constexpr std::string_view kGoodsBaseExtension = "art";
inline constexpr std::string_view kGoodsBaseDefaultName = "goodbase.art";

// The bytes of the goods base: for each goods grid row 1 to 10000, columns 1 to 10, each followed by
// ";", lines ending CR LF. In the name every space becomes kNameSpaceByte; the grid itself is left
// as it is, so the goods page keeps showing, saving and writing its names with spaces.
std::string WriteGoodsBase(const files::GridCells& goods);

}  // namespace orvanta::sdcard
