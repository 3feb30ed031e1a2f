// The plan of a report export run: which files are written, in which order, from which records
// of which tables. The loop that reads the records, with its attempts and the error prompt, is the
// transfer engine's or the caller's; it walks the steps in order and builds each line with
// AppendReportLine and the plan's separator.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "reports/report_catalog.h"
#include "reports/report_export.h"
#include "tables/models.h"
#include "tables/page_tables.h"

namespace orvanta::reports {

// The seven default file names, in the order of kReports.
std::array<std::string, kReportCount> DefaultReportFileNames();

// What the reports page (or the command line) asks for. Arrays are indexed by IndexOf(kind).
struct ReportRunRequest {
    std::array<bool, kReportCount> ticked{};
    std::array<std::string, kReportCount> fileNames = DefaultReportFileNames();
    std::string directory;
    // The separator edit's text; see ReportSeparator.
    std::string separatorText = ";";
    tables::DeviceModel model = tables::DeviceModel::MP550T;
    bool dosEncoding = false;
};

struct ReportStep {
    ReportKind kind = ReportKind::Articles;
    // The name as the user gave it, which the page shows while the report is read, and the path
    // of the file that is created, or emptied, for it.
    std::string fileName;
    std::string path;
    int table = 0;
    // Records 1 to N, all of them; the progress bar runs from 0 to N.
    tables::RecordRange records;
    bool translate = false;
};

struct ReportRunPlan {
    // Fixed when the run starts, so that every line of a run has the same separator.
    char separator = kDefaultSeparator;
    // The ticked reports in run order; empty when none is ticked, and the run then only shows
    // "Успешно!" and touches no file.
    std::vector<ReportStep> steps;
};

ReportRunPlan PlanReportRun(const ReportRunRequest& request);

}  // namespace orvanta::reports
