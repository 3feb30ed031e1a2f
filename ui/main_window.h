// The main window, TForm1, as data: the page control with its 24 pages in page index order (their
// names and captions come from the page list of orvanta/tables.h), the grids, the connection group,
// the coding interval group and the command buttons. The labels and edits of the parameter, logo
// and reports pages come from their own lists.
#pragma once

#include "ui/controls.h"

namespace orvanta::ui {

// The main window and everything it holds apart from the contents of the parameter, logo and
// reports pages.
ControlList MainWindowControls();

}  // namespace orvanta::ui
