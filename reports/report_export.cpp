/*
 * Settles the choices of an export run (translation, separator, path) and turns each answer of the
 * link into a line of the file.
 */
#include "orvanta/reports.h"
#include "reports/report_plan.h"

#include <algorithm>

namespace orvanta::reports {

bool ReportTranslates(tables::DeviceModel model, bool dosEncoding) {
    return model == tables::DeviceModel::MP5043 && dosEncoding;
}

char ReportSeparator(std::string_view separatorText) {
    return separatorText.empty() ? kDefaultSeparator : separatorText.front();
}

std::string ReportFilePath(std::string_view directory, std::string_view fileName) {
    std::string path(directory);
    if (!path.empty() && path.back() != '/') path += '/';
    path += fileName;
    return path;
}

std::string ReportLine(std::string_view answer, char separator) {
    // Without this return, size() - 1 below would wrap around. AppendReportLine still adds the
    // line end, so an empty answer becomes a blank line.
    if (answer.empty()) return {};
    const std::size_t semicolon = answer.find(';');
    const std::size_t begin = semicolon == std::string_view::npos ? 0 : semicolon + 1;
    // For "1;2;abc;" begin is 2 and end is 7, which gives "2;abc". For "5;" begin is 2 and end is
    // 1, so the comparison below yields an empty line.
    const std::size_t end = answer.size() - 1;
    std::string line = begin < end ? std::string(answer.substr(begin, end - begin)) : std::string();
    if (separator != ';') std::replace(line.begin(), line.end(), ';', separator);
    return line;
}

void AppendReportLine(std::string& out, std::string_view answer, char separator) {
    out += ReportLine(answer, separator);
    out += kReportLineEnd;
}

}  // namespace orvanta::reports
