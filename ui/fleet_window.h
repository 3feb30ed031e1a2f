// The window of many registers, "Парк касс": the list of registers (typed, opened from a file or
// filled by a search of every port), the job run on each of them (a profile written, saved or
// compared), a row per register with its progress and how it ended, and the run's report.
#pragma once

#include "ui/controls.h"

namespace orvanta::ui {

// The form and its controls. The form's width and height are its client area.
ControlList FleetWindowControls();

// The jobs of the job box, in the order of its items.
enum class FleetJobKind { Restore, Backup, Compare };

}  // namespace orvanta::ui
