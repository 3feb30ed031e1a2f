/*
 * Turns a request into the ordered steps of a run without touching a file or the register. The
 * separator and the translate flag are worked out once, before the loop, so they hold for the
 * whole run.
 */
#include "orvanta/reports.h"
#include "reports/report_plan.h"

namespace orvanta::reports {

std::array<std::string, kReportCount> DefaultReportFileNames() {
    std::array<std::string, kReportCount> names;
    for (const ReportInfo& report : kReports) names[IndexOf(report.kind)] = std::string(report.defaultFileName);
    return names;
}

ReportRunPlan PlanReportRun(const ReportRunRequest& request) {
    ReportRunPlan plan;
    plan.separator = ReportSeparator(request.separatorText);
    const bool translate = ReportTranslates(request.model, request.dosEncoding);
    // Walking kReports, not the request, fixes the run order: with payments and taxes ticked,
    // taxes come first.
    for (const ReportInfo& report : kReports) {
        const std::size_t index = IndexOf(report.kind);
        if (!request.ticked[index]) continue;
        ReportStep step;
        step.kind = report.kind;
        step.fileName = request.fileNames[index];
        step.path = ReportFilePath(request.directory, step.fileName);
        step.table = report.table;
        // Both ends are inclusive: departments on NeonW give records 1 to 99.
        step.records = {1, ReportRecordCount(report.kind, request.model)};
        step.translate = translate;
        plan.steps.push_back(std::move(step));
    }
    return plan;
}

}  // namespace orvanta::reports
