// The model switch: what picking each model writes on the window, and what it leaves alone.
#include <gtest/gtest.h>

#include "window_harness.h"

namespace orvanta::app::test {
namespace {

// One row of expectations for a model. The texts are UTF-8 and read through QString::fromUtf8, and
// `label39` and `label40` are also dereferenced, so "no text" has to be written as "", not as a
// null pointer.
struct ModelCase {
    int model;
    const char* title;
    const char* group;
    // Counts row 0 too: the number in column 0 equals the row index, so 10001 rows end at goods
    // number 10000, the number `end` holds as text.
    int goodsRows;
    const char* end;
    int paymentRows;
    // Model 3 keeps its header in StringGrid6, the other models in StringGrid5, so the size checks
    // must look the grid up by this name.
    const char* headerGrid;
    int headerRows;
    int headerColumns;
    const char* lastRowLabel;
    const char* label14;  // Label14 beside Edit10
    const char* label39;  // empty: Edit24 hidden
    const char* label40;  // empty: Edit35 hidden
    bool edit13Shown;
    const char* label38;  // service page; model 4 leaves it as it was
    bool edit37Shown;
};

class ModelSwitch : public ::testing::TestWithParam<ModelCase> {};

TEST_P(ModelSwitch, WritesTheModelsLayout) {
    const ModelCase& c = GetParam();
    // A new window for each case: the expectations for model 4 include service page texts that are
    // there from the start, and an earlier pick would have replaced them.
    WindowHarness h;
    h.PickModel(c.model);
    MainWindow& w = *h.window;

    EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.title));
    // Reads the title as a Qt property, so the concrete class isn't needed; a widget without that
    // property would give an empty string and fail the comparison.
    EXPECT_EQ(w.Find<QWidget>("GroupBox1")->property("title").toString(), QString::fromUtf8(c.group));
    EXPECT_EQ(h.Grid("StringGrid1").RowCount(), c.goodsRows);
    EXPECT_EQ(h.Edit("Edit3")->text(), QString::fromUtf8(c.end));
    EXPECT_EQ(h.Grid("StringGrid3").RowCount(), c.paymentRows);

    const ByteGridModel& header = h.Grid(c.headerGrid);
    EXPECT_EQ(header.RowCount(), c.headerRows);
    EXPECT_EQ(header.ColumnCount(), c.headerColumns);
    // Rows count from 0, so 8 header rows put the last label in row 7. Checking the last one shows
    // that the labels reach the end of the resized grid.
    EXPECT_EQ(header.CellText(c.headerRows - 1, 0), QString::fromUtf8(c.lastRowLabel));

    EXPECT_EQ(h.Label("Label14")->text(), QString::fromUtf8(c.label14));
    EXPECT_EQ(h.Label("Label39")->text(), QString::fromUtf8(c.label39));
    // An empty label and a hidden edit go together: model 1 has "" for `label39`, so Edit24 must
    // be hidden, while model 0 has "Адаптер:" and must show it.
    EXPECT_EQ(h.Hidden("Edit24"), *c.label39 == '\0');
    EXPECT_EQ(h.Label("Label40")->text(), QString::fromUtf8(c.label40));
    EXPECT_EQ(h.Hidden("Edit35"), *c.label40 == '\0');
    EXPECT_EQ(!h.Hidden("Edit13"), c.edit13Shown);
    EXPECT_EQ(h.Label("Label38")->text(), QString::fromUtf8(c.label38));
    EXPECT_EQ(!h.Hidden("Edit37"), c.edit37Shown);
}

// The lambda at the end names the cases Model0 to Model4. Test names must be unique, so a second
// row for the same model needs another naming scheme.
INSTANTIATE_TEST_SUITE_P(
    EveryModel, ModelSwitch,
    ::testing::Values(
        ModelCase{0, "Программирование Datecs MP-550T", "Подключить Datecs MP-550T", 10001, "10000", 6, "StringGrid5",
                  8, 2, "Рекламный текст 3", "Регистрация наличного количества:", "Адаптер:", "Интерфейс:", true,
                  "Яркость матричного индикатора:", false},
        ModelCase{1, "Программирование Datecs MP-50 Junior", "Подключить Datecs MP-50 Junior", 5001, "5000", 6,
                  "StringGrid5", 13, 2, "Сервис 4", "Не используется:", "", "", true, "Режим порта 1:", true},
        ModelCase{2, "Программирование Neon", "Подключить Neon", 10001, "10000", 5, "StringGrid5", 13, 2, "Сервис 4",
                  "Выкл. аппарата во время регистр.:", "Интерфейс:", "", true, "Режим работы с весами Digi:", false},
        ModelCase{3, "Программирование Datecs MP-50.43", "Подключить Datecs MP-50.43", 5841, "5840", 5, "StringGrid6",
                  15, 2, "Строка 14", "Выкл. аппарата во время регистр.:", "Интерфейс:", "", true,
                  "Режим работы с весами Digi:", false},
        // Model 4 leaves the service page as the start left it (model 0's texts, Edit37 hidden).
        ModelCase{4, "Программирование Neon-W", "Подключить Neon-W", 10001, "10000", 6, "StringGrid5", 21, 3,
                  "Сервисный текст 6", "Контроль кода:", "", "", false, "Яркость матричного индикатора:", false}),
    [](const ::testing::TestParamInfo<ModelCase>& param) { return "Model" + std::to_string(param.param.model); });

TEST(ModelSwitchEdges, NeonWThenNeonGivesTheHeaderGridItsTwoColumnsBack) {
    WindowHarness h;
    h.PickModel(4);
    // Confirms that the three-column heading is in place first, so the checks after the second
    // pick see a real change from 21 by 3 to 13 by 2.
    EXPECT_EQ(h.Grid("StringGrid5").CellText(0, 1), QStringLiteral("Ширина (0/1)"));
    h.PickModel(2);
    EXPECT_EQ(h.Grid("StringGrid5").ColumnCount(), 2);
    EXPECT_EQ(h.Grid("StringGrid5").RowCount(), 13);
    EXPECT_EQ(h.Grid("StringGrid5").CellText(0, 1), QStringLiteral("Заголовок/рекламный текст (38 символов)"));
}

TEST(ModelSwitchEdges, Model3LeavesTheOtherHeaderGridAsItWas) {
    WindowHarness h;
    h.PickModel(4);
    h.PickModel(3);
    EXPECT_EQ(h.Grid("StringGrid5").RowCount(), 21);
    EXPECT_EQ(h.Grid("StringGrid5").ColumnCount(), 3);
}

TEST(ModelSwitchEdges, DataCellsAndGoodsNumbersAreNeverTouched) {
    WindowHarness h;
    // Row 7000 lies beyond the 5001 rows of model 1, so the cell is out of range after the first
    // pick and must be back, with its number, once model 0 restores 10001 rows.
    h.Grid("StringGrid1").SetCell(7000, 2, "milk");
    h.Grid("StringGrid5").SetCell(3, 1, "header text");
    h.PickModel(1);
    h.PickModel(0);
    EXPECT_EQ(h.Grid("StringGrid1").Cell(7000, 2), "milk");
    EXPECT_EQ(h.Grid("StringGrid1").Cell(7000, 0), "7000");
    EXPECT_EQ(h.Grid("StringGrid5").Cell(3, 1), "header text");
}

TEST(ModelSwitchEdges, DoubleSpaceOfModel0ServiceLabelIsKept) {
    WindowHarness h;
    h.PickModel(0);
    // Model 0 has two spaces before "с" in Label41, model 1 only one in Label42; the exact
    // comparison catches anyone tidying the text.
    EXPECT_EQ(h.Label("Label41")->text(), QStringLiteral("Режим работы  с весами Digi:"));
    h.PickModel(1);
    EXPECT_EQ(h.Label("Label42")->text(), QStringLiteral("Режим работы с весами Digi:"));
}

TEST(ModelSwitchEdges, NoModelChosenChangesNothing) {
    WindowHarness h;
    h.Box("ComboBox4")->setCurrentIndex(-1);
    // Taken after the selection is cleared, so the comparison covers only the direct SwitchModel()
    // call with index -1.
    const QString title = h.window->windowTitle();
    h.window->SwitchModel();
    EXPECT_EQ(h.window->windowTitle(), title);
}

}  // namespace
}  // namespace orvanta::app::test
