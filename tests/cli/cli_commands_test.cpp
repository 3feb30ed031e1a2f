// The table, logo and report commands up to the moment they would open the port: wrong usage, files
// that cannot be read or written, and data refused before anything is sent. The port named here
// does not exist, so a command that gets past its checks ends with the link status 2.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/bmp_picture.h"
#include "cli/cli.h"
#include "support/temp_dir.h"

namespace orvanta::cli {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNoPort = "/dev/orvanta-no-such-port";

struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;  // a part of the expected error output
};

class CliCommands : public ::testing::Test {
protected:
    std::string File(const std::string& name, const std::string& bytes) const { return directory_.File(name, bytes); }
    std::string Path(const std::string& name) const { return (directory_ / name).string(); }

    void Check(const std::vector<Case>& cases) const {
        for (const auto& c : cases) {
            std::ostringstream out;
            std::ostringstream err;
            std::vector<std::string> args = {"--port", kNoPort};
            args.insert(args.end(), c.args.begin(), c.args.end());
            const int status = RunCli(args, out, err);
            std::string shown;
            for (const auto& a : c.args) shown += a + " ";
            EXPECT_EQ(status, c.status) << shown << "\n" << err.str();
            EXPECT_NE(err.str().find(c.err), std::string::npos) << shown << "\n" << err.str();
            EXPECT_TRUE(out.str().empty()) << shown;
        }
    }

    const testing::TempDir directory_{"orvanta-cli"};
};

TEST_F(CliCommands, WrongUsage) {
    Check({
        {{"read", "24"}, kExitUsage, "PAGE takes a whole number from 0 to 23"},
        {{"read", "goods"}, kExitUsage, "PAGE"},
        {{"read", "22"}, kExitUsage, "page 22 (Отчеты) holds no register table"},
        {{"write", "8", "--in", "x"}, kExitUsage, "holds no register table"},
        {{"clear", "5"}, kExitUsage, "cannot be cleared"},
        {{"--model", "Neon-W", "clear", "12"}, kExitUsage, "cannot be cleared for Neon-W"},
        // Pages the model's window does not show: their table numbers are other tables of the model.
        {{"--model", "3", "write", "5", "--in", "x"}, kExitUsage, "is not a page of Datecs MP-50.43"},
        {{"read", "11"}, kExitUsage, "is not a page of Datecs MP-550T"},
        {{"--model", "Neon-W", "read", "6"}, kExitUsage, "is not a page of Neon-W"},
        {{"read", "3", "--interval", "1", "2", "3"}, kExitUsage, "goods page (0) only"},
        {{"read", "0", "--interval", "1", "2"}, kExitUsage, "--interval needs three values"},
        {{"write", "0"}, kExitUsage, "usage: orvanta-cli write PAGE --in FILE"},
        {{"read", "0", "--in", "x"}, kExitUsage, "read does not take --in"},
        {{"probe", "--out", "x"}, kExitUsage, "probe does not take --out"},
        {{"read", "0", "--out", "a", "--out", "b"}, kExitUsage, "--out is given twice"},
        {{"reports", "--only", "art,sales"}, kExitUsage, "--only takes report names"},
        {{"reports", "--separator", ";;"}, kExitUsage, "--separator takes one character"},
        {{"reports", "--separator", "✓"}, kExitUsage, "--separator"},
        {{"reports", "extra"}, kExitUsage, "usage: orvanta-cli reports"},
        {{"logo-write", "x.bmp", "--repeats", "many"}, kExitUsage, "--repeats takes a whole number"},
        {{"goodbase", "--in", "x"}, kExitUsage, "usage: orvanta-cli goodbase --in FILE --out FILE"},
        {{"sales", "--out", "x"}, kExitUsage, "usage: orvanta-cli sales --dir DIR --out FILE"},
    });
}

// PAGE is taken as a page once, where the command line reads it: anything that names no page is
// refused with the same words and exit status as a number out of range, before the link is opened.
TEST_F(CliCommands, PageArgumentsThatNameNoPage) {
    const std::vector<std::string> notPages = {"-1", "24", "99999999999", "-99999999999", "3.0", "0x3",
                                               "+3", " 3", "3 "};
    std::vector<Case> cases;
    for (const std::string& page : notPages) {
        const std::string words = "PAGE takes a whole number from 0 to 23, not \"" + page + "\"\n";
        cases.push_back({{"read", page}, kExitUsage, words});
        cases.push_back({{"write", page, "--in", "x"}, kExitUsage, words});
        cases.push_back({{"clear", page}, kExitUsage, words});
    }
    Check(cases);
}

TEST_F(CliCommands, FilesThatCannotBeUsedStopBeforeTheLink) {
    Check({
        // The system's reason follows the fixed words on a line of its own.
        {{"write", "0", "--in", Path("missing.art")},
         kExitFile,
         "Ошибка открытия файла (" + Path("missing.art") + ")\nнет такого файла или папки\n"},
        {{"write", "1", "--in", directory_.Path().string()},
         kExitFile,
         "Ошибка открытия файла (" + directory_.Path().string() + ")\nэто папка, а не файл\n"},
        {{"logo-write", directory_.Path().string()}, kExitFile, "\nэто папка, а не файл\n"},
        {{"goodbase", "--in", Path("missing.art"), "--out", Path("goodbase.art")},
         kExitFile,
         "\nнет такого файла или папки\n"},
        // A file to be written at the end is checked first, and the reason given as well.
        {{"read", "0", "--out", Path("no-such-directory/goods.art")},
         kExitFile,
         "Ошибка открытия файла (" + Path("no-such-directory/goods.art") + ")\nнет такого файла или папки\n"},
        {{"read", "1", "--out", directory_.Path().string()},
         kExitFile,
         "Ошибка открытия файла (" + directory_.Path().string() + ")\nэто папка, а не файл\n"},
        {{"read", "2", "--out", File("page.txt", "") + "/operators.txt"},
         kExitFile,
         "\nчасть пути не является папкой\n"},
        {{"logo-read", Path("no-such-directory/logo.bmp")}, kExitFile, "\nнет такого файла или папки\n"},
        {{"logo-write", Path("missing.bmp")}, kExitFile, "Ошибка открытия файла"},
        {{"write", "6", "--in", File("empty.pac", "")}, kExitFile, "Конец файла!"},
        {{"goodbase", "--in", Path("missing.art"), "--out", Path("goodbase.art")}, kExitFile, "Ошибка открытия файла"},
        {{"sales", "--dir", directory_.Path().string(), "--out", Path("sales.txt")},
         kExitFile,
         "Ошибка открытия файла upload.art"},
    });
    EXPECT_FALSE(fs::exists(Path("goodbase.art")));
    EXPECT_FALSE(fs::exists(Path("sales.txt")));
}

TEST_F(CliCommands, BadDataIsRefusedBeforeTheLink) {
    const std::string goods = File("goods.art", "1;a;1.00;1;1;1;1;1;0;1;\r\n");
    Check({
        // The fixed words, then the bounds given and the rule they break.
        {{"write", "0", "--in", goods, "--interval", "5", "3", "1"},
         kExitBadData,
         "Ошибка! Неверные границы данных!\nНачало \"5\", конец \"3\", первая запись в ЭККА \"1\": конец меньше "
         "начала\n"},
        {{"write", "0", "--in", goods, "--interval", "1", "3", "9999"},
         kExitBadData,
         "Неверные границы данных!\nНачало \"1\", конец \"3\", первая запись в ЭККА \"9999\": последняя запись, "
         "10001, за концом таблицы (10000)\n"},
        {{"--model", "1", "read", "0", "--interval", "1", "5000", "2"},
         kExitBadData,
         "Неверные границы данных!\nНачало \"1\", конец \"5000\", первая запись в ЭККА \"2\": последняя запись, "
         "5001, за концом таблицы (5000)\n"},
        {{"write", "0", "--in", goods, "--interval", "0", "x", "1"},
         kExitBadData,
         "Неверные границы данных!\nНачало \"0\", конец \"x\", первая запись в ЭККА \"1\": нужны целые числа от 1 "
         "до 10000\n"},
        {{"write", "0", "--in", goods, "--interval", "0", "3", "1"},
         kExitBadData,
         "каждое число должно быть от 1 до 10000"},
        // A start just past the end is an empty read, not an empty write; a larger inversion is refused.
        {{"write", "0", "--in", goods, "--interval", "6", "5", "1"}, kExitBadData, "Неверные границы"},
        {{"read", "0", "--interval", "7", "5", "1"}, kExitBadData, "Неверные границы"},
        {{"logo-read", Path("logo.bmp"), "--repeats", "-1"},
         kExitBadData,
         "Количество повторений при ошибке не может быть отрицательным"},
        {{"clear", "1", "--password", "12ab"}, kExitBadData, "Пароль оператора по умолчанию"},
        {{"clear", "1", "--password", "123456789"}, kExitBadData, "Пароль оператора по умолчанию"},
    });
}

TEST_F(CliCommands, AReadIntervalStartingJustPastItsEndIsNoRefusal) {
    // Accepted: the run gets as far as the link, which is not there.
    Check({{{"read", "0", "--interval", "6", "5", "1"}, kExitLink, "Ошибка подключения"},
           {{"--model", "1", "read", "0", "--interval", "5001", "5000", "1"}, kExitBadData, "Неверные границы"}});
}

TEST_F(CliCommands, AShortGoodsFileServesOnlyAnIntervalWithinItsRows) {
    const std::string goods = File("three.art",
                                   "1;a;1.00;1;1;1;1;1;0;1;\r\n2;b;2.00;1;1;1;1;1;0;2;\r\n"
                                   "3;c;3.00;1;1;1;1;1;0;3;\r\n");
    Check({
        // Accepted: the run gets as far as the link, which is not there.
        {{"write", "0", "--in", goods, "--interval", "2", "3", "700"}, kExitLink, "Ошибка подключения"},
        // The count expected is the one the interval needs, and the interval is named after it.
        {{"write", "0", "--in", goods, "--interval", "2", "4", "700"},
         kExitFile,
         "Число записей в файле=3, \nожидаемое число записей=4 (" + goods +
             ")\nИнтервал: строки 2–4 файла в записи "
             "ЭККА с 700\n"},
        {{"write", "0", "--in", goods}, kExitFile, "Число записей в файле=3"},
        {{"write", "0", "--in", File("bad.art", "1;a;1.00\r\n"), "--interval", "1", "1", "1"},
         kExitFile,
         "Ошибка чтения данных в файл 1 (" + Path("bad.art") + ")\nСтрока 1 файла: полей в ней меньше, чем нужно\n"},
    });
}

// Without the window's dialog, a file of another page is easily named; it is refused before the
// link unless --any-file says it is meant.
TEST_F(CliCommands, AFileOfAnotherPageIsRefusedUnlessAnyFileIsGiven) {
    std::string goodsLines;
    for (int row = 1; row <= 20; ++row) goodsLines += std::to_string(row) + ";a;1.00;1;1;1;1;1;0;1;\r\n";
    std::string operatorLines;
    for (int row = 1; row <= 20; ++row) operatorLines += std::to_string(1000 + row) + ";Ivan;0000;\r\n";
    std::string departmentLines;
    for (int row = 1; row <= 20; ++row) departmentLines += "Dept" + std::to_string(row) + ";\r\n";
    const std::string goods = File("goods.art", goodsLines);
    const std::string operators = File("ops.opr", operatorLines);
    const std::string operatorsAsText = File("ops.txt", operatorLines);
    const std::string departments = File("dept.OTD", departmentLines);
    const std::string hint = "Если файл выбран верно, повторите команду с --any-file\n";
    Check({
        {{"write", "1", "--in", goods},
         kExitFile,
         "Файл .art — файл страницы 0 \"Товары\", а не страницы 1 \"Операторы\" (" + goods + ")\n" + hint},
        {{"write", "3", "--in", operators}, kExitFile, "Файл .opr — файл страницы 1 \"Операторы\", а не страницы 3"},
        // No telling extension: the lines have more fields than any model's departments.
        {{"write", "3", "--in", operatorsAsText},
         kExitFile,
         "В строке 1 файла полей: 3, а в записях страницы 3 \"Отделы\" их не больше 1: это файл другой страницы"},
        {{"write", "4", "--in", operatorsAsText}, kExitFile, "их не больше 2"},
        // Its own kind in capitals, and files the engineer means: they get as far as the link.
        {{"write", "3", "--in", departments}, kExitLink, "Ошибка подключения"},
        {{"write", "1", "--in", goods, "--any-file"}, kExitLink, "Ошибка подключения"},
        {{"write", "3", "--in", operatorsAsText, "--any-file"}, kExitLink, "Ошибка подключения"},
        {{"read", "1", "--any-file"}, kExitUsage, "read does not take --any-file"},
    });
}

TEST_F(CliCommands, LogoWriteReadsOnlyBmpFiles) {
    if (!CanReadBmp()) {
        Check({{{"logo-write", File("logo.bmp", "BM")}, kExitFile, "ORVANTA_WINDOW=OFF"}});
        return;
    }
    Check({{{"logo-write", File("logo.bmp", "not a picture")}, kExitFile, "BMP"}});
}

}  // namespace
}  // namespace orvanta::cli
