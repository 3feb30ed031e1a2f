// The report of a run on a list of registers, and the registers of a report that did not succeed.
#include <array>
#include <charconv>

#include "catalog/texts.h"
#include "orvanta/catalog.h"
#include "orvanta/fleet.h"

namespace orvanta::fleet {

namespace {

// Turns fleet results into CSV and reads such a CSV back into the registers that still need a run.
// Writing passes free text through Field; reading splits records with CsvReader, which undoes that
// quoting, and checks a row before keeping its target. The first bad row ends the reading with a
// refusal that carries its line number, and the targets gathered so far are dropped. Both
// directions rely on the same header and column order, so they must change together.
constexpr std::string_view kHeader = "port,speed,number,result,text,pages,seconds";
// Must equal the number of names in kHeader, since a row of another length is refused.
constexpr std::size_t kFields = 7;

// Text without a comma, quote or line break passes unchanged. Otherwise it is wrapped in quotes
// and inner quotes are doubled: a "b" becomes "a ""b""".
std::string Field(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string Seconds(double seconds) {
    std::array<char, 32> text{};
    // The output ignores the locale, so 12.34 gives 12.3 and no decimal comma can split the
    // column. A negative time counts as zero.
    const auto [end, error] =
        std::to_chars(text.data(), text.data() + text.size(), seconds < 0 ? 0.0 : seconds, std::chars_format::fixed, 1);
    return error == std::errc() ? std::string(text.data(), end) : std::string("0.0");
}

// One record of the report and the lines it took; false at the end of the text.
struct CsvReader {
    std::string_view text;
    int line = 1;  // the line the next record starts on

    // Nothing when a quoted field is not closed.
    std::optional<std::vector<std::string>> Next() {
        std::vector<std::string> fields(1);
        bool quoted = false;
        std::size_t at = 0;
        for (; at < text.size(); ++at) {
            const char c = text[at];
            if (quoted) {
                // Tested before the single quote, since a doubled quote stands for one quote in
                // the field and does not close it.
                if (c == '"' && at + 1 < text.size() && text[at + 1] == '"') {
                    fields.back() += '"';
                    ++at;
                } else if (c == '"') {
                    quoted = false;
                } else {
                    if (c == '\n') ++line;
                    fields.back() += c;
                }
            } else if (c == '"') {
                quoted = true;
            } else if (c == ',') {
                fields.emplace_back();
            } else if (c == '\n') {
                break;
            } else if (c != '\r') {
                // Carriage returns outside quotes are dropped, so CRLF files read like LF ones.
                fields.back() += c;
            }
        }
        if (quoted) return std::nullopt;
        // Steps past the line feed. After the last record the view is empty, which ends the
        // caller's loop.
        text = at < text.size() ? text.substr(at + 1) : std::string_view();
        return fields;
    }
};

std::optional<int> Whole(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be the number: "12x", " 12" and a value too large for int give
    // nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

FleetList Refuse(int line, const std::string& why) {
    FleetList list;
    list.refusal = ListRefusal{line, catalog::Say(catalog::kFleetReportLine, {std::to_string(line), why})};
    return list;
}

}  // namespace

std::string WriteFleetReport(const std::vector<TargetResult>& results) {
    std::string csv = std::string(kHeader) + "\n";
    for (const TargetResult& result : results) {
        std::string pages;
        for (const tables::Page page : result.result.pagesDone) {
            // Joined by spaces, so indexes 0 and 3 give "0 3" and the column needs no quoting.
            pages += (pages.empty() ? "" : " ") + std::to_string(tables::PageIndex(page));
        }
        csv += Field(result.target.port) + "," + std::to_string(result.target.speed) + "," +
               std::to_string(result.target.number) + "," + std::string(VerdictWord(result.result.verdict)) + "," +
               Field(result.result.text) + "," + pages + "," + Seconds(result.seconds) + "\n";
    }
    return csv;
}

FleetList ReadFailedTargets(std::string_view csv) {
    // A UTF-8 byte order mark would otherwise become part of the first header name.
    if (csv.starts_with("\xEF\xBB\xBF")) csv.remove_prefix(3);
    CsvReader reader{csv};
    const auto header = reader.Next();
    std::string headerLine;
    if (header) {
        for (const std::string& field : *header) headerLine += (headerLine.empty() ? "" : ",") + field;
    }
    if (headerLine != kHeader) return Refuse(1, catalog::Say(catalog::kFleetReportHeader));
    FleetList list;
    while (!reader.text.empty()) {
        const int line = ++reader.line;
        const auto fields = reader.Next();
        if (!fields) return Refuse(line, catalog::Say(catalog::kFleetReportFields));
        if (fields->size() == 1 && (*fields)[0].empty()) continue;  // a blank line
        if (fields->size() != kFields) return Refuse(line, catalog::Say(catalog::kFleetReportFields));
        const std::string& port = (*fields)[0];
        const auto speed = Whole((*fields)[1]);
        const auto number = Whole((*fields)[2]);
        const std::string& verdict = (*fields)[3];
        if (port.empty()) return Refuse(line, catalog::Say(catalog::kFleetReportValue, {port}));
        if (!speed || !link::IsAcceptedSpeed(*speed)) {
            return Refuse(line, catalog::Say(catalog::kFleetReportValue, {(*fields)[1]}));
        }
        if (!number || *number < 1 || *number > 99) {
            return Refuse(line, catalog::Say(catalog::kFleetReportValue, {(*fields)[2]}));
        }
        if (verdict != VerdictWord(Verdict::Ok) && verdict != VerdictWord(Verdict::Failed) &&
            verdict != VerdictWord(Verdict::Stopped)) {
            return Refuse(line, catalog::Say(catalog::kFleetReportValue, {verdict}));
        }
        // Stopped registers are kept as well as failed ones. The report has no model column, so
        // the model is not restored.
        if (verdict != VerdictWord(Verdict::Ok)) list.targets.push_back(Target{port, *speed, *number});
    }
    return list;
}

}  // namespace orvanta::fleet
