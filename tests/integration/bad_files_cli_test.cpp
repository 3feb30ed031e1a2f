// Bad files given to orvanta-cli against orvanta-sim: table files cut short, binary, in another
// code page or huge for "write PAGE --in FILE", and BMP files whose header lies for "logo-write".
// Each is refused with the window's message and the file status 3 before the register is touched;
// a huge file is read no further than the page takes, in a process whose data is held to 32 MB.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/bad_bmp_files.h"
#include "support/bad_table_files.h"
#include "support/peak_memory.h"
#include "support/processes.h"
#include "support/sim_files.h"

namespace orvanta::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kExitDone = 0;
constexpr int kExitFile = 3;

// orvanta-cli with its data (heap and private memory) held to 32 MB: a command that tried to hold a
// file of 100 MB would die of it. A sanitized build maps terabytes of shadow memory and runs free.
RunResult CliWithin32MB(const SimProcess& sim, std::vector<std::string> words) {
#if defined(ORVANTA_TESTS_UNDER_ASAN)
    const char* limit = "exec \"$0\" \"$@\"";
#else
    const char* limit = "ulimit -d 32768 && exec \"$0\" \"$@\"";
#endif
    std::vector<std::string> args = {"-c", limit, ORVANTA_CLI_PATH, "--port", sim.Device(), "--model", "0"};
    args.insert(args.end(), words.begin(), words.end());
    return RunProgram("/bin/sh", args);
}

class BadFilesCli : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string pattern = (fs::temp_directory_path() / "orvanta-bad-cli-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        huge_ = new HugeGoodsFiles;
    }
    static void TearDownTestSuite() {
        delete huge_;
        huge_ = nullptr;
        fs::remove_all(dir_);
    }

    void SetUp() override {
        sim_.emplace(std::vector<std::string>{"--model", "0", "--number", "1", "--state", State()});
    }
    void TearDown() override {
        sim_.reset();
        fs::remove(State());
    }

    static std::string State() { return (dir_ / "state.txt").string(); }
    static std::string File(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary | std::ios::trunc) << bytes;
        return (dir_ / name).string();
    }

    // Runs the command and expects the file status, a line of error output that is `message`
    // followed by the file's name in brackets, then the `detail` line when there is one, and no
    // record sent to the register.
    void ExpectRefused(const std::vector<std::string>& words, const std::string& path, const std::string& message,
                       const std::string& detail = {}) {
        const std::string before = ReadWhole(State());
        const RunResult run = CliWithin32MB(*sim_, words);
        EXPECT_EQ(run.status, kExitFile) << run.err;
        EXPECT_EQ(run.err, message + " (" + path + ")\n" + (detail.empty() ? "" : detail + "\n"));
        EXPECT_EQ(ReadWhole(State()), before);
    }

    // A build without Qt has an orvanta-cli that reads no BMP at all and says so.
    bool CliReadsBmp() {
        const std::string path = File("probe.bmp", "");
        const RunResult run = CliWithin32MB(*sim_, {"logo-write", path});
        return run.err.find("ORVANTA_WINDOW=OFF") == std::string::npos;
    }

    static fs::path dir_;
    static HugeGoodsFiles* huge_;
    std::optional<SimProcess> sim_;
};

fs::path BadFilesCli::dir_;
HugeGoodsFiles* BadFilesCli::huge_ = nullptr;

std::string NulInLine(int line) {
    return "В строке " + std::to_string(line) + " файла есть нулевой байт: это двоичный файл, а не файл таблицы.";
}
std::string TooLong(int line) {
    return "Строка " + std::to_string(line) + " файла длиннее 1024 байт: это не файл таблицы.";
}
std::string OtherCodePage(const std::string& name) {
    return "Файл записан в кодировке " + name +
           ". Файлы таблиц — текст в кодировке Windows-1251: сохраните файл в ней.";
}

TEST_F(BadFilesCli, TableFilesThatAreNoTableFilesAreRefused) {
    const std::u16string utf16Line = u"1;Хлеб;12.50;1.000;1;2;1;0;0;482;\r\n";
    const struct {
        const char* what;
        const char* page;
        std::string bytes;
        std::string message;
        std::string detail = {};
    } cases[] = {
        {"empty goods file", "0", "", "Число записей в файле=0, \nожидаемое число записей=10000"},
        {"goods cut in a middle field", "0", GoodsRows(1, 2) + "3;\xD5\xEB\xE5", "Ошибка чтения данных в файл 3",
         "Строка 3 файла: полей в ней меньше, чем нужно"},
        {"random bytes", "0", RandomBytes(1 << 16, 1), NulInLine(1)},
        {"PNG picture", "0", PngStart(), NulInLine(3)},
        {"ELF program", "6", ElfStart(), NulInLine(1)},
        {"UTF-8 goods", "0", Utf8GoodsRows(10000), OtherCodePage("UTF-8")},
        {"UTF-8 receipt parameters", "6", "1;Чек;2;3;4;5;6;7;\r\n", OtherCodePage("UTF-8")},
        {"UTF-16 goods", "0", Utf16Le(utf16Line + utf16Line, true), OtherCodePage("UTF-16")},
        {"overlong third goods line", "0", GoodsRows(1, 2) + LongGoodsRow(2000) + GoodsRows(4, 10000), TooLong(3)},
        {"receipt line without a field", "6", "no separator here\r\n", "Ошибка чтения данных в файл n",
         "Строка 1 файла: полей в ней меньше, чем нужно"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = File("bad.txt", c.bytes);
        ExpectRefused({"write", c.page, "--in", path}, path, c.message, c.detail);
    }
}

// A coding interval may be served by the rows before the end of a short file, not by the rows before
// a line that cannot be read: that file is damaged, not short.
TEST_F(BadFilesCli, IntervalIsNotServedByTheRowsBeforeABadLine) {
    const std::string tooLong = File("long.art", GoodsRows(1, 4) + LongGoodsRow(5000));
    ExpectRefused({"write", "0", "--in", tooLong, "--interval", "1", "3", "500"}, tooLong, TooLong(5));
    const std::string binary = File("binary.art", GoodsRows(1, 4) + ElfStart());
    ExpectRefused({"write", "0", "--in", binary, "--interval", "1", "3", "500"}, binary, NulInLine(5));
}

TEST_F(BadFilesCli, HugeGoodsFileIsReadOnlyAsFarAsItsRows) {
    const std::string rows = huge_->Rows().string();
    const RunResult run = CliWithin32MB(*sim_, {"write", "0", "--in", rows, "--interval", "1", "3", "500"});
    ASSERT_EQ(run.status, kExitDone) << run.err;
    const auto stored = StateRecords(State());
    EXPECT_TRUE(stored.contains({0, 500}));
    EXPECT_TRUE(stored.contains({0, 502}));
    EXPECT_FALSE(stored.contains({0, 503}));

    const std::string flat = huge_->Flat().string();
    ExpectRefused({"write", "0", "--in", flat}, flat, TooLong(1));
}

TEST_F(BadFilesCli, LogoBmpThatLiesIsRefused) {
    if (!CliReadsBmp()) GTEST_SKIP() << "this build of orvanta-cli cannot read BMP files";
    const std::string rows(8, '\0');
    const std::string unreadable = "Файл не является читаемым BMP-файлом";
    const struct {
        const char* what;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"100000 x 100000 in a few bytes", BuildBmp({100000, 100000, 1, 0, 0, 0}, std::string(100, '\0')), unreadable},
        {"5000 x 5000 run-length", RunLengthBmp(5000, 5000),
         "Рисунок 5000 × 5000 точек слишком велик для логотипа: в нём может быть не больше 4194304 точек"},
        {"pixels said to start past the end", BuildBmp({8, 2, 1, 0, 1000000, 0}, rows), unreadable},
        {"height claims more rows than there are", BuildBmp({8, 2000, 1, 0, 0, 0}, rows), unreadable},
        {"zero width", BuildBmp({0, 2, 1, 0, 0, 0}, rows), unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = File("logo.bmp", c.bytes);
        ExpectRefused({"logo-write", path}, path, c.message);
    }
}

TEST_F(BadFilesCli, LogoBmpStoredFromTheTopDownIsWrittenRightSideUp) {
    if (!CliReadsBmp()) GTEST_SKIP() << "this build of orvanta-cli cannot read BMP files";
    const std::string path = File("logo.bmp", BuildBmp({8, -2, 1, 0, 0, 0}, std::string("\x80\0\0\0\x01\0\0\0", 8)));
    const RunResult run = CliWithin32MB(*sim_, {"logo-write", path});
    ASSERT_EQ(run.status, kExitDone) << run.err;
    const auto stored = StateRecords(State());
    std::string zeros;
    for (int k = 1; k < 24; ++k) zeros += "0;";
    ASSERT_TRUE(stored.contains({136, 1}));
    ASSERT_TRUE(stored.contains({136, 2}));
    EXPECT_EQ(stored.at({136, 1}), "128;" + zeros);
    EXPECT_EQ(stored.at({136, 2}), "1;" + zeros);
}

}  // namespace
}  // namespace orvanta::testing
