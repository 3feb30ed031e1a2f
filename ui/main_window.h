// The main window, TForm1, as data: the page control with its 24 pages in page index order, the
// grids, the connection group, the coding interval group and the command buttons. The labels and
// edits of the parameter, logo and reports pages come from their own lists.
#pragma once

#include "ui/controls.h"

namespace orvanta::ui {

// Every page in page index order: TabSheet1..TabSheet9, TabSheet11..TabSheet23, TabSheet10,
// TabSheet24. The place of a page in this list is the index the page change rules test.
inline constexpr int kPageCount = 24;

// The name of the page at a page index ("TabSheet10" for 22), or an empty text out of range.
const char* PageName(int pageIndex);
// The page index of a page name, or -1.
int PageIndexOf(const std::string& pageName);

// The main window and everything it holds apart from the contents of the parameter, logo and
// reports pages.
ControlList MainWindowControls();

}  // namespace orvanta::ui
