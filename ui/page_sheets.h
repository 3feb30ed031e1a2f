// The tab controls of the main window's pages: the name of each page's sheet in the window's
// descriptions ("TabSheet1") and the page a sheet shows. The core knows a page only by its
// place; the sheet names are the window's own.
#pragma once

#include <optional>
#include <string_view>

#include "orvanta/tables.h"

namespace orvanta::ui {

// The sheet that shows a page. Sheets are numbered from 1 in page order, save that the reports page,
// shown after the 22 others, keeps "TabSheet10": the pages 9 to 21 are TabSheet11 to TabSheet23.
std::string_view SheetOfPage(tables::Page page);

// The page a sheet shows, or nothing for a name that is no page's sheet.
std::optional<tables::Page> PageOfSheet(std::string_view sheet);

}  // namespace orvanta::ui
