// Writing every table page of every model through the window to a simulated register and reading
// it back: what comes back is what the page held, after the layout's cuts and number formats.
#include <gtest/gtest.h>

#include <QProgressBar>

#include "orvanta/tables.h"
#include "transfer_harness.h"
#include "ui/parameter_pages.h"

namespace orvanta::app::test {
namespace {

using tables::FieldRule;
using tables::GridField;
using tables::PageKind;
using tables::PageTable;

// Rows of a grid page given cells of their own; the rest of the page's range goes out empty.
constexpr int kFilledRows = 3;

// A cell for the field that takes it: longer than a cut field keeps, a number the price and
// quantity formats change, a digit for a one-character flag.
QString CellFor(const GridField& field, int row) {
    switch (field.rule) {
        case FieldRule::Price: return row % 2 == 0 ? U("7") : U("12.5");
        case FieldRule::Quantity: return U("3");
        case FieldRule::Empty: return {};
        case FieldRule::Text: break;
    }
    if (field.width == 1) return QString::number(row % 2);
    if (field.width == 0) return QStringLiteral("%1%2").arg(row).arg(field.column);
    return U("Ряд %1 поле %2 ЁЖЩЪЫЬЭЮЯ ёжщъыьэюя ¦«»№€ ").arg(row).arg(field.column).repeated(2);
}

// What the register keeps of that cell and the read shows.
QString ReadBack(const PageTable& table, const GridField& field, const QString& cell) {
    QString sent;
    switch (field.rule) {
        case FieldRule::Price: sent = cell.isEmpty() ? U("0.00") : cell == U("7") ? U("7.00") : U("12.50"); break;
        case FieldRule::Quantity: sent = cell.isEmpty() ? U("0.000") : U("3.000"); break;
        case FieldRule::Empty: break;
        case FieldRule::Text:
            sent = cell.isEmpty() ? FromWin1251(field.emptyText) : field.width > 0 ? cell.left(field.width) : cell;
            break;
    }
    return sent.isEmpty() && table.emptyAnswerIsZero ? U("0") : sent;
}

void CheckGridPage(SimWindow& w, const PageTable& table) {
    const int page = tables::PageIndex(table.page);
    ByteGridModel& grid = w.Grid(page);
    const int first = table.written.first;
    const int last = table.written.last;
    // Goods go over the coding interval: a few rows, not the whole table.
    const int filledLast = std::min(last, first + kFilledRows - 1);
    if (page == 0) w.SetInterval("1", "3", "1");
    const int checkedLast = page == 0 ? filledLast : last;

    for (int row = first; row <= filledLast; ++row) {
        for (const GridField& field : table.fields) {
            if (field.rule != FieldRule::Empty) {
                ASSERT_TRUE(grid.SetCellText(row, field.column, CellFor(field, row)));
            }
        }
    }
    std::map<std::pair<int, int>, QString> expected;
    for (int row = first; row <= checkedLast; ++row) {
        for (std::size_t k = 0; k < table.fields.size() && k < 11; ++k) {
            const GridField& field = table.fields[k];
            const QString cell = field.rule == FieldRule::Empty ? QString() : grid.CellText(row, field.column);
            expected[{row, static_cast<int>(k) + 1}] = ReadBack(table, field, cell);
        }
    }

    w.AnswerYes();
    w.window->WriteTable();
    ASSERT_EQ(w.LastMessage(), U("Операция завершена успешно")) << w.Messages().join(" | ").toStdString();

    for (int row = first; row <= checkedLast; ++row) {
        for (int column = 1; column < 12; ++column) grid.SetCell(row, column, "");
    }
    w.window->ReadTable();
    ASSERT_EQ(w.LastMessage(), U("Операция завершена успешно")) << w.Messages().join(" | ").toStdString();
    for (const auto& [cell, text] : expected) {
        EXPECT_EQ(grid.CellText(cell.first, cell.second), text)
            << "page " << page << " row " << cell.first << " column " << cell.second;
    }
}

void CheckParameterPage(SimWindow& w, const PageTable& table) {
    // Distinct values, one with blanks around it that the record drops.
    QStringList sent;
    for (std::size_t k = 0; k < table.writtenFields.size(); ++k) {
        const std::string_view name = table.writtenFields[k];
        if (name.empty()) {
            sent << QString();
            continue;
        }
        const QString value = k == 1 ? U("  %1 ").arg(k + 10) : QString::number(k + 10);
        w.Edit(std::string(ui::EditOfField(name)).c_str())->setText(value);
        sent << value.trimmed();
    }
    w.window->WriteTable();
    ASSERT_EQ(w.LastMessage(), U("Операция завершена успешно!")) << w.Messages().join(" | ").toStdString();

    for (const std::string_view name : table.readFields)
        w.Edit(std::string(ui::EditOfField(name)).c_str())->setText(U("не прочитано"));
    w.window->ReadTable();
    ASSERT_EQ(w.LastMessage(), U("Операция завершена успешно!")) << w.Messages().join(" | ").toStdString();
    for (std::size_t k = 0; k < table.readFields.size(); ++k) {
        QString want = U("не прочитано");
        if (k < static_cast<std::size_t>(sent.size())) {
            const QString& field = sent[static_cast<qsizetype>(k)];
            want = field.isEmpty() && table.emptyAnswerIsZero ? U("0") : field;
        }
        EXPECT_EQ(w.Edit(std::string(ui::EditOfField(table.readFields[k])).c_str())->text(), want)
            << "page " << table.page << " " << table.readFields[k];
    }
}

struct ModelPages {
    int model;
    int pages;  // the pages with a table that the model shows
};

std::ostream& operator<<(std::ostream& out, const ModelPages& c) { return out << "model " << c.model; }

class EveryPageOfModel : public ::testing::TestWithParam<ModelPages> {};

TEST_P(EveryPageOfModel, ComesBackAsWritten) {
    const int model = GetParam().model;
    SimWindow w(model);
    ASSERT_TRUE(w.Connected()) << w.Messages().join(" | ").toStdString();
    int pages = 0;
    for (int page = 0; page < tables::kPageCount; ++page) {
        const PageTable* table =
            tables::FindPageTable(tables::testing::PageNumbered(page), static_cast<tables::DeviceModel>(model));
        if (table == nullptr || !w.window->Pages()->IsPageVisible(page)) continue;
        SCOPED_TRACE("page " + std::to_string(page));
        w.Select(page);
        ++pages;
        if (table->kind == PageKind::Grid) {
            CheckGridPage(w, *table);
        } else {
            CheckParameterPage(w, *table);
        }
    }
    EXPECT_EQ(pages, GetParam().pages);
    EXPECT_EQ(w.Prompts(), 0);
}

INSTANTIATE_TEST_SUITE_P(Models, EveryPageOfModel,
                         ::testing::Values(ModelPages{0, 9}, ModelPages{1, 9}, ModelPages{2, 9}, ModelPages{3, 7},
                                           ModelPages{4, 14}));

// Rows 10 to 12 of the goods grid go to records 500 to 502, and Edit1 shows each record in turn.
TEST(GoodsInterval, RowsTenToTwelveBecomeRecordsFiveHundredOnward) {
    SimWindow w(2);
    ASSERT_TRUE(w.Connected());
    ByteGridModel& goods = w.Grid(0);
    for (int row = 9; row <= 13; ++row) {
        goods.SetCellText(row, 1, QString::number(row));
        goods.SetCellText(row, 2, U("Товар %1").arg(row));
    }
    w.SetInterval("10", "12", "500");
    QStringList shown;
    QObject::connect(w.Edit("Edit1"), &QLineEdit::textChanged, [&shown](const QString& text) { shown << text; });
    int maximum = -1;
    PumpWatch watch([] { return true; }, [&] { maximum = w.window->Find<QProgressBar>("ProgressBar1")->maximum(); });

    w.AnswerYes();
    w.window->WriteTable();
    EXPECT_EQ(shown, QStringList({U("00500"), U("00501"), U("00502"), QString()}));
    EXPECT_EQ(maximum, 2);
    const auto records = w.Records();
    ASSERT_EQ(records.size(), 3u);
    for (int row = 10; row <= 12; ++row) {
        const auto found = records.find({0, 490 + row});
        ASSERT_NE(found, records.end()) << "record " << 490 + row;
        EXPECT_EQ(found->second, ToWin1251(U("%1;Товар %1;0.00;0.000;;;;;;0;").arg(row)).value());
    }

    // Read back into other rows: records 500 to 502 land in rows 1 to 3, the rest stays.
    for (int row = 1; row <= 3; ++row) goods.SetCellText(row, 2, U("прежний"));
    w.SetInterval("1", "3", "500");
    // The grid's views hear of the rows as they arrive: the first at once, the others in blocks
    // that follow each other, each row once. (A change of the grid's editing is announced without
    // roles, for the whole grid.)
    std::vector<std::pair<int, int>> announced;  // first and last grid row of each announcement
    QObject::connect(&goods, &QAbstractItemModel::dataChanged,
                     [&announced](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
                         if (!roles.contains(Qt::DisplayRole)) return;
                         announced.emplace_back(topLeft.row() + 1, bottomRight.row() + 1);
                     });
    w.window->ReadTable();
    ASSERT_FALSE(announced.empty());
    EXPECT_EQ(announced.front(), std::make_pair(1, 1));
    std::vector<int> rowsAnnounced;
    for (const auto& [first, last] : announced) {
        for (int row = first; row <= last; ++row) rowsAnnounced.push_back(row);
    }
    EXPECT_EQ(rowsAnnounced, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(w.LastMessage(), U("Операция завершена успешно"));
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(goods.CellText(row, 2), U("Товар %1").arg(row + 9));
    EXPECT_EQ(goods.CellText(9, 2), U("Товар 9"));
}

// "Кодировка DOS" on the Datecs MP-50.43 sends the goods in the register's own 7-bit character
// set, which has capitals only, and reads them back into the window's code page.
TEST(DosEncoding, GoodsComeBackAsTheyWereOnTheDatecsMp5043) {
    SimWindow w(3);
    ASSERT_TRUE(w.Connected());
    w.window->Find<QCheckBox>("CheckBox6")->setChecked(true);
    ByteGridModel& goods = w.Grid(0);
    goods.SetCellText(1, 1, U("1"));
    goods.SetCellText(1, 2, U("Хліб житній"));
    w.SetInterval("1", "1", "1");
    w.AnswerYes();
    w.window->WriteTable();
    const auto stored = w.Record(0, 1);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->find(ToWin1251(U("Хліб")).value()), std::string::npos)
        << "the register holds the text in its own code page";

    goods.SetCell(1, 2, "");
    w.window->ReadTable();
    EXPECT_EQ(goods.CellText(1, 2), U("ХЛІБ ЖИТНІЙ"));
    EXPECT_EQ(goods.CellText(0, 11), U("Штрих-код2"));
}

}  // namespace
}  // namespace orvanta::app::test
