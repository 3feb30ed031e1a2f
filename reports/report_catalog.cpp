/*
 * Turns typed report names into entries of kReports and sizes each report for a register model.
 * ParseReportList cuts its text at the commas and passes each piece to ParseReportKey, which scans
 * kReports for the key. The flags it returns are indexed by IndexOf, which the compile-time check
 * ties to the table's order.
 */
#include "orvanta/reports.h"
#include "reports/report_plan.h"

#include <cctype>

namespace orvanta::reports {

// Report(kind) looks a report up by its place in kReports.
static_assert([] {
    // Moving a row of kReports without its enumerator, or the reverse, stops the build here.
    for (std::size_t i = 0; i < kReports.size(); ++i) {
        if (IndexOf(kReports[i].kind) != i) return false;
    }
    return true;
}());

namespace {

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values, which a plain char can hold for bytes
        // above 127, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

int ReportRecordCount(ReportKind kind, tables::DeviceModel model) {
    using enum tables::DeviceModel;
    switch (kind) {
        case ReportKind::Articles: return tables::GoodsRecordCount(model);
        case ReportKind::Departments: return model == NeonW ? 99 : 20;
        case ReportKind::Groups: return 99;
        case ReportKind::Operators: return model == MP5043 || model == NeonW ? 30 : 20;
        case ReportKind::Taxes:
        case ReportKind::Payments:
        case ReportKind::Operations: return 1;
    }
    return 0;
}

std::optional<ReportKind> ParseReportKey(std::string_view key) {
    for (const ReportInfo& report : kReports) {
        if (SameIgnoringAsciiCase(key, report.key)) return report.kind;
    }
    return std::nullopt;
}

std::optional<std::array<bool, kReportCount>> ParseReportList(std::string_view list) {
    std::array<bool, kReportCount> ticked{};
    while (true) {
        const std::size_t comma = list.find(',');
        // Without a comma, substr takes the whole rest. Blanks are not trimmed, so "art, opl"
        // fails on " opl"; "art," fails on the empty piece left after the comma.
        const auto kind = ParseReportKey(list.substr(0, comma));
        if (!kind) return std::nullopt;
        ticked[IndexOf(*kind)] = true;
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return ticked;
}

}  // namespace orvanta::reports
