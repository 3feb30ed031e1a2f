// The SD-card sales base window, TForm4: a grid of the goods and their sales counters read from a
// Neon register's memory card, the directory of the card's files and the load, save and close
// buttons.
#pragma once

#include "ui/controls.h"

namespace orvanta::ui {

// The form and its controls. The form's width and height are its client area.
ControlList SalesWindowControls();

}  // namespace orvanta::ui
