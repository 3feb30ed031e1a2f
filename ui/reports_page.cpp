#include "ui/reports_page.h"

#include <array>

namespace orvanta::ui {

namespace {

constexpr const char* kPage = "TabSheet10";

struct Report {
    const char* checkBox;
    const char* caption;
    const char* edit;
    const char* fileName;
};

// In the order a run takes the reports.
constexpr std::array<Report, 7> kReports = {{
    {"CheckBox3", "обороты по артикулам", "Edit38", "RepArt.dat"},
    {"CheckBox4", "обороты по отделам", "Edit39", "RepOtd.dat"},
    {"CheckBox5", "обороты по группам товаров", "Edit40", "RepGrp.dat"},
    {"CheckBox8", "обороты по операторам", "Edit42", "RepOperat.dat"},
    {"CheckBox9", "обороты по налогам", "Edit43", "RepNalog.dat"},
    {"CheckBox10", "обороты по оплатам", "Edit44", "RepOpl.dat"},
    {"CheckBox11", "обороты по операциям за смену", "Edit45", "RepOperac.dat"},
}};

}  // namespace

ControlList ReportsPageControls() {
    ControlList list;
    // The reports in rows at the left, each file name beside its check box; the run's settings
    // and progress in a column at the right.
    int top = 8;
    for (const Report& report : kReports) {
        list.push_back(MakeControl(ControlKind::CheckBox, report.checkBox, kPage, report.caption, 8, top + 2, 233, 17));
        list.push_back(MakeControl(ControlKind::Edit, report.edit, kPage, report.fileName, 248, top, 145, 21));
        top += 24;
    }
    list.push_back(MakeControl(ControlKind::Button, "Button17", kPage, "Установить все", 8, top + 8, 113, 25));
    list.push_back(MakeControl(ControlKind::Button, "Button18", kPage, "Очистить все", 128, top + 8, 113, 25));

    constexpr int kRight = 416;
    constexpr int kRightWidth = 417;
    Control separatorLabel =
        MakeControl(ControlKind::Label, "Label43", kPage, "разделитель между полями", kRight, 11, 160, 16);
    separatorLabel.buddy = "Edit41";
    list.push_back(separatorLabel);
    list.push_back(MakeControl(ControlKind::Edit, "Edit41", kPage, ";", kRight + 168, 8, 25, 21));
    list.push_back(MakeControl(ControlKind::DirectoryEdit, "DirectoryEdit1", kPage, "", kRight, 40, kRightWidth, 21));
    list.push_back(MakeControl(ControlKind::Label, "Label44", kPage, "", kRight, 72, kRightWidth, 16));
    list.push_back(MakeControl(ControlKind::ProgressBar, "ProgressBar2", kPage, "", kRight, 96, kRightWidth, 16));
    list.push_back(MakeControl(ControlKind::Button, "Button19", kPage, "Чтение отчетов", kRight, 128, 137, 25));
    return list;
}

}  // namespace orvanta::ui
