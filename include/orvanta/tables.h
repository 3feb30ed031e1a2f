// The model catalog, the page list and the record layouts of every page and model.
//
// Part of the public surface of the Orvanta core library; everything here is plain C++ with no
// toolkit header.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "orvanta/catalog.h"

// ------------------------------------------------------------------------------------------------
// The five register models and what tells them apart at the simplest level.

namespace orvanta::tables {

// The index of the model in the model box, in this order.
enum class DeviceModel { MP550T = 0, MP50Junior = 1, Neon = 2, MP5043 = 3, NeonW = 4 };

inline constexpr int kModelCount = 5;

// The model names as the model box lists them.
inline constexpr std::array<std::string_view, kModelCount> kModelNames = {"Datecs MP-550T", "Datecs MP-50 Junior",
                                                                          "Neon", "Datecs MP-50.43", "Neon-W"};

std::string_view ModelName(DeviceModel model);

// A model from its index "0".."4" or its name, matched without regard to case.
std::optional<DeviceModel> ParseModel(std::string_view text);

// How many goods records the model's goods table holds.
int GoodsRecordCount(DeviceModel model);

}  // namespace orvanta::tables

// ------------------------------------------------------------------------------------------------
// The 24 pages of the main window, by name, and the rules that hang on each page: its caption,
// whether the window shows it for a model, whether the clear command serves it, whether it has table files,
// and what a record given up at the prompt does to the link.
//
// Pages are numbered by their place among all 24 pages of the page control, hidden pages counted:
// the reports page, shown after the 22 others, is 22, and the barcode parameters page 23. The
// window, the command line and every engine use these numbers.

namespace orvanta::tables {

enum class Page {
    Goods = 0,
    Operators = 1,
    PaymentTypes = 2,
    Departments = 3,
    HeaderTexts = 4,
    RegisterParameters = 5,
    ReceiptParameters = 6,
    Service = 7,
    Logo = 8,
    Spare = 9,  // a page no model shows
    ServiceTypes = 10,
    ReceiptKinds = 11,
    HeaderTextsMP5043 = 12,
    ServiceMP5043 = 13,
    ReceiptParametersNeonW = 14,
    WeightBarcodes = 15,
    Ports = 16,
    Refunds = 17,
    PcLink = 18,
    Acquirer = 19,
    Gprs = 20,
    Ethernet = 21,
    Reports = 22,
    Barcodes = 23,
};

inline constexpr int kPageCount = 24;

constexpr int PageIndex(Page page) { return static_cast<int>(page); }
// The page at an index, or nothing outside 0..23.
std::optional<Page> PageAt(int index);

// What a connection or a disconnection does to a page.
enum class PageState { Shown, Hidden, Kept };

struct PageInfo {
    Page page = Page::Goods;
    // Its tab caption in Russian, UTF-8, as a profile's manifest records it whatever the language.
    std::string_view caption;
    // The catalog's text of the caption, from which ShownCaption words it in the current language.
    const catalog::Text* captionText = nullptr;
    bool shownAtStart = true;  // shown once the window has started, before any connection
    // What a connection to each model does to the page, by model index, and what a disconnection
    // does. A page hidden for a model holds none of that model's tables.
    std::array<PageState, kModelCount> onConnect{};
    PageState onDisconnect = PageState::Kept;
    // The clear commands serve the page: it has default records.
    bool clearable = false;
    // The clear command stays offered after a connection or a transfer on this page. Only the first five
    // pages keep it; the Datecs MP-50.43's header page loses it then, as engineers know it.
    bool clearKeptAfterRun = false;
    // The open and save commands serve the page.
    bool hasFiles = true;
    // The write-to-register command serves the page.
    bool writable = true;
    // A record of this page given up with the prompt's skip releases the register at once: the service
    // tables leave the register waiting otherwise.
    bool stopLinkAfterSkip = false;
};

// Every page, in index order.
std::span<const PageInfo> Pages();
// The page's entry.
const PageInfo& InfoOf(Page page);
// The page's caption in the current language (catalog::SetLanguage): what the window shows on its
// tab and in its messages.
std::string_view ShownCaption(Page page);
// Whether the window shows the page for a model once connected: a page the model's window never
// shows holds none of that model's tables.
bool ShownForModel(Page page, DeviceModel model);

}  // namespace orvanta::tables

// ------------------------------------------------------------------------------------------------
// Which register table each page of the main window holds, per model, and how its record is laid
// out: the fields of a grid row or of a parameter page's record, the records that a write, a
// read and a clear go over, and when the link translates the text.
//
// Pages are numbered by their place among all 24 pages of the page control, hidden pages
// counted (see Page). The window, the command line and the transfers all take the layouts from
// here, so that a record is built, read back and stored in one way.

namespace orvanta::tables {

enum class PageKind {
    None,        // the logo page, the empty page 9 and the reports page: no table of records
    Grid,        // one record per grid row
    Parameters,  // one record, record 1, one field per edit
};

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
    Page page = Page::Goods;
    DeviceModel model = DeviceModel::MP550T;
    PageKind kind = PageKind::None;
    int table = 0;  // the TableNumber on the wire

    // The records each transfer goes over. On a grid page row r holds record r, except for a goods
    // write or read over the coding interval. A page that cannot be cleared has no clear range.
    RecordRange written;
    RecordRange read;
    std::optional<RecordRange> cleared;

    // Whether writes and reads pass `translate` 1 when the DOS encoding is chosen (see Translates).
    bool dosTranslation = false;

    // Grid pages: the fields of a record in order.
    std::span<const GridField> fields;
    // Grid pages: the grid's columns for this model, the row caption column included.
    int gridColumns = 0;
    // Grid pages: field k of a read answer belongs to column k for k up to this number; a field
    // beyond it (among the first eleven) makes the answer unusable.
    int answerColumns = 0;

    // Parameter pages: the fields a write sends, by id, in record order. A field's id is the page's
    // name and the field's place in the record, counted from 1 ("register.11"); the window maps
    // the ids to its edits. An empty id stands for a field that is always sent empty.
    std::span<const std::string_view> writtenFields;
    // Parameter pages: the fields a read fills, in answer order. A read fills fields that a write
    // of the same model does not send (Neon-W's register parameters), and the other way round.
    std::span<const std::string_view> readFields;

    // Whether an empty field of a read answer is shown as "0" (grid page 23 and the parameter
    // pages 10, 11, 13 and 16) rather than left empty.
    bool emptyAnswerIsZero = false;

    RecordRange Records(Transfer transfer) const;
};

// The table of a page for a model, or nullptr when the page holds no table (pages 8, 9 and 22, a
// value that names no page, a model outside 0..4). Every grid and parameter page has a table for every
// model, whether or not the window shows that page for the model, because the window keeps the
// page's cells and edits and a transfer or a file may still ask for them.
const PageTable* FindPageTable(Page page, DeviceModel model);

// Whether the link calls of a transfer on this page pass `translate` 1. Only a Datecs MP-50.43
// with the DOS encoding chosen translates at all: its writes and reads on the pages 0, 1, 12 and 23,
// and its clears on every page. Parameter pages never translate.
bool Translates(const PageTable& table, Transfer transfer, bool dosEncoding);

}  // namespace orvanta::tables

// ------------------------------------------------------------------------------------------------
// The RecordText of one record, built from a grid row or from a parameter page's edits: the fields
// in the layout's order, each followed by ";", as Windows-1251 bytes.
//
// Building never throws. A row that cannot become a record (a price that is not a number, a
// record too long for one request) gives an error that says which row and cell, and no text: such
// a record must not reach the register.

namespace orvanta::tables {

struct RecordError {
    enum class Kind {
        NotANumber,  // a price or quantity cell holds no decimal number
        TooLong,     // the request that would carry the record exceeds link::kRequestTextLimit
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
// the cell's value as it shows it (converted from Windows-1251): the message names the row, the
// column and its name, and the value that is not a number, or the row whose record does not fit a
// request.
std::string DescribeRecordError(const RecordError& error, std::string_view shownValue);

// Whether "W<table>;<record>;" followed by the record text stays within link::kRequestTextLimit bytes.
bool FitsOneRequest(int table, int record, std::string_view recordText);

// The text of the cell in a grid column of the row being built. Columns the row does not have,
// and cells that hold no text, read as empty.
using CellReader = std::function<std::string_view(int column)>;

// Builds the RecordText of one grid row. `row` is the grid row (named in errors) and `record` the
// record number it is written to (they differ only for goods written over the coding interval);
// both count for the request length. Cells are taken unchanged: not trimmed, a ";" not escaped.
RecordResult BuildGridRecord(const PageTable& table, const CellReader& cells, int row, int record);
RecordResult BuildGridRecord(Page page, DeviceModel model, const CellReader& cells, int row, int record);
// The same with the row's cells in a vector indexed by grid column; cells[0], the row's caption,
// is never read.
RecordResult BuildGridRecord(Page page, DeviceModel model, std::span<const std::string> cells, int row, int record);

// The text of a parameter page's field, by the field's id ("register.1"); empty for an unknown id.
using EditReader = std::function<std::string_view(std::string_view edit)>;
using EditTexts = std::map<std::string, std::string, std::less<>>;

// Builds the RecordText of a parameter page, always record 1 of its table: the edits the model
// sends, in order, each with the characters of codes 0 to 32 removed at both ends. There is no
// cutting and no substitute: an empty edit gives an empty field.
RecordResult BuildParameterRecord(const PageTable& table, const EditReader& edits);
RecordResult BuildParameterRecord(Page page, DeviceModel model, const EditReader& edits);
RecordResult BuildParameterRecord(Page page, DeviceModel model, const EditTexts& edits);

}  // namespace orvanta::tables

// ------------------------------------------------------------------------------------------------
// The default records that a clear writes into a grid table: numbered sample goods and operators,
// the standard payment types, numbered departments and a short sample header.

namespace orvanta::tables {

// The operator password that a clear puts into every operator record when the settings name no
// other one.
inline constexpr std::string_view kDefaultClearPassword = "0000";

// The longest operator password a record keeps: the operators layout sends 8 characters of it.
inline constexpr std::size_t kClearPasswordMaxLength = 8;

// The default RecordText of a record of a grid page that can be cleared (pages 0 to 4 and 12), as
// Windows-1251 bytes. `operatorPassword` goes into the operator records, cut to 8 characters.
// Nothing for a page without defaults, a record number below 1, a payment type other than 2 to 5
// (record 1 is never cleared), or the Datecs MP-50.43 header page asked for Neon-W. Records past
// the model's range still have a text; the range itself is the page table's `cleared`.
//
// The department records are the one default without a closing ";" (the department's name and
// number alone).
std::optional<std::string> DefaultRecordText(Page page, DeviceModel model, int record,
                                             std::string_view operatorPassword);

}  // namespace orvanta::tables
