// The RecordText of one record, built from a grid row or from a parameter page's edits: the fields
// in the layout's order, each followed by ";", as Windows-1251 bytes.
//
// Building never throws. A row that cannot become a record (a price that is not a number, a
// record too long for one request) gives an error that says which row and cell, and no text: such
// a record must not reach the register.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "tables/models.h"
#include "tables/page_tables.h"

namespace orvanta::tables {

struct RecordError {
    enum class Kind {
        NotANumber,  // a price or quantity cell holds no decimal number
        TooLong,     // the request that would carry the record exceeds kMaxRequestLength
        NoTable,     // the page has no table of that kind (a grid record asked of a parameter page...)
    };
    Kind kind = Kind::NoTable;
    int row = 0;                  // the grid row; 0 for a parameter page
    int column = 0;               // NotANumber: the grid column
    std::string_view columnName;  // NotANumber: the column's header, UTF-8
    std::string value;            // NotANumber: the cell's bytes as the grid holds them
};

struct RecordResult {
    std::string text;                  // the RecordText, when there is no error
    std::optional<RecordError> error;  // why there is no record

    bool Ok() const { return !error.has_value(); }
};

// The message for an error, in UTF-8, for a message box or the command line. The caller passes
// the cell's value as it shows it (converted from Windows-1251), for example:
//   Строка 12, столбец 3 (Цена): "abc" не является числом
//   Строка 7: запись не помещается в запрос к ЭККА (длиннее 196 символов)
std::string DescribeRecordError(const RecordError& error, std::string_view shownValue);

// Whether "W<table>;<record>;" followed by the record text stays within kMaxRequestLength bytes.
bool FitsOneRequest(int table, int record, std::string_view recordText);

// The text of the cell in a grid column of the row being built. Columns the row does not have,
// and cells that hold no text, read as empty.
using CellReader = std::function<std::string_view(int column)>;

// Builds the RecordText of one grid row. `row` is the grid row (named in errors) and `record` the
// record number it is written to (they differ only for goods written over the coding interval);
// both count for the request length. Cells are taken unchanged: not trimmed, a ";" not escaped.
RecordResult BuildGridRecord(const PageTable& table, const CellReader& cells, int row, int record);
RecordResult BuildGridRecord(int page, DeviceModel model, const CellReader& cells, int row, int record);
// The same with the row's cells in a vector indexed by grid column; cells[0], the row's caption,
// is never read.
RecordResult BuildGridRecord(int page, DeviceModel model, std::span<const std::string> cells, int row,
                             int record);

// The text of a parameter page's edit, by the edit's name ("Edit5"); empty for an unknown name.
using EditReader = std::function<std::string_view(std::string_view edit)>;
using EditTexts = std::map<std::string, std::string, std::less<>>;

// Builds the RecordText of a parameter page, always record 1 of its table: the edits the model
// sends, in order, each with the characters of codes 0 to 32 removed at both ends. There is no
// cutting and no substitute: an empty edit gives an empty field.
RecordResult BuildParameterRecord(const PageTable& table, const EditReader& edits);
RecordResult BuildParameterRecord(int page, DeviceModel model, const EditReader& edits);
RecordResult BuildParameterRecord(int page, DeviceModel model, const EditTexts& edits);

// The text without the characters of codes 0 to 32 at its start and end.
std::string_view TrimControls(std::string_view text);

}  // namespace orvanta::tables
