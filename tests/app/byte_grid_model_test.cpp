// The byte cells of the grids: every byte survives display and edit, a character without a
// Windows-1251 byte is refused, and reshaping keeps what the cells hold.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/byte_grid_model.h"
#include "app/grid_model_cells.h"
#include "app/text_codec.h"
#include "window_harness.h"

namespace orvanta::app::test {
namespace {

// SetCell and Cell count from the fixed row and column, while index() counts from the first data
// cell. Cell (1, 1) of the grid is therefore index (0, 0) of the model, and a 2 by 2 grid has a
// single data cell.
TEST(ByteGridModel, EveryByteSurvivesDisplayAndEdit) {
    TestApplication();
    ByteGridModel grid(2, 2);
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    grid.SetCell(1, 1, all);

    const QModelIndex cell = grid.index(0, 0);
    const QString shown = grid.data(cell, Qt::DisplayRole).toString();
    // The test stops here on a wrong length, because the checks below index the text directly. One
    // character per byte also means that position 0xC0 shows byte 0xC0.
    ASSERT_EQ(shown.size(), 256);
    EXPECT_EQ(shown[0x98], QChar(0x0098));  // the byte the code page leaves unassigned
    EXPECT_EQ(shown[0xC0], QChar(0x0410));  // А
    EXPECT_EQ(shown[0xB9], QChar(0x2116));  // №

    // The cell is emptied first, so that the bytes compared at the end can only have come from
    // setData and not from the SetCell above.
    grid.SetCell(1, 1, "");
    ASSERT_TRUE(grid.setData(cell, shown, Qt::EditRole));
    EXPECT_EQ(grid.Cell(1, 1), all);
}

// setData must refuse the whole text when one character has no byte, return false and name that
// character through editRefused. The cell starts with a known value, so a partly converted text
// would show up in it.
TEST(ByteGridModel, RefusesCharacterWithoutWin1251Byte) {
    TestApplication();
    ByteGridModel grid(2, 2);
    grid.SetCell(1, 1, "\xCA\xEE\xE4");  // "Код"
    QStringList refused;
    QObject::connect(&grid, &ByteGridModel::editRefused, [&refused](const QString& message) { refused << message; });

    // The valid characters before or after the bad one check that the text is not stored in part.
    // The emoji takes two UTF-16 units, so a message that names one unit at a time would not
    // contain it.
    const struct {
        const char* what;
        QString text;
        QString named;
    } cases[] = {
        {"Chinese character", QStringLiteral("Цена 中"), QStringLiteral("中")},
        {"Latin letter with caron", QStringLiteral("Škoda"), QStringLiteral("Š")},
        {"emoji outside the BMP", QStringLiteral("Ok 😀"), QStringLiteral("😀")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(grid.setData(grid.index(0, 0), c.text, Qt::EditRole));
        EXPECT_EQ(grid.Cell(1, 1), "\xCA\xEE\xE4") << "the cell must keep its bytes";
        ASSERT_FALSE(refused.isEmpty());
        // takeLast also removes the message, so the emptiness check of the next case cannot be met
        // by an earlier refusal.
        EXPECT_TRUE(refused.takeLast().contains(c.named));
    }
}

// Row 0 and column 0 are not counted by rowCount and columnCount; they are served through
// headerData instead. Numbers drop by one on the way: cell (0, 1) is horizontal section 0, cell
// (2, 0) is vertical section 1, and cell (2, 1) is index (1, 0).
TEST(ByteGridModel, FixedRowAndColumnAreTheViewHeaders) {
    TestApplication();
    ByteGridModel grid(3, 3);
    grid.SetCellText(0, 1, QStringLiteral("Код"));
    grid.SetCellText(2, 0, QStringLiteral("2"));
    grid.SetCellText(2, 1, QStringLiteral("x"));
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.columnCount(), 2);
    EXPECT_EQ(grid.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Код"));
    EXPECT_EQ(grid.headerData(1, Qt::Vertical).toString(), QStringLiteral("2"));
    EXPECT_EQ(grid.data(grid.index(1, 0)).toString(), QStringLiteral("x"));
}

TEST(ByteGridModel, SmallerShapeHidesCellsAndKeepsThem) {
    TestApplication();
    ByteGridModel grid(10001, 12);
    // The cell lies outside the smaller shape in both directions: row 9000 is past the 5000 data
    // rows left and column 11 is past the 10 data columns left.
    grid.SetCell(9000, 11, "kept");
    grid.SetRowCount(5001);
    grid.SetColumnCount(11);
    EXPECT_EQ(grid.rowCount(), 5000);
    EXPECT_EQ(grid.columnCount(), 10);
    // Cut-off rows can still be read by their number.
    EXPECT_EQ(grid.Cell(9000, 11), "kept");
    // Growing back must bring the old text into view without a new write. Cell (9000, 11) is then
    // index (8999, 10).
    grid.SetRowCount(10001);
    grid.SetColumnCount(12);
    EXPECT_EQ(grid.data(grid.index(8999, 10)).toString(), QStringLiteral("kept"));
    EXPECT_EQ(grid.Cell(20000, 3), "") << "a cell beyond every shape reads as empty";
}

// The switch has to act in two places: flags() keeps a view from opening an editor, and setData
// refuses callers that do not ask for the flags. The last check shows that the refusal came from
// the switch and not from the index or the text.
TEST(ByteGridModel, ReadOnlyGridTakesNoEdit) {
    TestApplication();
    ByteGridModel grid(2, 2);
    grid.SetEditable(false);
    EXPECT_FALSE(grid.flags(grid.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(grid.setData(grid.index(0, 0), QStringLiteral("x"), Qt::EditRole));
    grid.SetEditable(true);
    EXPECT_TRUE(grid.setData(grid.index(0, 0), QStringLiteral("x"), Qt::EditRole));
}

// Cells set through the table functions' view of a grid are announced as one block when flushed:
// the headers among them, and the data cells (less those beyond the grid's shape, less those that
// did not change) as one rectangle.
TEST(GridModelCells, AnnouncesWhatChangedAsOneBlock) {
    TestApplication();
    ByteGridModel grid(6, 4);
    // Stored before the signals are connected, so this write is not counted among the
    // announcements.
    grid.SetCell(2, 2, "same");
    std::vector<std::pair<QModelIndex, QModelIndex>> data;
    std::vector<Qt::Orientation> headers;
    QObject::connect(
        &grid, &QAbstractItemModel::dataChanged,
        [&](const QModelIndex& topLeft, const QModelIndex& bottomRight) { data.emplace_back(topLeft, bottomRight); });
    QObject::connect(&grid, &QAbstractItemModel::headerDataChanged,
                     [&](Qt::Orientation orientation, int, int) { headers.push_back(orientation); });
    {
        // The inner block sets the lifetime of the cells object: what is still pending when the
        // block ends is announced by its destructor, which the header checks after the block rely
        // on.
        GridModelCells cells(grid);
        cells.SetCell(2, 2, "same");
        EXPECT_EQ(data.size() + headers.size(), 0u) << "nothing changed";
        cells.SetCell(3, 1, "a");
        cells.SetCell(4, 2, "b");
        cells.SetCell(9, 9, "beyond");
        EXPECT_TRUE(data.empty()) << "announced only when flushed";
        cells.Flush();
        // An empty list must end the test here, since front() on an empty vector is undefined.
        ASSERT_EQ(data.size(), 1u);
        const auto [topLeft, bottomRight] = data.front();
        // Signals carry model indexes, one less than the grid numbers in each direction: the first
        // changed cell (3, 1) is reported as (2, 0).
        EXPECT_EQ(std::make_pair(topLeft.row(), topLeft.column()), std::make_pair(2, 0));
        EXPECT_EQ(std::make_pair(bottomRight.row(), bottomRight.column()), std::make_pair(4, 2));
        EXPECT_TRUE(headers.empty());

        // These two writes touch fixed cells only, one in row 0 and one in column 0, and are left
        // without a Flush. The end of the block has to announce them.
        cells.SetCell(0, 2, "Header");
        cells.SetCell(5, 0, "5");
    }
    EXPECT_EQ(grid.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Header"));
    // The comparison also fixes the order and the number of the signals: one for the horizontal
    // header, then one for the vertical.
    EXPECT_EQ(headers, (std::vector<Qt::Orientation>{Qt::Horizontal, Qt::Vertical}))
        << "the headers are announced when the cells go";
}

TEST(TextCodec, RoundTripsEveryByteAndRefusesTheRest) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    // ToWin1251 gives an optional, so a refused character would appear as a missing value and not
    // as a replacement byte in the string.
    const auto back = ToWin1251(FromWin1251(all));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
    QString refusal;
    // The euro sign has a byte in Windows-1251 (0x88), so the conversion has to pass it and stop
    // at the hryvnia sign. The message must name that second sign by its code point.
    EXPECT_FALSE(ToWin1251(QStringLiteral("€ ok ₴"), &refusal).has_value());
    EXPECT_TRUE(refusal.contains(QStringLiteral("U+20B4"))) << refusal.toStdString();
}

}  // namespace
}  // namespace orvanta::app::test
