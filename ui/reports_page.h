// The reports page, TabSheet10 ("Отчеты"): a check box and a file name for each of the seven
// turnover reports, the field separator, the export directory, the run's progress and buttons.
#pragma once

#include <string_view>

#include "orvanta/reports.h"
#include "ui/controls.h"

namespace orvanta::ui {

// The controls of TabSheet10 as created: every check box unticked, the default file names, ";" as
// separator, and an empty directory until the settings are loaded.
ControlList ReportsPageControls();

// The check box that ticks a report and the edit of its file name.
struct ReportControls {
    reports::ReportKind kind;
    std::string_view checkBox;
    std::string_view fileNameEdit;
};
const ReportControls& ControlsOfReport(reports::ReportKind kind);

}  // namespace orvanta::ui
