// The seven turnover reports of the register: their tables, how many records each model keeps,
// their default export file names, and the controls of the reports page that choose them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "tables/models.h"

namespace orvanta::reports {

// The reports in the order a run takes them.
enum class ReportKind { Articles, Departments, Groups, Operators, Taxes, Payments, Operations };

inline constexpr int kReportCount = 7;

struct ReportInfo {
    ReportKind kind;
    // The short name the command line's --only takes, and the key of the report's file name in
    // the "Reports" section of the settings file.
    std::string_view key;
    std::string_view settingsKey;
    std::string_view defaultFileName;
    int table;
    // The reports page's check box and file name edit of the report.
    std::string_view checkBox;
    std::string_view fileNameEdit;
};

// The taxes report comes before the payments report although its table, 78, follows theirs, 77.
inline constexpr std::array<ReportInfo, kReportCount> kReports = {{
    {ReportKind::Articles, "art", "Art", "RepArt.dat", 65, "CheckBox3", "Edit38"},
    {ReportKind::Departments, "otd", "Otd", "RepOtd.dat", 74, "CheckBox4", "Edit39"},
    {ReportKind::Groups, "grp", "Grp", "RepGrp.dat", 75, "CheckBox5", "Edit40"},
    {ReportKind::Operators, "operat", "Operat", "RepOperat.dat", 76, "CheckBox8", "Edit42"},
    {ReportKind::Taxes, "nalog", "Nalog", "RepNalog.dat", 78, "CheckBox9", "Edit43"},
    {ReportKind::Payments, "opl", "Opl", "RepOpl.dat", 77, "CheckBox10", "Edit44"},
    {ReportKind::Operations, "operac", "Operac", "RepOperac.dat", 79, "CheckBox11", "Edit45"},
}};

constexpr std::size_t IndexOf(ReportKind kind) { return static_cast<std::size_t>(kind); }
constexpr const ReportInfo& Report(ReportKind kind) { return kReports[IndexOf(kind)]; }

// How many records a report reads on a model: records 1 to this number, all of them, whatever
// they hold. The articles report follows the goods count (10000; 5000 on the Datecs MP-50 Junior,
// 5840 on the Datecs MP-50.43); the departments report has 20 records, 99 on Neon-W; the goods
// groups report 99; the operators report 20, 30 on the Datecs MP-50.43 and Neon-W; the taxes,
// payments and shift operations reports one each.
int ReportRecordCount(ReportKind kind, tables::DeviceModel model);

// A report from its short name ("art" ... "operac"), matched without regard to ASCII case.
std::optional<ReportKind> ParseReportKey(std::string_view key);

// Which reports a comma-separated list of short names ticks ("art,opl"); nothing when a name is
// unknown or the list holds an empty name. A name given twice ticks its report once.
std::optional<std::array<bool, kReportCount>> ParseReportList(std::string_view list);

}  // namespace orvanta::reports
