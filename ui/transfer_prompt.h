// The transfer error prompt, TForm3: shown modally when a record fails ten times in a row, it lets
// the engineer skip the record, try it again or end the operation.
#pragma once

#include "ui/controls.h"

namespace orvanta::ui {

// The form and its label and three buttons. The form's width and height are its client area, as
// for every form; its left and top are the screen place it opens at.
ControlList TransferPromptControls();

}  // namespace orvanta::ui
