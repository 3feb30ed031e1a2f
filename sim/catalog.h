// The register tables of each model: which tables a register of that model holds and how many
// records each has. A request for a table that is not listed, or for a record number 0 or beyond
// the count, is refused by the simulated register.
//
// The catalog is plain data so that it can be read, compared and extended without touching the
// protocol code. A table number can mean different things on different models (table 2 holds the
// register parameters on most models and the operators on the Datecs MP-50.43), so every entry
// belongs to one model.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "orvanta/logo.h"
#include "orvanta/tables.h"

namespace orvanta::sim {

using tables::kModelCount;

// The tables shared by several models, by their numbers on the wire.
inline constexpr int kGoodsTable = 0;
using logo::kLogoTable;
inline constexpr int kArticlesReportTable = 65;
inline constexpr int kFirstReportTable = 74;  // departments; 75 to 79 follow
inline constexpr int kLastReportTable = 79;

// What a table holds, for messages and for the records the register starts with.
enum class TableKind {
    Goods,
    Operators,
    PaymentTypes,
    Departments,
    HeaderText,
    Parameters,  // a table of one record
    WeightBarcodes,
    RefundOperations,
    BarcodeParameters,
    Logo,
    Report,
};

struct TableEntry {
    int table;
    int records;
    TableKind kind;
    std::string_view what;  // a short English description, for --help and test messages
};

// Every table of the model, in ascending table order; empty for a number outside 0..4.
std::span<const TableEntry> ModelTables(int model);

// The entry of one table of a model, or nothing when the model has no such table.
const TableEntry* FindTable(int model, int table);

}  // namespace orvanta::sim
