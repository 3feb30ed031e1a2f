// The whole-register profile window, "Профиль": the profile's folder, the pages it takes, the
// three runs (from the register into the folder, from the folder into the register, and the
// comparison of the two) and the records the comparison found.
#pragma once

#include "ui/controls.h"

namespace orvanta::ui {

// The form and its controls. The form's width and height are its client area.
ControlList ProfileWindowControls();

}  // namespace orvanta::ui
