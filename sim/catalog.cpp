#include "sim/catalog.h"

#include <algorithm>
#include <array>

namespace orvanta::sim {

namespace {

using K = TableKind;

// Datecs MP-550T. The header table has twelve records although the window shows seven of them;
// the other five are still written and read.
constexpr std::array kModel0 = {
    TableEntry{0, 10000, K::Goods, "goods"},
    TableEntry{2, 1, K::Parameters, "register parameters"},
    TableEntry{3, 20, K::Operators, "operators"},
    TableEntry{5, 1, K::Parameters, "receipt parameters"},
    TableEntry{6, 12, K::HeaderText, "header and advertising text"},
    TableEntry{8, 1, K::Parameters, "service parameters"},
    TableEntry{9, 5, K::PaymentTypes, "payment types"},
    TableEntry{10, 20, K::Departments, "departments"},
    TableEntry{30, 6, K::BarcodeParameters, "barcode parameters"},
    TableEntry{65, 10000, K::Report, "turnover by articles"},
    TableEntry{74, 20, K::Report, "turnover by departments"},
    TableEntry{75, 99, K::Report, "turnover by goods groups"},
    TableEntry{76, 20, K::Report, "turnover by operators"},
    TableEntry{77, 1, K::Report, "turnover by payment types"},
    TableEntry{78, 1, K::Report, "turnover by taxes"},
    TableEntry{79, 1, K::Report, "operations of the shift"},
    TableEntry{136, 200, K::Logo, "logo, one dot row of 192 dots a record"},
};

// Datecs MP-50 Junior: as the MP-550T with half the goods, and the articles report to match.
constexpr std::array kModel1 = {
    TableEntry{0, 5000, K::Goods, "goods"},
    TableEntry{2, 1, K::Parameters, "register parameters"},
    TableEntry{3, 20, K::Operators, "operators"},
    TableEntry{5, 1, K::Parameters, "receipt parameters"},
    TableEntry{6, 12, K::HeaderText, "header and advertising text"},
    TableEntry{8, 1, K::Parameters, "service parameters"},
    TableEntry{9, 5, K::PaymentTypes, "payment types"},
    TableEntry{10, 20, K::Departments, "departments"},
    TableEntry{30, 6, K::BarcodeParameters, "barcode parameters"},
    TableEntry{65, 5000, K::Report, "turnover by articles"},
    TableEntry{74, 20, K::Report, "turnover by departments"},
    TableEntry{75, 99, K::Report, "turnover by goods groups"},
    TableEntry{76, 20, K::Report, "turnover by operators"},
    TableEntry{77, 1, K::Report, "turnover by payment types"},
    TableEntry{78, 1, K::Report, "turnover by taxes"},
    TableEntry{79, 1, K::Report, "operations of the shift"},
    TableEntry{136, 200, K::Logo, "logo, one dot row of 192 dots a record"},
};

// Neon. Its payment types grid shows four rows, but the table is read with five records on every
// model, so the register keeps five.
constexpr std::array kModel2 = {
    TableEntry{0, 10000, K::Goods, "goods"},
    TableEntry{2, 1, K::Parameters, "register parameters"},
    TableEntry{3, 20, K::Operators, "operators"},
    TableEntry{5, 1, K::Parameters, "receipt parameters"},
    TableEntry{6, 12, K::HeaderText, "header and advertising text"},
    TableEntry{8, 1, K::Parameters, "service parameters"},
    TableEntry{9, 5, K::PaymentTypes, "payment types"},
    TableEntry{10, 20, K::Departments, "departments"},
    TableEntry{30, 6, K::BarcodeParameters, "barcode parameters"},
    TableEntry{65, 10000, K::Report, "turnover by articles"},
    TableEntry{74, 20, K::Report, "turnover by departments"},
    TableEntry{75, 99, K::Report, "turnover by goods groups"},
    TableEntry{76, 20, K::Report, "turnover by operators"},
    TableEntry{77, 1, K::Report, "turnover by payment types"},
    TableEntry{78, 1, K::Report, "turnover by taxes"},
    TableEntry{79, 1, K::Report, "operations of the shift"},
    TableEntry{136, 200, K::Logo, "logo, one dot row of 192 dots a record"},
};

// Datecs MP-50.43: a family of its own. Table 2 holds the operators, table 1 the service type,
// table 15 the service parameters, and the header text has fourteen 32-character lines. It has no
// departments table; the payment types table is kept because the default payment types are
// written to it. The reports and the logo follow the other Datecs models, with the goods count.
constexpr std::array kModel3 = {
    TableEntry{0, 5840, K::Goods, "goods"},
    TableEntry{1, 1, K::Parameters, "service type"},
    TableEntry{2, 30, K::Operators, "operators"},
    TableEntry{5, 1, K::Parameters, "receipt look"},
    TableEntry{6, 14, K::HeaderText, "header and advertising text"},
    TableEntry{9, 5, K::PaymentTypes, "payment types"},
    TableEntry{15, 1, K::Parameters, "service parameters"},
    TableEntry{30, 6, K::BarcodeParameters, "barcode parameters"},
    TableEntry{65, 5840, K::Report, "turnover by articles"},
    TableEntry{74, 20, K::Report, "turnover by departments"},
    TableEntry{75, 99, K::Report, "turnover by goods groups"},
    TableEntry{76, 30, K::Report, "turnover by operators"},
    TableEntry{77, 1, K::Report, "turnover by payment types"},
    TableEntry{78, 1, K::Report, "turnover by taxes"},
    TableEntry{79, 1, K::Report, "operations of the shift"},
    TableEntry{136, 200, K::Logo, "logo, one dot row of 192 dots a record"},
};

// Neon-W: more operators and departments, twenty header lines, its own parameter tables 11 to 17
// and no barcode parameters table. Its logo is a byte stream cut into records of 24 bytes; at the
// largest picture it takes (192 by 999 dots) that is 999 records.
constexpr std::array kModel4 = {
    TableEntry{0, 10000, K::Goods, "goods"},
    TableEntry{2, 1, K::Parameters, "register parameters"},
    TableEntry{3, 30, K::Operators, "operators"},
    TableEntry{5, 1, K::Parameters, "receipt parameters"},
    TableEntry{6, 20, K::HeaderText, "header and advertising text"},
    TableEntry{9, 5, K::PaymentTypes, "payment types"},
    TableEntry{10, 99, K::Departments, "departments"},
    TableEntry{11, 5, K::WeightBarcodes, "weight barcode formats"},
    TableEntry{12, 1, K::Parameters, "port parameters"},
    TableEntry{13, 9, K::RefundOperations, "refund operations"},
    TableEntry{14, 1, K::Parameters, "PC link parameters"},
    TableEntry{15, 1, K::Parameters, "acquirer parameters"},
    TableEntry{16, 1, K::Parameters, "GPRS parameters"},
    TableEntry{17, 1, K::Parameters, "Ethernet parameters"},
    TableEntry{65, 10000, K::Report, "turnover by articles"},
    TableEntry{74, 99, K::Report, "turnover by departments"},
    TableEntry{75, 99, K::Report, "turnover by goods groups"},
    TableEntry{76, 30, K::Report, "turnover by operators"},
    TableEntry{77, 1, K::Report, "turnover by payment types"},
    TableEntry{78, 1, K::Report, "turnover by taxes"},
    TableEntry{79, 1, K::Report, "operations of the shift"},
    TableEntry{136, 999, K::Logo, "logo, a stream of 24-byte records"},
};

}  // namespace

std::span<const TableEntry> ModelTables(int model) {
    switch (model) {
        case 0: return kModel0;
        case 1: return kModel1;
        case 2: return kModel2;
        case 3: return kModel3;
        case 4: return kModel4;
        default: return {};
    }
}

const TableEntry* FindTable(int model, int table) {
    const auto tables = ModelTables(model);
    const auto found = std::lower_bound(tables.begin(), tables.end(), table,
                                        [](const TableEntry& entry, int number) { return entry.table < number; });
    if (found == tables.end() || found->table != table) {
        return nullptr;
    }
    return &*found;
}

}  // namespace orvanta::sim
