// The reports page, TabSheet10 ("Отчеты"): a check box and a file name for each of the seven
// turnover reports, the field separator, the export directory, the run's progress and buttons.
#pragma once

#include "ui/controls.h"

namespace orvanta::ui {

// The controls of TabSheet10 as created: every check box unticked, the default file names, ";" as
// separator, and an empty directory until the settings are loaded.
ControlList ReportsPageControls();

}  // namespace orvanta::ui
