// Which pages of the main window a connection to each model shows and hides, and which a
// disconnection does. The window follows it when it connects; the command line refuses a page
// the model's window never shows, since that page's table is not the model's.
#pragma once

#include <array>

#include "ui/main_window.h"

namespace orvanta::ui {

// What a connection or a disconnection does to a page.
enum class PageState { Shown, Hidden, Kept };

// Per page index (ui::PageName), the pages a connection to a model 0..4 shows and hides.
std::array<PageState, kPageCount> ConnectedPages(int model);
// The pages a disconnection shows and hides.
std::array<PageState, kPageCount> DisconnectedPages();

}  // namespace orvanta::ui
