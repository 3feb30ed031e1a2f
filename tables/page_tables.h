// Which register table each page of the main window holds, per model, and how its record is laid
// out: the fields of a grid row or the edits of a parameter page, the records that a write, a
// read and a clear go over, and when the link translates the text.
//
// Pages are numbered by their place among all 24 pages of the page control, hidden pages
// counted: 0 to 8 are TabSheet1 to TabSheet9, 9 to 21 are TabSheet11 to TabSheet23, 22 is the
// reports page TabSheet10 and 23 is TabSheet24. The window, the command line and the transfers all
// take the layouts from here, so that a record is built, read back and stored in one way.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "tables/models.h"

namespace orvanta::tables {

inline constexpr int kPageCount = 24;

// The longest request text the link sends: "W", the table, ";", the record, ";" and the record
// text must stay within it.
inline constexpr int kMaxRequestLength = 196;

enum class PageKind {
    None,        // the logo page, the empty page 9 and the reports page: no table of records
    Grid,        // one record per grid row
    Parameters,  // one record, record 1, one field per edit
};

// The kind of a page, whatever the model; None for an index outside 0..23.
PageKind KindOfPage(int page);

// The three transfers that walk a page's records.
enum class Transfer { Write, Read, Clear };

struct RecordRange {
    int first = 0;
    int last = 0;
    int Count() const { return last - first + 1; }
    bool Contains(int record) const { return record >= first && record <= last; }
};

enum class FieldRule {
    Text,      // the cell's text, whole or cut to `width` bytes
    Price,     // the cell read as a decimal number and written with two decimals
    Quantity,  // the same with three decimals
    Empty,     // no cell: the field is always empty
};

// One field of a grid record.
struct GridField {
    FieldRule rule = FieldRule::Text;
    int column = 0;              // the grid column the field comes from; 0 for an Empty field
    int width = 0;               // Text: the number of bytes kept; 0 keeps the whole text
    std::string_view emptyText;  // sent in place of an empty cell; an empty view sends an empty field
};

struct PageTable {
    int page = 0;
    DeviceModel model = DeviceModel::MP550T;
    PageKind kind = PageKind::None;
    int table = 0;  // the TableNumber on the wire

    // The records each transfer goes over. On a grid page row r holds record r, except for a goods
    // write or read over the coding interval. A page that cannot be cleared has no clear range.
    RecordRange written;
    RecordRange read;
    std::optional<RecordRange> cleared;

    // Whether writes and reads pass `translate` 1 when "Кодировка DOS" is ticked (see Translates).
    bool dosTranslation = false;

    // Grid pages: the fields of a record in order.
    std::span<const GridField> fields;
    // Grid pages: the grid's columns for this model, the row caption column included.
    int gridColumns = 0;
    // Grid pages: field k of a read answer belongs to column k for k up to this number; a field
    // beyond it (among the first eleven) makes the answer unusable.
    int answerColumns = 0;

    // Parameter pages: the edits a write sends, in record order. An empty name stands for a field
    // that is always sent empty.
    std::span<const std::string_view> writtenEdits;
    // Parameter pages: the edits a read fills, in answer order. A read fills edits that a write of
    // the same model does not send (Neon-W's register parameters), and the other way round.
    std::span<const std::string_view> readEdits;

    // Whether an empty field of a read answer is shown as "0" (grid page 23 and the parameter
    // pages 10, 11, 13 and 16) rather than left empty.
    bool emptyAnswerIsZero = false;

    RecordRange Records(Transfer transfer) const;
};

// The table of a page for a model, or nullptr when the page holds no table (pages 8, 9 and 22, an
// index outside 0..23, a model outside 0..4). Every grid and parameter page has a table for every
// model, whether or not the window shows that page for the model, because the window keeps the
// page's cells and edits and a transfer or a file may still ask for them.
const PageTable* FindPageTable(int page, DeviceModel model);

// Whether the link calls of a transfer on this page pass `translate` 1. Only a Datecs MP-50.43
// with "Кодировка DOS" ticked translates at all: its writes and reads on the pages 0, 1, 12 and 23,
// and its clears on every page. Parameter pages never translate.
bool Translates(const PageTable& table, Transfer transfer, bool dosEncoding);

}  // namespace orvanta::tables
