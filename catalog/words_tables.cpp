// The wording of a row that cannot become a record.
#include <string>

#include "catalog/texts.h"
#include "orvanta/link.h"
#include "orvanta/tables.h"

namespace orvanta::tables {

// `shownValue` is the offending text already turned from Windows-1251 into UTF-8, as Describe does
// with `error.value`; a row of 0 or less selects the texts that name no row.
std::string DescribeRecordError(const RecordError& error, std::string_view shownValue) {
    using namespace catalog;
    const std::string row = std::to_string(error.row);
    switch (error.kind) {
        case RecordError::Kind::NotANumber: {
            const std::string column = std::to_string(error.column);
            const bool named = !error.columnName.empty();
            if (error.row > 0) {
                // For row 3, column 2, a named column fills four values and an unnamed one three,
                // so each list must keep the order and count of its own text.
                return named ? Say(kNamedCellNotANumber, {row, column, error.columnName, shownValue})
                             : Say(kCellNotANumber, {row, column, shownValue});
            }
            return named ? Say(kNamedColumnNotANumber, {column, error.columnName, shownValue})
                         : Say(kColumnNotANumber, {column, shownValue});
        }
        case RecordError::Kind::TooLong: {
            const std::string longest = std::to_string(link::kRequestTextLimit);
            return error.row > 0 ? Say(kRowTooLong, {row, longest}) : Say(kRecordTooLong, {longest});
        }
        case RecordError::Kind::NoTable: break;
    }
    // NoTable leaves the switch to end here, as would a kind outside the enum.
    return std::string(Words(kNoSuchTable));
}

}  // namespace orvanta::tables
