// The export files of the turnover reports and the plan of an export run: where a report's file
// goes, how one read answer becomes one line of it, which answers the link translates, and the
// steps a run takes. Used by the report run (reports/report_transfer.cpp) and its tests.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvanta/reports.h"

namespace orvanta::reports {

// A report from its short name ("art" ... "operac"), matched without regard to ASCII case.
std::optional<ReportKind> ParseReportKey(std::string_view key);

// How many records a report reads on a model: records 1 to this number, all of them, whatever
// they hold. The articles report follows the goods count (10000; 5000 on the Datecs MP-50 Junior,
// 5840 on the Datecs MP-50.43); the departments report has 20 records, 99 on Neon-W; the goods
// groups report 99; the operators report 20, 30 on the Datecs MP-50.43 and Neon-W; the taxes,
// payments and shift operations reports one each.
int ReportRecordCount(ReportKind kind, tables::DeviceModel model);

}  // namespace orvanta::reports

// ------------------------------------------------------------------------------------------------
// The export files of the turnover reports: where a report's file goes, how one read answer
// becomes one line of it, and which answers the link translates.
//
// The program does not interpret a report's fields; it passes every record through to its file.
// A line holds the second of the two leading fields of the answer, then the record's own fields in
// the register's order, separated by the separator, with none after the last, and ends with CR LF.
// The bytes are those the link returned; nothing else is converted.

namespace orvanta::reports {

inline constexpr char kDefaultSeparator = ';';
inline constexpr std::string_view kReportLineEnd = "\r\n";

// The `mode` every report read passes to the link.
inline constexpr int kReportMode = 0;

// Whether the reads of a run pass `translate` 1. Only a Datecs MP-50.43 with the DOS code page
// ticked translates, and then all seven reports do, so that the files of one run share one code
// page whichever reports are ticked.
bool ReportTranslates(tables::DeviceModel model, bool dosEncoding);

// The separator from the text of the separator edit (Windows-1251 bytes): its first byte, or ";"
// when the edit is empty.
char ReportSeparator(std::string_view separatorText);

// The path of an export file: the directory, then the file name. A directory that does not end in
// "/" gets one in between, so that a name is never run on to the directory's last part; an empty
// directory leaves the name alone, relative to the current directory. A "\" at the end is a
// character of the directory's name here, not a separator.
std::string ReportFilePath(std::string_view directory, std::string_view fileName);

// The line of one read answer, without its line end: the answer less everything up to and
// including its first ";" and less its last character (the ";" that closes the last field), with
// every ";" left in it replaced by the separator. An answer with no ";" loses only its last
// character; one whose only ";" is its last character gives an empty line.
std::string ReportLine(std::string_view answer, char separator);

// Appends the line of one answer and its CR LF.
void AppendReportLine(std::string& out, std::string_view answer, char separator);

}  // namespace orvanta::reports

// ------------------------------------------------------------------------------------------------
// The plan of a report export run. The loop that reads the records, with its attempts and the
// error prompt, walks the steps in order and builds each line with AppendReportLine and the plan's
// separator.

namespace orvanta::reports {

struct ReportRunPlan {
    // Fixed when the run starts, so that every line of a run has the same separator.
    char separator = kDefaultSeparator;
    // The ticked reports in run order; empty when none is ticked, and the run then only reports
    // itself done and touches no file.
    std::vector<ReportStep> steps;
};

ReportRunPlan PlanReportRun(const ReportRunRequest& request);

}  // namespace orvanta::reports
