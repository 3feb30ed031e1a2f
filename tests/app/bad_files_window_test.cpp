// Bad files met by the window: table files cut short, binary, in another code page or huge, opened
// with "Открыть"; settings files with garbage, or in the way as a folder or an unreadable file; BMP
// files whose header lies, loaded with "Загрузить логотип из файла". Each gives a clear message or
// the defaults, and the window keeps what it held where the file gave it nothing.
#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "app/directory_edit.h"
#include "app/logo_controller.h"
#include "app/text_codec.h"
#include "files_test_support.h"
#include "logo_test_support.h"
#include "support/bad_bmp_files.h"
#include "support/bad_table_files.h"
#include "support/peak_memory.h"
#include "settings_test_support.h"
#include "window_harness.h"

namespace orvanta::app::test {
namespace {

namespace fs = std::filesystem;
using orvanta::testing::GoodsRows;

const QString kBadFormat = QStringLiteral("Неверный формат файла");

QString NulInLine(int line) {
    return QStringLiteral("В строке %1 файла есть нулевой байт: это двоичный файл, а не файл таблицы.").arg(line);
}
QString TooLong(int line) {
    return QStringLiteral("Строка %1 файла длиннее 1024 байт: это не файл таблицы.").arg(line);
}
QString OtherCodePage(const char* name) {
    return QStringLiteral(
               "Файл записан в кодировке %1. Файлы таблиц — текст в кодировке Windows-1251: сохраните файл в ней.")
        .arg(QLatin1String(name));
}

// Opens `bytes` as a file on the active page with "Открыть".
void Open(WindowHarness& h, const std::string& bytes, const QString& name = QStringLiteral("table.txt")) {
    const QString path = h.directory.filePath(name);
    WriteBytes(path, bytes);
    h.interaction->fileAnswers.push_back(path);
    h.Button("Button3")->click();
}

struct GoodsCase {
    const char* what;
    std::string bytes;
    QString text;
    QString caption;
    int rowsFilled;  // rows 1 to this take the file's texts; the rest keep the old ones
};

// The goods page with old texts in every row: a file that fails says why, once, shows no file name,
// and changes only the rows before its bad line; a file that is no text changes nothing.
TEST(BadTableFilesInTheWindow, GoodsPageSaysWhyAndKeepsTheRowsNotRead) {
    const std::u16string utf16Line = u"1;Хлеб;12.50;1.000;1;2;1;0;0;482;\r\n";
    const GoodsCase cases[] = {
        {"empty file", "", QStringLiteral("Число записей в файле=0, \nожидаемое число записей=10000"),
         QStringLiteral("Незапланированный конец файла"), 0},
        {"cut in a middle field", GoodsRows(1, 2) + "3;\xD5\xEB\xE5",
         QStringLiteral("Ошибка чтения данных в файл 3\nСтрока 3 файла: полей в ней меньше, чем нужно"), kBadFormat, 2},
        {"overlong third line", GoodsRows(1, 2) + testing::LongGoodsRow(2000) + GoodsRows(4, 10000), TooLong(3),
         kBadFormat, 2},
        {"random bytes", testing::RandomBytes(1 << 16, 1), NulInLine(1), kBadFormat, 0},
        {"NUL in the tenth line",
         GoodsRows(1, 9) + std::string("10;a\0b;1;1;1;1;1;0;0;4;\r\n", 25) + GoodsRows(11, 10000), NulInLine(10),
         kBadFormat, 0},
        {"PNG picture", testing::PngStart(), NulInLine(3), kBadFormat, 0},
        {"ELF program", testing::ElfStart(), NulInLine(1), kBadFormat, 0},
        {"UTF-8 Cyrillic", testing::Utf8GoodsRows(10000), OtherCodePage("UTF-8"), kBadFormat, 0},
        {"UTF-16 with its mark", testing::Utf16Le(utf16Line + utf16Line, true), OtherCodePage("UTF-16"), kBadFormat, 0},
    };
    for (const GoodsCase& c : cases) {
        SCOPED_TRACE(c.what);
        WindowHarness h;
        ByteGridModel& goods = h.Grid("StringGrid1");
        for (int row = 1; row <= 10000; ++row) goods.SetCell(row, 1, "old");
        Open(h, c.bytes);

        const auto messages = Messages(*h.interaction);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, c.text);
        EXPECT_EQ(messages[0].caption, c.caption);
        EXPECT_TRUE(h.Label("Label5")->text().isEmpty());
        for (int row : {1, 2, 3, 9, 10, 10000}) {
            EXPECT_EQ(goods.Cell(row, 1), row <= c.rowsFilled ? std::to_string(row) : "old") << "row " << row;
        }
    }
}

// The header texts take one field a line and need no ";", so a binary file would pass line by
// line; the receipt parameters take the first line only.
TEST(BadTableFilesInTheWindow, PagesOfOneFieldAndOfOneLineRefuseWhatIsNoText) {
    struct Case {
        const char* what;
        int page;
        std::string bytes;
        QString text;
    };
    const Case cases[] = {
        {"ELF program as header texts", 4, testing::ElfStart(), NulInLine(1)},
        {"PNG picture as header texts", 4, testing::PngStart(), NulInLine(3)},
        {"UTF-8 as header texts", 4, "Добро пожаловать!\r\nСпасибо за покупку\r\n", OtherCodePage("UTF-8")},
        {"PNG picture as receipt parameters", 6, testing::PngStart(),
         QStringLiteral("Ошибка чтения данных в файл ‰\nСтрока 1 файла: полей в ней меньше, чем нужно")},
        {"UTF-8 as receipt parameters", 6, "1;Чек;2;3;4;5;6;7;\r\n", OtherCodePage("UTF-8")},
        {"no line end in 100 kB", 6, std::string(100000, 'x') + ";", TooLong(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowHarness h;
        h.window->Pages()->SelectPage(c.page);
        ASSERT_EQ(h.window->ActivePageIndex(), c.page);
        for (int row = 1; row <= 12; ++row) h.Grid("StringGrid5").SetCell(row, 1, "old");
        for (const char* edit : {"Edit15", "Edit16", "Edit23"}) h.Edit(edit)->setText(QStringLiteral("old"));
        Open(h, c.bytes);

        const auto messages = Messages(*h.interaction);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, c.text);
        EXPECT_EQ(messages[0].caption, kBadFormat);
        for (int row = 1; row <= 12; ++row) EXPECT_EQ(h.Grid("StringGrid5").Cell(row, 1), "old") << row;
        for (const char* edit : {"Edit15", "Edit16", "Edit23"}) EXPECT_EQ(h.Edit(edit)->text(), QStringLiteral("old"));
    }
}

// The goods files of 100 MB: the window reads no more of them than the grid takes.
class HugeFilesInTheWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { files_ = new testing::HugeGoodsFiles; }
    static void TearDownTestSuite() {
        delete files_;
        files_ = nullptr;
    }

    // Opens one of the files on the goods page; the rise of the process's memory meanwhile, in kB.
    long OpenHuge(const fs::path& file) {
        h.interaction->fileAnswers.push_back(QString::fromStdString(file.string()));
        return orvanta::testing::PeakGrowthKb([&] { h.Button("Button3")->click(); }).value_or(-1);
    }

    static testing::HugeGoodsFiles* files_;
    WindowHarness h;
};

testing::HugeGoodsFiles* HugeFilesInTheWindow::files_ = nullptr;

TEST_F(HugeFilesInTheWindow, ValidRowsFillTheGridAndTheRestIsNeverRead) {
    const long peakKb = OpenHuge(files_->Rows());
    EXPECT_TRUE(Messages(*h.interaction).empty());
    EXPECT_EQ(h.Label("Label5")->text(), QString::fromStdString(files_->Rows().string()));
    EXPECT_EQ(h.Grid("StringGrid1").Cell(10000, 1), "100");
    if (peakKb >= 0) {
        EXPECT_LT(peakKb, 48 * 1024) << "a file of 100 MB was held whole";
    }
}

TEST_F(HugeFilesInTheWindow, LongRowsFillTheGridInBoundedMemory) {
    const long peakKb = OpenHuge(files_->Long());
    EXPECT_TRUE(Messages(*h.interaction).empty());
    // The name fills the row out to 1000 bytes.
    EXPECT_EQ(h.Grid("StringGrid1").Cell(10000, 2).size(), 1000u - testing::GoodsRow(1).size() + 8);
    if (peakKb >= 0) {
        EXPECT_LT(peakKb, 80 * 1024);
    }
}

TEST_F(HugeFilesInTheWindow, TextWithoutLineEndsIsRefusedAndTheGridKept) {
    ByteGridModel& goods = h.Grid("StringGrid1");
    goods.SetCell(1, 1, "old");
    const long peakKb = OpenHuge(files_->Flat());
    const auto messages = Messages(*h.interaction);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, TooLong(1));
    EXPECT_EQ(goods.Cell(1, 1), "old");
    EXPECT_TRUE(h.Label("Label5")->text().isEmpty());
    if (peakKb >= 0) {
        EXPECT_LT(peakKb, 16 * 1024);
    }
}

// ---- The settings file ------------------------------------------------------------------------

// A settings file full of garbage starts the window with the defaults; one whose garbage lies
// around good entries, or that starts with the mark of UTF-8, gives the entries.
TEST(BadSettingsInTheWindow, GarbageGivesTheDefaultsAndTheEntriesItHas) {
    static const char kNulValues[] =
        "[Communication]\r\nSpeed=19\0"
        "200\r\n[TypeECR]\r\nECR=Ne\0on\r\n";
    struct Case {
        const char* what;
        std::string settings;
        bool saved;  // the saved choices show, else the defaults
    };
    const Case cases[] = {
        {"binary bytes", testing::RandomBytes(1 << 16, 9), false},
        {"NUL bytes in the values", std::string(kNulValues, sizeof kNulValues - 1), false},
        {"UTF-16", testing::Utf16Le(u"[Communication]\r\nSpeed=19200\r\n", true), false},
        {"binary bytes around the entries",
         testing::RandomBytes(1 << 12, 2) + "\r\n" + kSavedChoices + testing::ElfStart(), true},
        {"the mark of UTF-8", std::string("\xEF\xBB\xBF") + kSavedChoices, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HarnessOptions options;
        options.settings = c.settings;
        WindowHarness h(options);
        EXPECT_TRUE(Messages(*h.interaction).empty());
        if (c.saved) {
            const Shown shown = ShownBy(h);
            EXPECT_EQ(shown.speed, QStringLiteral("19200"));
            EXPECT_EQ(shown.port, QStringLiteral("ttyUSB0"));
            EXPECT_EQ(shown.model, QStringLiteral("Neon"));
            EXPECT_EQ(shown.art, QStringLiteral("Goods.dat"));
        } else {
            ExpectDefaultsShown(h);
        }
        // The file is the engineer's, garbage and all: the start neither replaces nor extends it.
        EXPECT_TRUE(h.SettingsText() == c.settings);
    }
}

// A folder where the settings file should be: the window starts with the defaults and says
// nothing, as for a file it cannot read, and a connect leaves the folder alone.
TEST(BadSettingsInTheWindow, FolderInPlaceOfTheFileGivesTheDefaults) {
    HarnessOptions options;
    options.activate = false;
    WindowHarness h(options);
    fs::create_directory(h.SettingsPath());
    fs::path inside = fs::path(h.SettingsPath()) / "keep.txt";
    std::ofstream(inside) << "kept";
    h.window->StartUp();
    ExpectDefaultsShown(h);

    h.ConnectAs(2);
    EXPECT_EQ(h.window->state.Connected, 1);
    EXPECT_TRUE(Messages(*h.interaction).empty());
    EXPECT_TRUE(fs::is_directory(h.SettingsPath()));
    EXPECT_TRUE(fs::exists(inside));
}

// The window started in a folder with a Cyrillic name: the report folder it shows, and the one it
// stores in the settings file (a Windows-1251 file), is that folder, not its UTF-8 bytes read as
// Windows-1251.
TEST(BadSettingsInTheWindow, CyrillicCurrentFolderIsShownAndStoredAsItIs) {
    const fs::path previous = fs::current_path();
    HarnessOptions options;
    options.activate = false;
    WindowHarness h(options);
    const QString folder = h.directory.filePath(QStringLiteral("Отчёты кассы"));
    ASSERT_TRUE(QDir().mkpath(folder));
    fs::current_path(fs::path(folder.toStdU16String()));
    h.window->StartUp();
    fs::current_path(previous);

    const QString native = QDir::toNativeSeparators(folder);
    EXPECT_EQ(h.window->Find<DirectoryEdit>("DirectoryEdit1")->Text(), native + QDir::separator());
    EXPECT_NE(h.SettingsText().find("Directory=" + Cp1251(native) + "\r\n"), std::string::npos) << h.SettingsText();
}

// ---- Logo BMP files ---------------------------------------------------------------------------

LogoController& Logo(WindowHarness& h) {
    return *h.window->findChild<LogoController*>(QStringLiteral("LogoController"));
}

QString LoadBmp(WindowHarness& h, const std::string& bytes) {
    const QString path = h.directory.filePath(QStringLiteral("logo.bmp"));
    WriteFile(path, bytes);
    h.interaction->fileAnswers.push_back(path);
    h.Button("Button7")->click();
    return path;
}

const QString kUnreadable = QStringLiteral("Файл не является читаемым BMP-файлом");

QString TooLarge(int width, int height) {
    return QStringLiteral("Рисунок %1 × %2 точек слишком велик для логотипа: в нём может быть не больше 4194304 точек")
        .arg(width)
        .arg(height);
}

// BMP files whose header lies about the picture: each is refused with a message that names the
// file, before memory is taken for the pixels it claims, and the picture held before stays.
TEST(BadBmpInTheWindow, LyingHeadersAreRefusedAndThePictureKept) {
    using orvanta::testing::BuildBmp;
    using orvanta::testing::RunLengthBmp;
    const std::string rows(8, '\0');
    const struct {
        const char* what;
        std::string bytes;
        QString text;
    } cases[] = {
        {"100000 x 100000 in a few bytes", BuildBmp({100000, 100000, 1, 0, 0, 0}, std::string(100, '\0')), kUnreadable},
        {"100000 x 100000 run-length", RunLengthBmp(100000, 100000), kUnreadable},
        {"5000 x 5000 run-length", RunLengthBmp(5000, 5000), TooLarge(5000, 5000)},
        {"one pixel more than the largest logo", RunLengthBmp(2049, 2048), TooLarge(2049, 2048)},
        {"pixels said to start past the end", BuildBmp({8, 2, 1, 0, 1000000, 0}, rows), kUnreadable},
        {"height claims more rows than there are", BuildBmp({8, 2000, 1, 0, 0, 0}, rows), kUnreadable},
        {"zero width", BuildBmp({0, 2, 1, 0, 0, 0}, rows), kUnreadable},
        {"negative width", BuildBmp({-8, 2, 1, 0, 0, 0}, rows), kUnreadable},
        {"the header cut", BuildBmp({8, 2, 1, 0, 0, 0}, rows).substr(0, 30), kUnreadable},
    };
    WindowHarness h;
    const logo::Picture before = PatternPicture(64, 20);
    LoadBmp(h, BmpOfDepth(before, 8));
    ASSERT_EQ(Logo(h).Picture(), before);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        h.interaction->asked.clear();
        QString path;
        const auto peakKb = orvanta::testing::PeakGrowthKb([&] { path = LoadBmp(h, c.bytes); });
        EXPECT_EQ(h.interaction->MessageTexts(), QStringList{c.text + QStringLiteral(": ") + path});
        EXPECT_EQ(Logo(h).Picture(), before);
        EXPECT_EQ(h.window->state.LogoLoaded, 1);
        if (peakKb) {
            EXPECT_LT(*peakKb, 8 * 1024);
        }
    }
}

// Leaves blocks of the sizes a small picture takes free with every byte 1, as a long-running window
// leaves its memory, so that a pixel never written shows as a dot rather than as the 0 of fresh
// memory.
void DirtyFreedMemory() {
    for (std::size_t size = 64; size <= 8192; size *= 2) {
        std::vector<void*> blocks;
        for (int i = 0; i < 16; ++i) {
            blocks.push_back(std::malloc(size));
            std::memset(blocks.back(), 1, size);
        }
        for (void* block : blocks) std::free(block);
    }
}

// Odd but honest files load: rows stored from the top down, one pixel, a file size in the header
// that is wrong (readers do not use it), the largest picture a logo may have, and run-length files
// that end before their last pixel, whose pixels not drawn take the palette's first colour.
TEST(BadBmpInTheWindow, OddButHonestFilesLoad) {
    using orvanta::testing::BuildBmp;
    // Row 0 of the pixels has its first dot, row 1 its eighth.
    const std::string rows("\x80\0\0\0\x01\0\0\0", 8);
    const struct {
        const char* what;
        std::string bytes;
        int width;
        int height;
        std::vector<std::pair<int, int>> dots;
    } cases[] = {
        {"rows from the top down", BuildBmp({8, -2, 1, 0, 0, 0}, rows), 8, 2, {{0, 0}, {7, 1}}},
        {"rows from the bottom up", BuildBmp({8, 2, 1, 0, 0, 0}, rows), 8, 2, {{0, 1}, {7, 0}}},
        {"one pixel", BuildBmp({1, 1, 1, 0, 0, 0}, rows.substr(0, 4)), 1, 1, {{0, 0}}},
        {"a file size of 10 MB in the header", BuildBmp({8, 2, 1, 0, 0, 10000000}, rows), 8, 2, {{0, 1}, {7, 0}}},
        {"2048 x 2048 run-length", orvanta::testing::RunLengthBmp(2048, 2048), 2048, 2048, {}},
        {"16 x 16 run-length of 8 bits", orvanta::testing::RunLengthBmp(16, 16), 16, 16, {}},
        {"16 x 16 run-length of 4 bits", BuildBmp({16, 16, 4, 2, 0, 0}, std::string("\0\1", 2)), 16, 16, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WindowHarness h;
        DirtyFreedMemory();
        LoadBmp(h, c.bytes);
        EXPECT_TRUE(h.interaction->MessageTexts().isEmpty()) << h.interaction->MessageTexts().join(" ").toStdString();
        const logo::Picture& picture = Logo(h).Picture();
        ASSERT_EQ(picture.Width(), c.width);
        ASSERT_EQ(picture.Height(), c.height);
        int dots = 0;
        for (int y = 0; y < std::min(c.height, 16); ++y) {
            for (int x = 0; x < std::min(c.width, 16); ++x) dots += picture.IsDot(x, y);
        }
        EXPECT_EQ(dots, static_cast<int>(c.dots.size()));
        for (const auto& [x, y] : c.dots) EXPECT_TRUE(picture.IsDot(x, y)) << x << "," << y;
        EXPECT_EQ(h.window->state.LogoLoaded, 1);
    }
}

}  // namespace
}  // namespace orvanta::app::test
