/*
 * Describes the reports page from one table, kReports, which ties each report kind to its check
 * box, file name edit and caption. ReportsPageControls walks the table to lay out the rows, and
 * ControlsOfReport looks up the same entries by kind, so the names given to the controls and those
 * handed to callers stay the same. The column at the right is fixed and does not depend on the
 * table.
 */
#include "ui/reports_page.h"

#include <array>
#include <string>

namespace orvanta::ui {

namespace {

constexpr const char* kPage = "TabSheet10";

using reports::ReportKind;

struct Report {
    ReportControls controls;
    const char* caption;
};

// In the order a run takes the reports.
constexpr std::array<Report, reports::kReportCount> kReports = {{
    {{ReportKind::Articles, "CheckBox3", "Edit38"}, ORVANTA_TR("Orvanta", "обороты по артикулам")},
    {{ReportKind::Departments, "CheckBox4", "Edit39"}, ORVANTA_TR("Orvanta", "обороты по отделам")},
    {{ReportKind::Groups, "CheckBox5", "Edit40"}, ORVANTA_TR("Orvanta", "обороты по группам товаров")},
    {{ReportKind::Operators, "CheckBox8", "Edit42"}, ORVANTA_TR("Orvanta", "обороты по операторам")},
    {{ReportKind::Taxes, "CheckBox9", "Edit43"}, ORVANTA_TR("Orvanta", "обороты по налогам")},
    {{ReportKind::Payments, "CheckBox10", "Edit44"}, ORVANTA_TR("Orvanta", "обороты по оплатам")},
    {{ReportKind::Operations, "CheckBox11", "Edit45"}, ORVANTA_TR("Orvanta", "обороты по операциям за смену")},
}};

}  // namespace

// Indexes the table without a search or range check, so its entries must stand in the order of
// reports::IndexOf; one out of place would yield another report's controls. The reference points
// into static storage and stays valid after the call.
const ReportControls& ControlsOfReport(reports::ReportKind kind) { return kReports[reports::IndexOf(kind)].controls; }

ControlList ReportsPageControls() {
    ControlList list;
    // The reports in rows at the left, each file name beside its check box; the run's settings
    // and progress in a column at the right.
    int top = 8;
    // Rows are 24 pixels apart, from 8 for the first to 152 for the seventh, which leaves top at
    // 176. The 17-pixel check box sits 2 lower than its 21-pixel edit, to centre on it.
    for (const Report& report : kReports) {
        const std::string_view fileName = reports::Report(report.controls.kind).defaultFileName;
        list.push_back(MakeControl(ControlKind::CheckBox, std::string(report.controls.checkBox), kPage, report.caption,
                                   8, top + 2, 233, 17));
        list.push_back(MakeControl(ControlKind::Edit, std::string(report.controls.fileNameEdit), kPage,
                                   std::string(fileName), 248, top, 145, 21));
        top += 24;
    }
    // Both buttons hang from where the loop left top, here 176 + 8 = 184, so another row in the
    // table moves them down.
    list.push_back(MakeControl(ControlKind::Button, "Button17", kPage, ORVANTA_TR("Orvanta", "Установить все"), 8,
                               top + 8, 113, 25));
    list.push_back(MakeControl(ControlKind::Button, "Button18", kPage, ORVANTA_TR("Orvanta", "Очистить все"), 128,
                               top + 8, 113, 25));

    // The column ends at 416 + 417 = 833, 8 short of the page width of 841.
    constexpr int kRight = 416;
    constexpr int kRightWidth = 417;
    Control separatorLabel = MakeControl(ControlKind::Label, "Label43", kPage,
                                         ORVANTA_TR("Orvanta", "разделитель между полями"), kRight, 11, 160, 16);
    separatorLabel.buddy = "Edit41";
    list.push_back(separatorLabel);
    list.push_back(MakeControl(ControlKind::Edit, "Edit41", kPage, ";", kRight + 168, 8, 25, 21));
    list.push_back(MakeControl(ControlKind::DirectoryEdit, "DirectoryEdit1", kPage, "", kRight, 40, kRightWidth, 21));
    list.push_back(MakeControl(ControlKind::Label, "Label44", kPage, "", kRight, 72, kRightWidth, 16));
    list.push_back(MakeControl(ControlKind::ProgressBar, "ProgressBar2", kPage, "", kRight, 96, kRightWidth, 16));
    list.push_back(MakeControl(ControlKind::Button, "Button19", kPage, ORVANTA_TR("Orvanta", "Чтение отчетов"), kRight,
                               128, 137, 25));
    return list;
}

}  // namespace orvanta::ui
