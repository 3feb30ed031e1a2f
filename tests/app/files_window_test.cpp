// The main window's file commands under the offscreen platform: "Открыть", "Сохранить" and
// "Очистить таблицу" on the table pages, "Запись SD карты (Neon)" and "Чтение SD карты (Neon)", with
// the dialogs answered from a script.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QScrollBar>

#include <map>

#include "app/directory_edit.h"
#include "app/file_filter.h"
#include "app/files_controller.h"
#include "files_test_support.h"
#include "window_harness.h"

namespace orvanta::app::test {
namespace {

using Kind = ScriptedInteraction::Asked::Kind;

// Description and pattern pairs separated by bars. The tests pass it through QtFileFilter before
// comparing, since the dialogs receive the converted form.
constexpr const char* kGoodsFilter = "Файлы артикулов(*.art)|*.ART|Все файлы (*.*)|*.*";

// A goods line of row n as a file holds it: ten fields, each followed by ";". The name carries a
// space and one byte of the upper half, so that every byte 0x80 to 0xFF (0x98 too) passes through
// the grid.
std::string GoodsLine(int n) {
    std::string name = Cp1251(QStringLiteral("Товар %1").arg(n));
    name.push_back(static_cast<char>(0x80 + n % 128));
    return std::to_string(n) + ";" + name + ";" + std::to_string(n % 100) + ".50;1.000;1;2;3;0;" +
           std::to_string(n % 7) + ";48200" + std::to_string(n) + ";";
}

std::string GoodsFile(int lines) {
    std::string bytes;
    for (int n = 1; n <= lines; ++n) bytes += GoodsLine(n) + "\r\n";
    return bytes;
}

// A file of `lines` lines of `fields` fields, field c of line n holding "n.c" and a Cyrillic letter.
std::string TextFile(int lines, int fields) {
    std::string bytes;
    for (int n = 1; n <= lines; ++n) {
        for (int c = 1; c <= fields; ++c) bytes += Cp1251(QStringLiteral("Строка %1.%2;").arg(n).arg(c));
        bytes += "\r\n";
    }
    return bytes;
}

// Drives the main window by its own buttons, with dialog answers queued in advance, and compares
// the files on disk with the grids and edits. The harness holds the window and the record of the
// questions asked.
class FilesWindow : public ::testing::Test {
protected:
    // The files of a test live in a folder of their own, apart from the window's settings file.
    FilesWindow() { QDir(h.directory.path()).mkdir(QStringLiteral("files")); }
    QString Folder() const { return h.directory.filePath(QStringLiteral("files")); }
    QString Path(const QString& name) const { return QDir(Folder()).filePath(name); }
    // Selects a page as the user does, so that the page rules run.
    void Select(int page) {
        // The page is made visible before it is selected, so the helper also works for pages
        // hidden for the current model.
        h.window->Pages()->SetPageVisible(page, true);
        h.window->Pages()->SelectPage(page);
        // ASSERT macros need a function that returns void, and a failure leaves this helper only.
        // The test that called it goes on.
        ASSERT_EQ(h.window->ActivePageIndex(), page);
    }
    // Answers the next file dialog with `path` (none: the dialog is cancelled) and presses `button`.
    void Press(const char* button, const QString& path = QString()) {
        // A null string, the default, queues no answer and so stands for a cancelled dialog. An
        // empty string that is not null would be queued as an answer.
        if (!path.isNull()) h.interaction->fileAnswers.push_back(path);
        // click() on a disabled button does nothing, so a test that expects no message or file
        // could pass without the command having run.
        ASSERT_TRUE(h.Enabled(button)) << button;
        h.Button(button)->click();
    }
    std::vector<MessageRequest> MessagesSoFar() const { return Messages(*h.interaction); }
    // The controller belongs to the window. findChild gives a null pointer when there is none, so
    // this may be called only while the window has its files controller.
    FilesController& Files() const { return *h.window->findChild<FilesController*>(); }

    WindowHarness h;
};

// Follows one file through the whole cycle: open it, save a copy and compare the bytes, clear the
// grid, then save the empty grid. The steps share the grid, so each one starts from the result of
// the step before.
TEST_F(FilesWindow, GoodsFileOpensSavesAndClears) {
    const QString source = Path(QStringLiteral("goods.art"));
    const std::string bytes = GoodsFile(10000);
    WriteBytes(source, bytes);

    Press("Button3", source);
    const auto opened = AskedOf(*h.interaction, Kind::OpenFile);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].file.title, QStringLiteral("Открыть файл артикулов"));
    EXPECT_EQ(opened[0].file.filter, QtFileFilter(kGoodsFilter));
    EXPECT_EQ(opened[0].file.directory, QDir::toNativeSeparators(QDir::currentPath()));
    EXPECT_TRUE(MessagesSoFar().empty());
    EXPECT_EQ(h.Label("Label5")->text(), QDir::toNativeSeparators(source));

    ByteGridModel& goods = h.Grid("StringGrid1");
    // Row 1 ends in byte 0x81, which Windows-1251 shows as Ѓ. A damaged upper half byte would
    // change this letter.
    EXPECT_EQ(goods.CellText(1, 2), QStringLiteral("Товар 1Ѓ"));
    EXPECT_EQ(goods.Cell(10000, 1), "10000");
    // The last field is "48200" followed by the row number, so row 10000 holds "4820010000".
    EXPECT_EQ(goods.Cell(10000, 10), "4820010000");
    EXPECT_EQ(goods.CellText(0, 2), QStringLiteral("Название"));

    // The file comes back byte for byte.
    const QString copy = Path(QStringLiteral("copy.art"));
    Press("Button2", copy);
    const auto saved = AskedOf(*h.interaction, Kind::SaveFile);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].file.title, QStringLiteral("Сохранить файл артикулов"));
    EXPECT_EQ(saved[0].file.filter, QtFileFilter(kGoodsFilter));
    EXPECT_EQ(saved[0].file.defaultSuffix, QStringLiteral("art"));
    EXPECT_EQ(saved[0].file.directory, QDir::toNativeSeparators(QDir::currentPath()));
    EXPECT_TRUE(saved[0].file.fileName.isEmpty());
    EXPECT_TRUE(MessagesSoFar().empty());
    // Comparing bytes instead of lines also covers the line ends, the final CR LF and the bytes
    // that the code page leaves unassigned.
    EXPECT_EQ(ReadBytes(copy), bytes);
    // A successful save leaves no name behind, so the next save dialog starts with an empty one.
    EXPECT_TRUE(Files().SaveDialogFileName().isEmpty());

    ByteGridView& view = h.View("StringGrid1");
    // The view is scrolled to the end first; otherwise position 0 after clearing would prove
    // nothing.
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    // The caption is changed to a text the window would not put there itself. If clearing rewrote
    // or emptied row 0, it would be lost.
    goods.SetCell(0, 1, "Code");
    h.Button("Button16")->click();
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
    EXPECT_EQ(goods.Cell(0, 1), "Code");
    // The first, a middle and the last row stand for the whole grid. Clearing has to empty columns
    // 1 to 10 and leave the row numbers in column 0.
    for (int row : {1, 5000, 10000}) {
        EXPECT_EQ(goods.Cell(row, 0), std::to_string(row));
        for (int column = 1; column <= 10; ++column) EXPECT_EQ(goods.Cell(row, column), "") << row << "," << column;
    }
    const QString cleared = Path(QStringLiteral("cleared.art"));
    Press("Button2", cleared);
    const auto lines = Lines(ReadBytes(cleared));
    ASSERT_EQ(lines.size(), 10000u);
    // An emptied row is still written with its ten fields, so it becomes ten semicolons and not an
    // empty line, which an open would take for the end of the data.
    EXPECT_EQ(lines.front(), ";;;;;;;;;;");
    EXPECT_EQ(lines.back(), ";;;;;;;;;;");
}

struct BadOpenCase {
    const char* name;
    // The model decides how many goods rows are expected: the cases use 10000 for models 0 and 2,
    // and 5000 for model 1.
    int model;
    std::string bytes;
    const char* text;  // empty: no message
    const char* title;
    // Number of rows that hold file data after the open, whether it succeeded or stopped early.
    int rowsFilled;
};

std::ostream& operator<<(std::ostream& out, const BadOpenCase& c) { return out << c.name; }

// Joins the window fixture with the case parameter.
class GoodsOpen : public FilesWindow, public ::testing::WithParamInterface<BadOpenCase> {};

TEST_P(GoodsOpen, StopsWhereTheFileFailsAndKeepsTheRowsRead) {
    const BadOpenCase& c = GetParam();
    // The model is picked before the open, because the expected number of lines depends on it.
    h.PickModel(c.model);
    // Old texts show which rows the open reached.
    ByteGridModel& goods = h.Grid("StringGrid1");
    // All 10000 rows are marked even for the model with 5000, since cells outside the grid's shape
    // are kept and can be read by number.
    for (int row = 1; row <= 10000; ++row) goods.SetCell(row, 1, "old");
    const QString path = Path(QStringLiteral("goods.art"));
    WriteBytes(path, c.bytes);

    Press("Button3", path);
    const auto messages = MessagesSoFar();
    // An empty expected text means that the open succeeds. Only then does Label5 show the path;
    // after a failure it stays empty although rows may have been filled.
    if (std::string(c.text).empty()) {
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(h.Label("Label5")->text(), QDir::toNativeSeparators(path));
    } else {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(messages[0].caption, QString::fromUtf8(c.title));
        EXPECT_EQ(messages[0].buttons, MessageButtons::Ok);
        EXPECT_TRUE(h.Label("Label5")->text().isEmpty());
    }
    if (c.rowsFilled > 0) {
        EXPECT_EQ(goods.Cell(c.rowsFilled, 1), std::to_string(c.rowsFilled));
    }
    // The row after the last one filled must still be marked. After 10000 filled rows the next is
    // 10001, which was never written and reads as empty.
    EXPECT_EQ(goods.Cell(c.rowsFilled + 1, 1), c.rowsFilled < 10000 ? "old" : "");
}

// Too many lines are accepted and the surplus is left unread, while too few are reported with both
// counts. An empty line ends the data, so 3 lines, an empty one and 10 more count as 3. A line
// with too few fields is reported by its number in the file, and the row before it stays filled.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoodsOpen,
    ::testing::Values(BadOpenCase{"FiveThousandLinesForATenThousandModel", 0, GoodsFile(5000),
                                  "Число записей в файле=5000, \nожидаемое число записей=10000",
                                  "Незапланированный конец файла", 5000},
                      BadOpenCase{"TenThousandLinesForAFiveThousandModel", 1, GoodsFile(10000), "", "", 5000},
                      BadOpenCase{"EmptyLineInTheMiddle", 0, GoodsFile(3) + "\r\n" + GoodsFile(10),
                                  "Число записей в файле=3, \nожидаемое число записей=10000",
                                  "Незапланированный конец файла", 3},
                      BadOpenCase{"LineWithThreeFields", 0,
                                  GoodsLine(1) + "\r\n" + Cp1251(QStringLiteral("Молоко;2;3")) + "\r\n",
                                  "Ошибка чтения данных в файл М\nСтрока 2 файла: полей в ней меньше, чем нужно",
                                  "Неверный формат файла", 1},
                      BadOpenCase{"LoneLineFeeds", 2,
                                  [] {
                                      // The lines end in a bare line feed instead of CR LF. They
                                      // have to be accepted as ordinary lines, all 10000 of them,
                                      // without a message.
                                      std::string lf;
                                      for (int n = 1; n <= 10000; ++n) lf += GoodsLine(n) + "\n";
                                      return lf;
                                  }(),
                                  "", "", 10000}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(FilesWindow, MissingFileIsReportedAndCancelDoesNothing) {
    // Without a path the dialog is cancelled, which must give no message.
    Press("Button3");
    EXPECT_TRUE(MessagesSoFar().empty());

    Press("Button3", Path(QStringLiteral("absent.art")));
    const auto messages = MessagesSoFar();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Ошибка открытия файла"));
    EXPECT_EQ(messages[0].caption, QStringLiteral("Файл отсутствует или неверный формат"));
    EXPECT_TRUE(h.Label("Label5")->text().isEmpty());

    Press("Button2");
    // The count is still 1 from the missing file above, so the cancelled save added nothing.
    EXPECT_EQ(MessagesSoFar().size(), 1u);
}

// Header texts keep every line of their file, those the grid does not show included, so a file
// opened and saved again comes back whole.
struct HeaderCase {
    const char* name;
    int model;
    int page;
    // Number of lines in the file, which may be more than the rows the grid shows for the model.
    int lines;
    int fields;
};

std::ostream& operator<<(std::ostream& out, const HeaderCase& c) { return out << c.name; }

// Joins the window fixture with the case parameter, here for the pages that hold header texts.
class HeaderFile : public FilesWindow, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderFile, ComesBackWhole) {
    const HeaderCase& c = GetParam();
    h.PickModel(c.model);
    Select(c.page);
    const std::string bytes = TextFile(c.lines, c.fields);
    const QString path = Path(QStringLiteral("header.hft"));
    WriteBytes(path, bytes);
    Press("Button3", path);
    EXPECT_TRUE(MessagesSoFar().empty());
    const auto opened = AskedOf(*h.interaction, Kind::OpenFile);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].file.title, QStringLiteral("Открыть файл заголовка и рекламного текста"));

    // The texts of page 12 are held in StringGrid6, those of page 4, used by the other cases, in
    // StringGrid5.
    const char* grid = c.page == 12 ? "StringGrid6" : "StringGrid5";
    // The last field of the last line is looked up by its number. For 12 lines of one field that
    // is cell (12, 1) with "Строка 12.1", which can be read even where the grid shows fewer rows.
    EXPECT_EQ(h.Grid(grid).CellText(c.lines, c.fields), QStringLiteral("Строка %1.%2").arg(c.lines).arg(c.fields));

    const QString copy = Path(QStringLiteral("copy.hft"));
    Press("Button2", copy);
    EXPECT_TRUE(MessagesSoFar().empty());
    // Lines outside the visible rows would be missing here if saving went by the shape of the grid
    // and not by what it keeps.
    EXPECT_EQ(ReadBytes(copy), bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeaderFile,
                         ::testing::Values(HeaderCase{"SevenRowsShownTwelveKept", 0, 4, 12, 1},
                                           HeaderCase{"NeonWTwentyLinesOfWidthAndText", 4, 4, 20, 2},
                                           HeaderCase{"ThirtyTwoCharacterGrid", 3, 12, 14, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

// A file with one line is spread over single edits in field order. An edit changes only when the
// line has a closed field for it, so a line with fewer fields than the page has edits leaves the
// others alone and gives no message.
TEST_F(FilesWindow, OneLineKindsFillTheEditsTheLineHas) {
    struct Case {
        const char* name;
        int page;
        int model;
        const char* line;
        std::map<std::string, std::string> expected;  // "old": left as it was
    };
    // Eight fields reach Edit5 to Edit12 and leave Edit13 onwards. In "a;b;c" the last field lacks
    // its semicolon and does not count, so Edit17 keeps its text. In the third line the eleventh
    // field is empty but closed, so Edit36 is emptied and not left as it was.
    const Case cases[] = {
        {"NeonWRegisterParametersOpenedWithMP550T",
         5,
         0,
         "1;2;3;4;5;6;7;8;\r\n",
         {{"Edit5", "1"}, {"Edit12", "8"}, {"Edit13", "old"}, {"Edit19", "old"}, {"Edit35", "old"}}},
        {"ReceiptLineWithAThirdFieldWithoutSeparator",
         6,
         0,
         "a;b;c\r\n",
         {{"Edit15", "a"}, {"Edit16", "b"}, {"Edit17", "old"}}},
        {"NeonServiceLineOpenedWithMP550T",
         7,
         0,
         "1;2;3;4;5;6;7;8;9;10;;\r\n",
         {{"Edit25", "1"}, {"Edit34", "10"}, {"Edit36", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.PickModel(c.model);
        Select(c.page);
        // The marker is written anew in each round, after the model and page are set, so no result
        // of an earlier case can be mistaken for this one.
        for (const auto& [edit, text] : c.expected) h.Edit(edit.c_str())->setText(QStringLiteral("old"));
        const QString path = Path(QStringLiteral("%1.txt").arg(QString::fromLatin1(c.name)));
        WriteBytes(path, c.line);
        Press("Button3", path);
        for (const auto& [edit, text] : c.expected) {
            EXPECT_EQ(h.Edit(edit.c_str())->text(), QString::fromStdString(text)) << edit;
        }
    }
    EXPECT_TRUE(MessagesSoFar().empty());
}

// The same page writes a different number of fields for different models, and the order of the
// edits in the line is fixed. Files written earlier would be read into the wrong edits if that
// order changed.
TEST_F(FilesWindow, OneLineKindsWriteTheModelsFields) {
    struct Case {
        const char* name;
        int page;
        int model;
        const char* expected;
        const char* title;
    };
    // Register parameters are 8 fields for model 4 and 13 for model 0, where the edit numbers jump
    // from 14 to 19, 24 and 35. For model 2 the eleventh service field is written empty, which
    // gives two semicolons at the end; model 1 writes Edit36 in that place.
    const Case cases[] = {
        {"RegisterParametersOfNeonW", 5, 4, "Edit5;Edit6;Edit7;Edit8;Edit9;Edit10;Edit11;Edit12;\r\n",
         "Сохранить файл параметров кассы"},
        {"RegisterParametersOfMP550T", 5, 0,
         "Edit5;Edit6;Edit7;Edit8;Edit9;Edit10;Edit11;Edit12;Edit13;Edit14;Edit19;Edit24;Edit35;\r\n",
         "Сохранить файл параметров кассы"},
        {"ReceiptParameters", 6, 1, "Edit15;Edit16;Edit17;Edit18;Edit20;Edit21;Edit22;Edit23;\r\n",
         "Сохранить файл параметров чека"},
        {"ServiceOfNeonEndsInTwoSeparators", 7, 2,
         "Edit25;Edit26;Edit27;Edit28;Edit29;Edit30;Edit31;Edit32;Edit33;Edit34;;\r\n",
         "Сохранить файл параметров чека"},
        {"ServiceOfMP50Junior", 7, 1,
         "Edit25;Edit26;Edit27;Edit28;Edit29;Edit30;Edit31;Edit32;Edit33;Edit34;Edit36;\r\n",
         "Сохранить файл параметров чека"},
    };
    // Each edit receives its own name as text, so the saved line shows directly which edit a field
    // came from.
    for (int number = 5; number <= 37; ++number) {
        const std::string name = "Edit" + std::to_string(number);
        // Not all the numbers in this range need to have an edit in the window; the ones that are
        // not found are passed over.
        if (QLineEdit* edit = h.Edit(name.c_str())) edit->setText(QString::fromStdString(name));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.PickModel(c.model);
        Select(c.page);
        const QString path = Path(QStringLiteral("%1.txt").arg(QString::fromLatin1(c.name)));
        Press("Button2", path);
        EXPECT_EQ(ReadBytes(path), c.expected);
        // The questions pile up over the cases, so the newest save dialog is the last in the list.
        EXPECT_EQ(AskedOf(*h.interaction, Kind::SaveFile).back().file.title, QString::fromUtf8(c.title));
    }
    EXPECT_TRUE(MessagesSoFar().empty());
}

// The texts are converted before the dialog is opened, so the user is not asked for a name for a
// file that cannot be written. The message has to lead to the place of the fault: the edit, its
// label and the character with its code point.
TEST_F(FilesWindow, SaveIsRefusedForACharacterOutsideTheCodePage) {
    Select(6);
    h.Edit("Edit15")->setText(QStringLiteral("Цена Ω"));
    const QString path = Path(QStringLiteral("receipt.pac"));
    Press("Button2", path);

    EXPECT_TRUE(AskedOf(*h.interaction, Kind::SaveFile).empty());
    EXPECT_FALSE(QFile::exists(path));
    const auto messages = MessagesSoFar();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("Edit15"))) << messages[0].text.toStdString();
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("«Ω» (U+03A9)"))) << messages[0].text.toStdString();
    const QLabel* label = nullptr;
    // The label is found through its buddy, the edit it belongs to, so the test does not depend on
    // the name of the label or on its wording.
    for (const QLabel* candidate : h.window->findChildren<QLabel*>()) {
        if (candidate->buddy() == h.Edit("Edit15")) label = candidate;
    }
    // The pointer is used on the next line, so the test must end here when no label belongs to the
    // edit.
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(messages[0].text.contains(label->text())) << messages[0].text.toStdString();
    // The edit keeps what the engineer typed.
    EXPECT_EQ(h.Edit("Edit15")->text(), QStringLiteral("Цена Ω"));
}

TEST_F(FilesWindow, FailedSaveLeavesTheFileThereAndSaysWhy) {
    // A regular file stands where the save would need a folder.
    const QString plain = Path(QStringLiteral("plain.art"));
    WriteBytes(plain, "old;\r\n");
    // The path goes through a regular file as if it were a folder, so opening it fails whatever
    // rights the user has.
    const QString target = plain + QStringLiteral("/goods.art");

    // Both ways of writing goods, the page's save and the SD card's goods base, must report the
    // failure alike.
    for (const char* button : {"Button2", "Button15"}) {
        SCOPED_TRACE(button);
        // The record is emptied for each button, so the message count below belongs to one
        // command.
        h.interaction->asked.clear();
        Press(button, target);
        const auto messages = MessagesSoFar();
        ASSERT_EQ(messages.size(), 1u);
        // The fixed words first, then the system's reason on a line of its own.
        EXPECT_EQ(messages[0].text, QStringLiteral("Ошибка открытия файла\nчасть пути не является папкой"));
        EXPECT_EQ(messages[0].caption, QStringLiteral("Ошибка работы с файлом"));
        EXPECT_EQ(messages[0].buttons, MessageButtons::OkCancel);
        EXPECT_EQ(ReadBytes(plain), "old;\r\n");
        // The folder must hold the old file and nothing else, so a failed save may not leave a
        // partly written file beside it.
        EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"plain.art"});
    }
    // The next save offers the name that failed, as the dialog kept it.
    Press("Button2");
    // This save is cancelled, as no path is given, but its request is still recorded and shows the
    // name it offered.
    EXPECT_EQ(AskedOf(*h.interaction, Kind::SaveFile).back().file.fileName, target);

    // A save that succeeds replaces the old file.
    Press("Button2", plain);
    // The old content was a single line, so 10000 lines show that the grid has taken its place.
    EXPECT_EQ(Lines(ReadBytes(plain)).size(), 10000u);
}

TEST_F(FilesWindow, PagesWithoutAFileKindSaySo) {
    Select(22);
    // The buttons stay enabled on this page, which is why the commands themselves have to answer.
    ASSERT_TRUE(h.Enabled("Button3"));
    Press("Button3", Path(QStringLiteral("reports.txt")));
    Press("Button2", Path(QStringLiteral("reports.txt")));
    // Paths were queued for both presses, yet neither dialog may appear: the page is checked
    // before the user is asked for a file.
    EXPECT_TRUE(AskedOf(*h.interaction, Kind::OpenFile).empty());
    EXPECT_TRUE(AskedOf(*h.interaction, Kind::SaveFile).empty());
    const auto messages = MessagesSoFar();
    // One message for the open and one for the save, and both have to name the page.
    ASSERT_EQ(messages.size(), 2u);
    for (const MessageRequest& message : messages) {
        EXPECT_TRUE(message.text.contains(QStringLiteral("«Отчеты»"))) << message.text.toStdString();
    }
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("reports.txt"))));
    EXPECT_TRUE(h.Label("Label5")->text().isEmpty());
}

TEST_F(FilesWindow, GoodsBaseIsWrittenFromTheGridWhichKeepsItsSpaces) {
    ByteGridModel& goods = h.Grid("StringGrid1");
    // Spaces at the start, doubled in the middle and at the end, so that trimming or merging them
    // would be noticed.
    const QString name = QStringLiteral(" Кофе  молотый ");
    goods.SetCellText(1, 1, QStringLiteral("1 2"));
    goods.SetCellText(1, 2, name);
    goods.SetCellText(1, 10, QStringLiteral("482 00"));
    goods.SetCellText(2, 2, QStringLiteral("Чай"));
    const QString path = Path(QStringLiteral("goodbase.art"));
    Press("Button15", path);

    const auto saved = AskedOf(*h.interaction, Kind::SaveFile);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].file.title, QStringLiteral("Сохранить файл артикулов на SD-диск"));
    EXPECT_EQ(saved[0].file.filter, QtFileFilter(kGoodsFilter));
    EXPECT_EQ(saved[0].file.fileName, QStringLiteral("goodbase.art"));
    EXPECT_EQ(saved[0].file.defaultSuffix, QStringLiteral("art"));
    EXPECT_EQ(saved[0].file.directory, QDir::toNativeSeparators(QDir::currentPath()));
    EXPECT_TRUE(MessagesSoFar().empty());

    const auto lines = Lines(ReadBytes(path));
    ASSERT_EQ(lines.size(), 10000u);
    // Each space of the name is written as one dash byte, 0x96, the doubled one as two. The spaces
    // in the code and in the last field stay as they are, so the replacement belongs to the name
    // column alone.
    EXPECT_EQ(lines[0], "1 2;" + Cp1251(QStringLiteral("\u2013Кофе\u2013\u2013молотый\u2013")) + ";;;;;;;;482 00;");
    EXPECT_EQ(lines[1], ";" + Cp1251(QStringLiteral("Чай")) + ";;;;;;;;;");
    EXPECT_EQ(lines[9999], ";;;;;;;;;;");
    // The replacement is made in the bytes written and not in the grid, which still shows ordinary
    // spaces.
    EXPECT_EQ(goods.CellText(1, 2), name);
    EXPECT_TRUE(Files().SaveDialogFileName().isEmpty());
}

TEST_F(FilesWindow, OpeningAGoodsFileAnnouncesTheGridOnce) {
    // A view that hears of every cell would spend more time on the news than the open on the file.
    ByteGridModel& goods = h.Grid("StringGrid1");
    // Data and header announcements are counted together, since either kind makes a view do work.
    int announcements = 0;
    QObject::connect(&goods, &QAbstractItemModel::dataChanged, [&announcements] { ++announcements; });
    QObject::connect(&goods, &QAbstractItemModel::headerDataChanged, [&announcements] { ++announcements; });
    const QString path = Path(QStringLiteral("goods.art"));
    WriteBytes(path, GoodsFile(10000));
    Press("Button3", path);
    // No announcement at all would be wrong too, as the views would go on showing the old rows.
    EXPECT_GT(announcements, 0);
    // The limit allows a few blocks but rules out one announcement per row, which would be 10000
    // here.
    EXPECT_LE(announcements, 3);
    EXPECT_EQ(goods.Cell(10000, 1), "10000");
}

TEST_F(FilesWindow, SdCardReadingShowsTheSalesWindowReset) {
    auto* directory = h.window->SalesWindow()->findChild<DirectoryEdit*>(QStringLiteral("DirectoryEdit1"));
    ASSERT_NE(directory, nullptr);
    // Any folder other than the current one will do; it shows below that the edit was really reset
    // before the window was shown.
    directory->SetText(QStringLiteral("/elsewhere"));
    Press("Button14");
    // The scripted interaction records the modal call, so the test can check which window was
    // shown and how often.
    const auto shown = AskedOf(*h.interaction, Kind::Modal);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].window, QStringLiteral("TForm4"));
    EXPECT_EQ(directory->Text(), QDir::toNativeSeparators(QDir::currentPath()));
}

}  // namespace
}  // namespace orvanta::app::test
