#include "orvanta/tables.h"

#include <array>

#include "text/cp1251_literal.h"

namespace orvanta::tables {

using namespace text::literals;

namespace {

constexpr GridField Whole(int column) { return {FieldRule::Text, column, 0, {}}; }
constexpr GridField Cut(int column, int width, std::string_view emptyText = {}) {
    return {FieldRule::Text, column, width, emptyText};
}
// A one-character flag, a permission of 0 or 1: an empty cell is sent as "0".
constexpr GridField Flag(int column) { return Cut(column, 1, "0"); }
constexpr GridField Price(int column) { return {FieldRule::Price, column, 0, "0.00"}; }
constexpr GridField Quantity(int column) { return {FieldRule::Quantity, column, 0, "0.000"}; }
constexpr GridField Empty() { return {FieldRule::Empty, 0, 0, {}}; }

// Goods, table 0. The models differ only in the width of the name, except the Datecs MP-50.43,
// which takes the barcode whole, adds a second one and ends with two empty fields.
template <int NameWidth>
constexpr std::array<GridField, 10> kGoods = {
    Whole(1), Cut(2, NameWidth), Price(3), Quantity(4), Whole(5),
    Whole(6), Whole(7),          Whole(8), Whole(9),    Cut(10, 13, "0"),
};
constexpr std::array kGoodsMp5043 = {
    Whole(1), Cut(2, 22), Price(3),  Quantity(4), Whole(5), Whole(6), Whole(7),
    Whole(8), Whole(9),   Whole(10), Whole(11),   Empty(),  Empty(),
};

// Operators: password, name and permission; the Datecs MP-50.43 keeps name and password only, in
// that order, and its grid shows them in that order too.
template <int NameWidth>
constexpr std::array<GridField, 3> kOperators = {Cut(1, 8), Cut(2, NameWidth), Cut(3, 1)};
constexpr std::array kOperatorsMp5043 = {Cut(1, 10), Cut(2, 8)};

// Payment types. The name column says 10 characters, but the register takes 20.
constexpr std::array kPaymentTypes = {Flag(1), Flag(2), Cut(3, 20), Flag(4), Flag(5)};

constexpr std::array kDepartments = {Cut(1, 22)};

constexpr std::array kHeaderText = {Cut(1, 38)};
// Neon-W puts a print width before every line; an empty width is the byte 0xA6, not a digit.
constexpr std::array kHeaderTextNeonW = {Cut(1, 1, "¦"_cp1251), Cut(2, 32)};
constexpr std::array kHeaderText32 = {Cut(1, 32)};

constexpr std::array kWeightBarcodes = {Flag(1), Flag(2), Flag(3), Flag(4), Flag(5), Flag(6)};
constexpr std::array kRefundOperations = {Cut(1, 32)};
constexpr std::array kBarcodeParameters = {Flag(1), Flag(2)};

// The fields of the parameter pages have ids of their own, which the window maps to its edits: the
// page's name and the field's place in the register's record, counted from 1 ("register.11" is the
// eleventh field of table 2). A page's fields are listed once, in record order; what a model writes
// or reads is a part of that list.

// Register parameters, table 2. The read fills the first eleven fields for every model but
// MP-550T and Neon, which read twelve and thirteen of them.
constexpr std::array<std::string_view, 13> kRegister = {
    "register.1", "register.2", "register.3",  "register.4",  "register.5",  "register.6", "register.7",
    "register.8", "register.9", "register.10", "register.11", "register.12", "register.13"};
constexpr std::span<const std::string_view> kRegisterNeon{kRegister.data(), 12};
constexpr std::span<const std::string_view> kRegisterMp50{kRegister.data(), 11};
constexpr std::span<const std::string_view> kRegisterNeonW{kRegister.data(), 8};

constexpr std::array<std::string_view, 8> kReceipt = {"receipt.1", "receipt.2", "receipt.3", "receipt.4",
                                                      "receipt.5", "receipt.6", "receipt.7", "receipt.8"};

// Service parameters, table 8. MP-550T and Neon send eleven fields; the MP-50 Junior adds the
// twelfth and the other models send a twelfth field empty. Only the MP-50 Junior reads it.
constexpr std::array<std::string_view, 12> kServiceMp50 = {"service.1", "service.2",  "service.3",  "service.4",
                                                           "service.5", "service.6",  "service.7",  "service.8",
                                                           "service.9", "service.10", "service.11", "service.12"};
constexpr std::array<std::string_view, 12> kServiceTwelveEmpty = {
    kServiceMp50[0], kServiceMp50[1], kServiceMp50[2], kServiceMp50[3], kServiceMp50[4],  kServiceMp50[5],
    kServiceMp50[6], kServiceMp50[7], kServiceMp50[8], kServiceMp50[9], kServiceMp50[10], ""};
constexpr std::span<const std::string_view> kServiceEleven{kServiceMp50.data(), 11};

constexpr std::array<std::string_view, 12> kServiceType = {
    "service-type.1", "service-type.2", "service-type.3", "service-type.4",  "service-type.5",  "service-type.6",
    "service-type.7", "service-type.8", "service-type.9", "service-type.10", "service-type.11", "service-type.12"};
constexpr std::array<std::string_view, 8> kReceiptLook = {"receipt-look.1", "receipt-look.2", "receipt-look.3",
                                                          "receipt-look.4", "receipt-look.5", "receipt-look.6",
                                                          "receipt-look.7", "receipt-look.8"};
constexpr std::array<std::string_view, 10> kServiceMp5043 = {
    "service-mp5043.1", "service-mp5043.2", "service-mp5043.3", "service-mp5043.4", "service-mp5043.5",
    "service-mp5043.6", "service-mp5043.7", "service-mp5043.8", "service-mp5043.9", "service-mp5043.10"};
constexpr std::array<std::string_view, 12> kReceiptNeonW = {
    "receipt-neon-w.1", "receipt-neon-w.2",  "receipt-neon-w.3",  "receipt-neon-w.4",
    "receipt-neon-w.5", "receipt-neon-w.6",  "receipt-neon-w.7",  "receipt-neon-w.8",
    "receipt-neon-w.9", "receipt-neon-w.10", "receipt-neon-w.11", "receipt-neon-w.12"};
constexpr std::array<std::string_view, 9> kPorts = {"ports.1", "ports.2", "ports.3", "ports.4", "ports.5",
                                                    "ports.6", "ports.7", "ports.8", "ports.9"};
constexpr std::array<std::string_view, 6> kPcLink = {"pc-link.1", "pc-link.2", "pc-link.3",
                                                     "pc-link.4", "pc-link.5", "pc-link.6"};
constexpr std::array<std::string_view, 6> kAcquirer = {"acquirer.1", "acquirer.2", "acquirer.3",
                                                       "acquirer.4", "acquirer.5", "acquirer.6"};
constexpr std::array<std::string_view, 5> kGprs = {"gprs.1", "gprs.2", "gprs.3", "gprs.4", "gprs.5"};
constexpr std::array<std::string_view, 3> kEthernet = {"ethernet.1", "ethernet.2", "ethernet.3"};

using M = DeviceModel;

RecordRange Upto(int last) { return {1, last}; }

PageTable Grid(Page page, M model, int table, RecordRange records, std::span<const GridField> fields, int gridColumns,
               int answerColumns) {
    PageTable t;
    t.page = page;
    t.model = model;
    t.kind = PageKind::Grid;
    t.table = table;
    t.written = records;
    t.read = records;
    t.fields = fields;
    t.gridColumns = gridColumns;
    t.answerColumns = answerColumns;
    return t;
}

std::optional<PageTable> MakeGridTable(Page page, M m) {
    const bool mp5043 = m == M::MP5043;
    const bool neonW = m == M::NeonW;
    switch (PageIndex(page)) {
        case 0: {
            std::span<const GridField> fields = kGoods<32>;
            if (m == M::Neon || neonW) fields = kGoods<40>;
            if (mp5043) fields = kGoodsMp5043;
            // The read puts at most eleven fields into columns 1 to 11; the eleventh column exists
            // only in the Datecs MP-50.43 goods grid, so the other models drop that field unseen.
            PageTable t = Grid(page, m, 0, Upto(GoodsRecordCount(m)), fields, mp5043 ? 12 : 11, 11);
            t.cleared = t.written;
            t.dosTranslation = true;
            return t;
        }
        case 1: {
            std::span<const GridField> fields = kOperators<10>;
            if (neonW) fields = kOperators<20>;
            if (mp5043) fields = kOperatorsMp5043;
            PageTable t = Grid(page, m, mp5043 ? 2 : 3, Upto(mp5043 || neonW ? 30 : 20), fields, mp5043 ? 3 : 4, 3);
            t.cleared = t.written;
            t.dosTranslation = true;
            return t;
        }
        case 2: {
            // Record 1 is read but never written: the register keeps its own first payment type.
            PageTable t = Grid(page, m, 9, {2, m == M::Neon ? 4 : 5}, kPaymentTypes, 6, 5);
            t.read = Upto(5);
            t.cleared = RecordRange{2, m == M::Neon || mp5043 ? 4 : 5};
            return t;
        }
        case 3: {
            PageTable t = Grid(page, m, 10, Upto(neonW ? 99 : 20), kDepartments, 2, 1);
            t.cleared = t.written;
            return t;
        }
        case 4: {
            // The MP-550T grid shows seven of the twelve records; the rest are sent all the same.
            PageTable t = neonW ? Grid(page, m, 6, Upto(20), kHeaderTextNeonW, 3, 2)
                                : Grid(page, m, 6, Upto(12), kHeaderText, 2, 1);
            t.cleared = t.written;
            return t;
        }
        case 12: {
            PageTable t = Grid(page, m, 6, Upto(14), kHeaderText32, 2, 1);
            // The clear has default header lines for the first four models only.
            if (!neonW) t.cleared = t.written;
            t.dosTranslation = true;
            return t;
        }
        case 15: return Grid(page, m, 11, Upto(5), kWeightBarcodes, 7, 6);
        case 17: return Grid(page, m, 13, Upto(9), kRefundOperations, 2, 1);
        case 23: {
            PageTable t = Grid(page, m, 30, Upto(6), kBarcodeParameters, 3, 2);
            t.dosTranslation = true;
            t.emptyAnswerIsZero = true;
            return t;
        }
        default: return std::nullopt;
    }
}

PageTable Parameters(Page page, M model, int table, std::span<const std::string_view> written,
                     std::span<const std::string_view> read, bool emptyAnswerIsZero = false) {
    PageTable t;
    t.page = page;
    t.model = model;
    t.kind = PageKind::Parameters;
    t.table = table;
    t.written = Upto(1);
    t.read = Upto(1);
    t.writtenFields = written;
    t.readFields = read;
    t.emptyAnswerIsZero = emptyAnswerIsZero;
    return t;
}

std::optional<PageTable> MakeParameterTable(Page page, M m) {
    switch (PageIndex(page)) {
        case 5: {
            std::span<const std::string_view> read = kRegisterMp50;
            if (m == M::MP550T) read = kRegister;
            if (m == M::Neon) read = kRegisterNeon;
            std::span<const std::string_view> written = read;
            if (m == M::NeonW) written = kRegisterNeonW;
            return Parameters(page, m, 2, written, read);
        }
        case 6: return Parameters(page, m, 5, kReceipt, kReceipt);
        case 7: {
            std::span<const std::string_view> written = kServiceTwelveEmpty;
            if (m == M::MP550T || m == M::Neon) written = kServiceEleven;
            if (m == M::MP50Junior) written = kServiceMp50;
            const std::span<const std::string_view> read =
                m == M::MP50Junior ? std::span<const std::string_view>(kServiceMp50) : kServiceEleven;
            return Parameters(page, m, 8, written, read);
        }
        case 10: return Parameters(page, m, 1, kServiceType, kServiceType, true);
        case 11: return Parameters(page, m, 5, kReceiptLook, kReceiptLook, true);
        case 13: return Parameters(page, m, 15, kServiceMp5043, kServiceMp5043, true);
        case 14: return Parameters(page, m, 5, kReceiptNeonW, kReceiptNeonW);
        case 16: return Parameters(page, m, 12, kPorts, kPorts, true);
        case 18: return Parameters(page, m, 14, kPcLink, kPcLink);
        case 19: return Parameters(page, m, 15, kAcquirer, kAcquirer);
        case 20: return Parameters(page, m, 16, kGprs, kGprs);
        case 21: return Parameters(page, m, 17, kEthernet, kEthernet);
        default: return std::nullopt;
    }
}

using Catalog = std::array<std::array<std::optional<PageTable>, kModelCount>, kPageCount>;

Catalog MakeCatalog() {
    Catalog catalog;
    for (const PageInfo& info : Pages()) {
        for (int model = 0; model < kModelCount; ++model) {
            const auto m = static_cast<M>(model);
            auto& slot = catalog[static_cast<std::size_t>(PageIndex(info.page))][static_cast<std::size_t>(model)];
            slot = MakeGridTable(info.page, m);
            if (!slot) slot = MakeParameterTable(info.page, m);
        }
    }
    return catalog;
}

}  // namespace

RecordRange PageTable::Records(Transfer transfer) const {
    switch (transfer) {
        case Transfer::Write: return written;
        case Transfer::Read: return read;
        case Transfer::Clear: return cleared.value_or(RecordRange{1, 0});
    }
    return {1, 0};
}

const PageTable* FindPageTable(Page page, DeviceModel model) {
    static const Catalog catalog = MakeCatalog();
    const int index = PageIndex(page);
    const int m = static_cast<int>(model);
    if (index < 0 || index >= kPageCount || m < 0 || m >= kModelCount) return nullptr;
    const auto& slot = catalog[static_cast<std::size_t>(index)][static_cast<std::size_t>(m)];
    return slot ? &*slot : nullptr;
}

bool Translates(const PageTable& table, Transfer transfer, bool dosEncoding) {
    if (!dosEncoding || table.model != DeviceModel::MP5043 || table.kind != PageKind::Grid) return false;
    if (transfer == Transfer::Clear) return table.cleared.has_value();
    return table.dosTranslation;
}

}  // namespace orvanta::tables
