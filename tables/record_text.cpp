/*
 * Turns one grid row, or the edits of one parameter page, into the ";"-separated text of a table
 * record. The overloads that take a page and model look up the layout and pass it to those that
 * take a PageTable; cells in a span and edits in a map are first wrapped in a reader callback, so
 * one loop per page kind does the building. A finished text must pass the request length check,
 * and a failure comes back in the result with its text empty.
 */
#include "orvanta/tables.h"

#include <string>
#include <utility>

#include "catalog/texts.h"
#include "orvanta/link.h"
#include "tables/decimal_format.h"

namespace orvanta::tables {

namespace {

RecordResult Failure(RecordError error) {
    RecordResult result;
    result.error = std::move(error);
    return result;
}

RecordResult NoTable(int row) {
    RecordError error;
    error.kind = RecordError::Kind::NoTable;
    error.row = row;
    return Failure(std::move(error));
}

// A finished record still has to fit the one request that carries it; the link would refuse a
// longer one only after the transfer had started, so it is refused here, naming the row.
RecordResult Checked(std::string text, int table, int record, int row) {
    if (!FitsOneRequest(table, record, text)) {
        RecordError error;
        error.kind = RecordError::Kind::TooLong;
        error.row = row;
        return Failure(std::move(error));
    }
    RecordResult result;
    result.text = std::move(text);
    return result;
}

// The text without the characters of codes 0 to 32 at its start and end, as a parameter record
// takes an edit's text.
std::string_view TrimControls(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32) text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32) text.remove_suffix(1);
    // The loops compare bytes as unsigned: where char is signed, Windows-1251 letters would be
    // negative and be trimmed too. The result still points into the caller's bytes.
    return text;
}

}  // namespace

bool FitsOneRequest(int table, int record, std::string_view recordText) {
    // The three ones count the "W" and two semicolons: table 1 and record 10000 give "W1;10000;",
    // 9 bytes ahead of the record text.
    const std::size_t length =
        1 + std::to_string(table).size() + 1 + std::to_string(record).size() + 1 + recordText.size();
    return length <= link::kRequestTextLimit;
}

RecordResult BuildGridRecord(const PageTable& table, const CellReader& cells, int row, int record) {
    if (table.kind != PageKind::Grid) return NoTable(row);
    std::string text;
    for (const GridField& field : table.fields) {
        // An Empty field never calls the reader. The emptyText branch comes before the number
        // check, so a blank price that has a substitute is no error.
        const std::string_view cell = field.rule == FieldRule::Empty ? std::string_view() : cells(field.column);
        if (cell.empty() && !field.emptyText.empty()) {
            text += field.emptyText;
        } else if (field.rule == FieldRule::Price || field.rule == FieldRule::Quantity) {
            const bool price = field.rule == FieldRule::Price;
            const std::optional<std::string> number = FormatDecimal(cell, price ? 2 : 3);
            if (!number) {
                RecordError error;
                error.kind = RecordError::Kind::NotANumber;
                error.row = row;
                error.column = field.column;
                error.columnName =
                    price ? catalog::Words(catalog::kColumnPrice) : catalog::Words(catalog::kColumnQuantity);
                error.value = std::string(cell);
                return Failure(std::move(error));
            }
            text += *number;
        } else if (field.width > 0 && cell.size() > static_cast<std::size_t>(field.width)) {
            // The width counts bytes, one per character in Windows-1251: width 4 makes "abcdef"
            // into "abcd", while width 0 cuts nothing.
            text += cell.substr(0, static_cast<std::size_t>(field.width));
        } else {
            text += cell;
        }
        text += ';';
    }
    return Checked(std::move(text), table.table, record, row);
}

RecordResult BuildGridRecord(Page page, DeviceModel model, const CellReader& cells, int row, int record) {
    const PageTable* table = FindPageTable(page, model);
    if (table == nullptr) return NoTable(row);
    return BuildGridRecord(*table, cells, row, record);
}

RecordResult BuildGridRecord(Page page, DeviceModel model, std::span<const std::string> cells, int row, int record) {
    return BuildGridRecord(
        page, model,
        [cells](int column) {
            const auto at = static_cast<std::size_t>(column);
            // A negative column has become a huge index by the cast, so it reads as empty too.
            return at < cells.size() ? std::string_view(cells[at]) : std::string_view();
        },
        row, record);
}

RecordResult BuildParameterRecord(const PageTable& table, const EditReader& edits) {
    if (table.kind != PageKind::Parameters) return NoTable(0);
    std::string text;
    for (const std::string_view edit : table.writtenFields) {
        // A blank name in the layout keeps its place as an empty field: "Edit5", "", "Edit6"
        // holding " 1 " and "2" give "1;;2;".
        if (!edit.empty()) text += TrimControls(edits(edit));
        text += ';';
    }
    return Checked(std::move(text), table.table, 1, 0);
}

RecordResult BuildParameterRecord(Page page, DeviceModel model, const EditReader& edits) {
    const PageTable* table = FindPageTable(page, model);
    if (table == nullptr) return NoTable(0);
    return BuildParameterRecord(*table, edits);
}

RecordResult BuildParameterRecord(Page page, DeviceModel model, const EditTexts& edits) {
    return BuildParameterRecord(page, model, [&edits](std::string_view edit) {
        const auto found = edits.find(edit);
        return found == edits.end() ? std::string_view() : std::string_view(found->second);
    });
}

}  // namespace orvanta::tables
