// Whole goods tables through the window: every record of the model's goods table written from the
// goods grid and read back into it. Without pacing a 10000-record table takes some seconds each
// way; the paced run at 115200 bit/s and its cost on the host are in bench/transfer_window_bench.
#include <gtest/gtest.h>

#include "orvanta/tables.h"
#include "transfer_harness.h"

namespace orvanta::app::test {
namespace {

class FullGoodsTable : public ::testing::TestWithParam<int> {};

TEST_P(FullGoodsTable, IsWrittenAndReadBackWhole) {
    const int model = GetParam();
    const int count = tables::GoodsRecordCount(static_cast<tables::DeviceModel>(model));
    SimWindow w(model);
    ASSERT_TRUE(w.Connected());
    ByteGridModel& goods = w.Grid(0);
    ASSERT_EQ(goods.RowCount(), count + 1);
    for (int row = 1; row <= count; ++row) {
        goods.SetCellText(row, 1, QString::number(100000 + row));
        goods.SetCellText(row, 2, U("Товар №%1").arg(row));
        goods.SetCellText(row, 3, QString::number(row % 1000) + U(".5"));
    }
    w.AnswerYes();
    w.window->WriteTable();
    ASSERT_EQ(w.LastMessage(), U("Операция завершена успешно"));
    const auto records = w.Records();
    EXPECT_EQ(records.size(), static_cast<std::size_t>(count));

    for (int row = 1; row <= count; ++row) {
        for (int column = 1; column <= 3; ++column) goods.SetCell(row, column, "");
    }
    w.window->ReadTable();
    ASSERT_EQ(w.LastMessage(), U("Операция завершена успешно"));
    int wrong = 0;
    for (int row = 1; row <= count; ++row) {
        const bool same = goods.CellText(row, 1) == QString::number(100000 + row) &&
                          goods.CellText(row, 2) == U("Товар №%1").arg(row) &&
                          goods.CellText(row, 3) == QString::number(row % 1000) + U(".50");
        if (!same && wrong++ < 3) ADD_FAILURE() << "row " << row;
    }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Models, FullGoodsTable, ::testing::Range(0, 5));

}  // namespace
}  // namespace orvanta::app::test
