/*
 * Turns a read answer into the texts of a grid row or a parameter page. Both splitters check the
 * page's kind first, then share one field cutter and one rule for empty fields. For the wrong
 * kind, the grid splitter reports a malformed answer and the parameter splitter an empty list.
 */
#include "tables/answer_split.h"

#include <algorithm>

namespace orvanta::tables {

namespace {

// The read takes at most this many fields of a grid answer; later ones are not looked at.
constexpr std::size_t kGridAnswerFields = 11;

std::string ShownField(const PageTable& table, std::string field) {
    if (field.empty() && table.emptyAnswerIsZero) return "0";
    return field;
}

}  // namespace

std::vector<std::string> SplitAnswerFields(std::string_view answer) {
    for (int leading = 0; leading < 2; ++leading) {
        const std::size_t end = answer.find(';');
        if (end == std::string_view::npos) break;
        answer.remove_prefix(end + 1);
    }
    std::vector<std::string> fields;
    // Empty fields are kept, so positions hold: "15;1;7;;x" gives "7" and "", and the unclosed "x"
    // is left out.
    for (std::size_t end = answer.find(';'); end != std::string_view::npos; end = answer.find(';')) {
        fields.emplace_back(answer.substr(0, end));
        answer.remove_prefix(end + 1);
    }
    return fields;
}

GridAnswer SplitGridAnswer(const PageTable& table, std::string_view answer) {
    GridAnswer result;
    if (table.kind != PageKind::Grid) {
        result.malformed = true;
        return result;
    }
    std::vector<std::string> fields = SplitAnswerFields(answer);
    // Cutting before the column check means a twelfth field never makes an answer malformed.
    fields.resize(std::min(fields.size(), kGridAnswerFields));
    const std::size_t shownColumns = static_cast<std::size_t>(std::max(table.gridColumns - 1, 0));
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k >= static_cast<std::size_t>(table.answerColumns)) {
            result.malformed = true;
            break;
        }
        // A field within answerColumns but past the shown columns is skipped without an error:
        // with both column counts at 11, the field at k = 10 is accepted yet gives no cell.
        if (k < shownColumns) result.cells.push_back(ShownField(table, std::move(fields[k])));
    }
    return result;
}

std::vector<EditValue> SplitParameterAnswer(const PageTable& table, std::string_view answer) {
    std::vector<EditValue> values;
    if (table.kind != PageKind::Parameters) return values;
    std::vector<std::string> fields = SplitAnswerFields(answer);
    const std::size_t count = std::min(fields.size(), table.readFields.size());
    for (std::size_t k = 0; k < count; ++k) {
        values.push_back({table.readFields[k], ShownField(table, std::move(fields[k]))});
    }
    return values;
}

}  // namespace orvanta::tables
