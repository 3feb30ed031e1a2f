// The SD-card sales base window, TForm4, under the offscreen platform: loading the card's goods
// and sales files from a folder, exporting the grid, its showing and its size rules.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QPushButton>

#include <optional>

#include "app/byte_grid_view.h"
#include "app/directory_edit.h"
#include "app/file_filter.h"
#include "app/sales_window_controller.h"
#include "files_test_support.h"
#include "window_harness.h"

namespace orvanta::app::test {
namespace {

using Kind = ScriptedInteraction::Asked::Kind;

// A line of "upload.art" for row n: a leading field, then the ten goods fields. The card stores
// the spaces of a name as the byte 0x96.
std::string UploadLine(int n) {
    // The en dash U+2013 is byte 0x96 in Windows-1251, so Cp1251 turns these dashes into the bytes
    // the card uses for spaces.
    std::string name = Cp1251(QStringLiteral("Сок\u2013яблочный\u2013%1").arg(n));
    // Row 1 becomes "U1;1;", the name, then ";12.50;1.000;1;2;3;0;1;48201;". The row number stands
    // in the first goods field and at the end of the last one, so a shifted row or column shows in
    // the grid.
    return "U" + std::to_string(n) + ";" + std::to_string(n) + ";" + name + ";12.50;1.000;1;2;3;0;1;4820" +
           std::to_string(n) + ";";
}

// A line of "sales.art" for row n: a leading field, then the six counters.
std::string SalesLine(int n) { return "S;" + std::to_string(n) + ";1;" + std::to_string(n * 2) + ";3;4;5;"; }

// `lines` lines made by `line`, with an empty line after every thousandth.
template <typename Line>
std::string CardFile(int lines, Line line) {
    std::string bytes;
    for (int n = 1; n <= lines; ++n) {
        bytes += line(n) + "\r\n";
        if (n % 1000 == 0) bytes += "\r\n";
    }
    return bytes;
}

// Gives the tests the sales window of a fresh main window and direct access to its controller,
// grid model and folder edit. The folder named by Card() exists but is empty until a test writes
// files into it.
class SalesWindow : public ::testing::Test {
protected:
    SalesWindow() {
        QDir(h.directory.path()).mkdir(QStringLiteral("card"));
        dialog = h.window->SalesWindow();
        // The controller is found by its type alone, while the grid and the folder edit are found
        // by object name.
        controller = dialog->findChild<SalesWindowController*>();
        grid = &dialog->findChild<ByteGridView*>(QStringLiteral("StringGrid1"))->Model();
        directory = dialog->findChild<DirectoryEdit*>(QStringLiteral("DirectoryEdit1"));
    }
    QString Card() const { return h.directory.filePath(QStringLiteral("card")); }
    // click() runs the connected handlers before it returns, so a test can check the results, or
    // the questions asked, on the next line.
    void Click(const char* name) { dialog->findChild<QPushButton*>(QString::fromLatin1(name))->click(); }
    std::vector<MessageRequest> MessagesSoFar() const { return Messages(*h.interaction); }

    // The harness owns the window; the pointers below refer to objects inside it and must not be
    // deleted or used after it.
    WindowHarness h;
    QDialog* dialog = nullptr;
    SalesWindowController* controller = nullptr;
    ByteGridModel* grid = nullptr;
    DirectoryEdit* directory = nullptr;
};

TEST_F(SalesWindow, LoadsTheCardAndExportsIt) {
    // The lookup is checked here because a fatal assertion cannot be used in the fixture's
    // constructor.
    ASSERT_NE(controller, nullptr);
    WriteBytes(Card() + QStringLiteral("/upload.art"), CardFile(10000, UploadLine));
    WriteBytes(Card() + QStringLiteral("/sales.art"), CardFile(10000, SalesLine));
    // This has to come before the folder is set, because preparing the window puts the current
    // folder back into the edit.
    controller->PrepareForShowing();
    directory->SetText(Card());
    Click("Button1");
    EXPECT_TRUE(MessagesSoFar().empty());

    // The card's 0x96 bytes must have become ordinary spaces on loading.
    EXPECT_EQ(grid->CellText(1, 2), QStringLiteral("Сок яблочный 1"));
    // The leading field of a line is dropped, so goods fields fill columns 1 to 10 and the six
    // counters columns 11 to 16. Column 10 of row 1 is "4820" followed by "1".
    EXPECT_EQ(grid->Cell(1, 10), "48201");
    EXPECT_EQ(grid->Cell(1, 11), "1");
    EXPECT_EQ(grid->Cell(10000, 1), "10000");
    // Rows are joined by position: the empty lines shift neither file.
    EXPECT_EQ(grid->Cell(1001, 1), "1001");
    // Column 13 is the third counter, twice the row number. A sales file shifted by one row would
    // give 2000 or 2004 here.
    EXPECT_EQ(grid->Cell(1001, 13), "2002");
    EXPECT_EQ(grid->Cell(10000, 16), "5");

    const QString exported = Card() + QStringLiteral("/export.art");
    // The answer is queued before the click, because the file dialog is asked for while the click
    // is being handled.
    h.interaction->fileAnswers.push_back(exported);
    Click("Button3");
    const auto saved = AskedOf(*h.interaction, Kind::SaveFile);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].file.title, QStringLiteral("Сохранить файл артикулов"));
    EXPECT_EQ(saved[0].file.filter, QtFileFilter("Файлы артикулов(*.art)|*.ART|Все файлы (*.*)|*.*"));
    EXPECT_EQ(saved[0].file.defaultSuffix, QStringLiteral("art"));
    EXPECT_TRUE(saved[0].file.directory.isEmpty());
    EXPECT_TRUE(saved[0].file.fileName.isEmpty());
    EXPECT_TRUE(MessagesSoFar().empty());

    const auto lines = Lines(ReadBytes(exported));
    ASSERT_EQ(lines.size(), 10000u);
    // A line of the export holds the ten goods fields and the six counters, each followed by a
    // semicolon. The row number column and the header row stay out, and the name is written with
    // spaces, not with 0x96.
    EXPECT_EQ(lines[0], "1;" + Cp1251(QStringLiteral("Сок яблочный 1")) + ";12.50;1.000;1;2;3;0;1;48201;1;1;2;3;4;5;");
    EXPECT_EQ(lines[9999].substr(0, 6), "10000;");
    // After a successful save no file name is remembered for the next dialog.
    EXPECT_TRUE(controller->SaveDialogFileName().isEmpty());
}

struct LoadCase {
    const char* name;
    std::optional<std::string> upload;  // none: the file is absent
    std::optional<std::string> sales;
    // The folder may be typed with or without a slash at its end; the files have to be found
    // either way.
    bool trailingSeparator;
    const char* text;
    const char* title;
    // Number of goods rows filled before the load stops. The next row must still hold its old
    // text.
    int goodsRows;
    // The same limit for the counters, which can differ because the goods rows are filled first.
    int salesRows;
};

std::ostream& operator<<(std::ostream& out, const LoadCase& c) { return out << c.name; }

// WithParamInterface adds the case parameter to the existing fixture, so these tests use the same
// window setup as the plain ones.
class SalesLoad : public SalesWindow, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SalesLoad, StopsWithItsMessageAndKeepsTheRowsFilled) {
    const LoadCase& c = GetParam();
    if (c.upload) WriteBytes(Card() + QStringLiteral("/upload.art"), *c.upload);
    if (c.sales) WriteBytes(Card() + QStringLiteral("/sales.art"), *c.sales);
    // Column 1 is the first goods field and column 11 the first counter. Marking both shows
    // afterwards how far each half of the load came.
    for (int row = 1; row <= 10000; ++row) {
        grid->SetCell(row, 1, "old");
        grid->SetCell(row, 11, "old");
    }
    directory->SetText(c.trailingSeparator ? Card() + QLatin1Char('/') : Card());
    Click("Button1");

    const auto messages = MessagesSoFar();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QString::fromUtf8(c.text));
    EXPECT_EQ(messages[0].caption, QString::fromUtf8(c.title));
    if (c.goodsRows > 0) {
        EXPECT_EQ(grid->Cell(c.goodsRows, 1), std::to_string(c.goodsRows));
    }
    // With all 10000 rows filled there is no marked row left to look at, so the check is skipped.
    if (c.goodsRows < 10000) {
        EXPECT_EQ(grid->Cell(c.goodsRows + 1, 1), "old");
    }
    if (c.salesRows > 0) {
        EXPECT_EQ(grid->Cell(c.salesRows, 11), std::to_string(c.salesRows));
    }
    // No guard is needed here, as the cases fill at most 9000 sales rows. A new case with 10000
    // would need one, since row 10001 is never marked.
    EXPECT_EQ(grid->Cell(c.salesRows + 1, 11), "old");
}

// A missing sales file leaves the goods rows unfilled too, so both files are opened before a row
// is written. Line numbers in messages count empty lines: after two good lines and an empty one,
// the bad line is number 4 although two rows are filled. A bad goods line stops the load before
// the sales are read, hence 1 and 0 rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, SalesLoad,
    ::testing::Values(
        LoadCase{"NoGoodsFile", std::nullopt, CardFile(10000, SalesLine), false, "Ошибка открытия файла upload.art",
                 "Файл отсутствует или неверный формат", 0, 0},
        LoadCase{"NoSalesFile", CardFile(10000, UploadLine), std::nullopt, true, "Ошибка открытия файла sales.art",
                 "Файл отсутствует или неверный формат", 0, 0},
        LoadCase{"SalesFileOfNineThousandLines", CardFile(10000, UploadLine), CardFile(9000, SalesLine), false,
                 "Конец файла! \n В файле неверное число записей!", "Незапланированный конец файла", 10000, 9000},
        LoadCase{"SalesLineWithoutSeparator", CardFile(10000, UploadLine),
                 SalesLine(1) + "\r\n" + SalesLine(2) + "\r\n\r\n" + "x12345\r\n" + SalesLine(4) + "\r\n", true,
                 "Неверный формат строки 4 в файле sales.art", "Незапланированный конец файла", 10000, 2},
        LoadCase{"GoodsLineWithTooFewFields", UploadLine(1) + "\r\n" + "U2;2;3;4\r\n", CardFile(10000, SalesLine),
                 false, "Неверный формат строки 2 в файле upload.art", "Незапланированный конец файла", 1, 0}),
    [](const auto& param) { return std::string(param.param.name); });

// Preparing the window rewrites the captions, the row numbers and the folder but leaves the data
// cells alone. Each of them is first given a wrong text, so the check cannot pass on values left
// from construction.
TEST_F(SalesWindow, ShowingAgainKeepsTheDataAndResetsTheFolder) {
    grid->SetCell(1, 1, "kept");
    grid->SetCellText(0, 12, QStringLiteral("x"));
    grid->SetCell(5, 0, "y");
    directory->SetText(QStringLiteral("/elsewhere"));
    controller->PrepareForShowing();
    EXPECT_EQ(grid->Cell(1, 1), "kept");
    EXPECT_EQ(grid->CellText(0, 12), QStringLiteral("Клво прод"));
    EXPECT_EQ(grid->CellText(0, 0), QStringLiteral("Ряд"));
    EXPECT_EQ(grid->Cell(5, 0), "5");
    EXPECT_EQ(grid->Cell(10000, 0), "10000");
    EXPECT_EQ(directory->Text(), QDir::toNativeSeparators(QDir::currentPath()));
}

TEST_F(SalesWindow, ExportWithoutALoadHasSixteenEmptyFieldsALine) {
    const QString exported = Card() + QStringLiteral("/empty.art");
    h.interaction->fileAnswers.push_back(exported);
    Click("Button3");
    const auto lines = Lines(ReadBytes(exported));
    ASSERT_EQ(lines.size(), 10000u);
    // Sixteen empty fields, each with its closing semicolon, are a line of sixteen semicolons.
    EXPECT_EQ(lines[0], std::string(16, ';'));
    EXPECT_EQ(lines[9999], std::string(16, ';'));
}

TEST_F(SalesWindow, ResizeRulesWidenANarrowWindowAndShareTheGrid) {
    ByteGridView* view = dialog->findChild<ByteGridView*>(QStringLiteral("StringGrid1"));
    struct Step {
        // The steps must run in this order, because each one leaves the size that the next is
        // tested against. After the second step 900 by 300 is too small, so the third is answered
        // with 931 by 380 and not with the proposed 950 by 500.
        int width, height;            // proposed
        int ruledWidth, ruledHeight;  // allowed
        int gridWidth, name, sold;    // grid, column 2 and column 12
    };
    // The current size is tested, not the proposed one: a narrow size is allowed once and
    // corrected at the next change.
    const Step steps[] = {
        {1000, 800, 1000, 800, 960, 144, 60},
        {900, 300, 900, 300, 864, 129, 54},
        {950, 500, 931, 380, 893, 134, 56},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.width);
        // ApplySizeRules takes both sizes by reference and writes the allowed ones back, so it
        // works on copies of the constant step.
        int width = s.width;
        int height = s.height;
        EXPECT_TRUE(controller->ApplySizeRules(width, height));
        EXPECT_EQ(width, s.ruledWidth);
        EXPECT_EQ(height, s.ruledHeight);
        EXPECT_EQ(view->Width(), s.gridWidth);
        EXPECT_EQ(view->ColumnWidth(2), s.name);
        EXPECT_EQ(view->ColumnWidth(12), s.sold);
        // Integer division drops the remainder: a grid of 960 gives 960 * 30 / 899 = 32 for column
        // 0, and one of 864 gives 28.
        EXPECT_EQ(view->ColumnWidth(0), s.gridWidth * 30 / 899);
    }
}

TEST_F(SalesWindow, CloseEndsTheWindow) {
    dialog->show();
    // Without this check the test would also pass for a window that never became visible.
    ASSERT_TRUE(dialog->isVisible());
    Click("Button2");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

}  // namespace
}  // namespace orvanta::app::test
