// The tables and record counts of each model.
#include <gtest/gtest.h>

#include "sim/catalog.h"

namespace orvanta::sim {
namespace {

TEST(Catalog, RecordCountsByModel) {
    // Per table: the record count on models 0 to 4; 0 where the model has no such table.
    struct Row {
        int table;
        int counts[kModelCount];
    };
    const Row rows[] = {
        {0, {10000, 5000, 10000, 5840, 10000}},  // goods
        {1, {0, 0, 0, 1, 0}},                    // service type
        {2, {1, 1, 1, 30, 1}},                   // register parameters; operators on the MP-50.43
        {3, {20, 20, 20, 0, 30}},                // operators
        {5, {1, 1, 1, 1, 1}},                    // receipt parameters or look
        {6, {12, 12, 12, 14, 20}},               // header and advertising text
        {8, {1, 1, 1, 0, 0}},                    // service parameters
        {9, {5, 5, 5, 5, 5}},                    // payment types
        {10, {20, 20, 20, 0, 99}},               // departments
        {11, {0, 0, 0, 0, 5}},                   // weight barcode formats
        {12, {0, 0, 0, 0, 1}},
        {13, {0, 0, 0, 0, 9}},  // refund operations
        {14, {0, 0, 0, 0, 1}},
        {15, {0, 0, 0, 1, 1}},
        {16, {0, 0, 0, 0, 1}},
        {17, {0, 0, 0, 0, 1}},
        {30, {6, 6, 6, 6, 0}},                    // barcode parameters
        {65, {10000, 5000, 10000, 5840, 10000}},  // reports
        {74, {20, 20, 20, 20, 99}},
        {75, {99, 99, 99, 99, 99}},
        {76, {20, 20, 20, 30, 30}},
        {77, {1, 1, 1, 1, 1}},
        {78, {1, 1, 1, 1, 1}},
        {79, {1, 1, 1, 1, 1}},
        {136, {200, 200, 200, 200, 999}},  // logo
        {4, {0, 0, 0, 0, 0}},
        {7, {0, 0, 0, 0, 0}},
        {64, {0, 0, 0, 0, 0}},
        {80, {0, 0, 0, 0, 0}},
    };
    std::size_t listed[kModelCount] = {};
    for (const Row& row : rows) {
        for (int model = 0; model < kModelCount; ++model) {
            const TableEntry* entry = FindTable(model, row.table);
            EXPECT_EQ(entry ? entry->records : 0, row.counts[model]) << "model " << model << " table " << row.table;
            listed[model] += row.counts[model] > 0 ? 1 : 0;
        }
    }
    // No model has a table beyond those above.
    for (int model = 0; model < kModelCount; ++model) {
        EXPECT_EQ(ModelTables(model).size(), listed[model]) << "model " << model;
    }
    EXPECT_TRUE(ModelTables(5).empty());
    EXPECT_EQ(FindTable(-1, 0), nullptr);
}

TEST(Catalog, EveryPageTheModelShowsHasItsTableWithEveryRecordOfIt) {
    // The register holds what the window can write, read or clear on every page it shows.
    for (int model = 0; model < kModelCount; ++model) {
        const auto m = static_cast<tables::DeviceModel>(model);
        for (const tables::PageInfo& info : tables::Pages()) {
            const tables::PageTable* table = tables::FindPageTable(info.page, m);
            if (table == nullptr || !tables::ShownForModel(info.page, m)) continue;
            const TableEntry* entry = FindTable(model, table->table);
            ASSERT_NE(entry, nullptr) << "model " << model << " page " << tables::PageIndex(info.page);
            for (const auto transfer : {tables::Transfer::Write, tables::Transfer::Read, tables::Transfer::Clear}) {
                EXPECT_LE(table->Records(transfer).last, entry->records)
                    << "model " << model << " page " << tables::PageIndex(info.page);
            }
        }
    }
}

TEST(Catalog, TablesAreListedInAscendingOrder) {
    // FindTable searches by halves; a table out of order would be missed.
    for (int model = 0; model < kModelCount; ++model) {
        const auto tables = ModelTables(model);
        for (std::size_t i = 1; i < tables.size(); ++i) {
            EXPECT_LT(tables[i - 1].table, tables[i].table) << "model " << model;
        }
    }
}

TEST(Catalog, ModelsByNumberOrName) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"0", 0},
        {"4", 4},
        {"Datecs MP-550T", 0},
        {"datecs mp-50 junior", 1},
        {"NEON", 2},
        {"Datecs MP-50.43", 3},
        {"neon-w", 4},
        {"5", std::nullopt},
        {"-1", std::nullopt},
        {"Neon ", std::nullopt},
        {"", std::nullopt},
        {"1x", std::nullopt},
        {"MP-550T", std::nullopt},
    };
    // The simulator takes its --model as the command line and the window name models.
    const auto parse = [](std::string_view text) -> std::optional<int> {
        const auto model = tables::ParseModel(text);
        return model ? std::optional<int>(static_cast<int>(*model)) : std::nullopt;
    };
    for (const auto& [text, model] : cases) EXPECT_EQ(parse(text), model) << '"' << text << '"';
    for (int model = 0; model < kModelCount; ++model) {
        EXPECT_EQ(parse(tables::ModelName(static_cast<tables::DeviceModel>(model))), model);
    }
}

}  // namespace
}  // namespace orvanta::sim
