// The table, report, logo and SD-card commands of orvanta-cli, end to end: against orvanta-sim over
// a pseudo-terminal where a register is needed, and on files alone where it is not. Every run is
// kept to a few records; a presence check alone costs about two seconds.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/processes.h"
#include "support/sim_files.h"
#include "support/temp_dir.h"

namespace orvanta::testing {
namespace {

namespace fs = std::filesystem;

std::string Hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (const char c : bytes) {
        hex.push_back(kDigits[static_cast<unsigned char>(c) >> 4]);
        hex.push_back(kDigits[static_cast<unsigned char>(c) & 0x0F]);
    }
    return hex;
}

// A logo record's text: 24 values, each followed by ";".
std::string LogoText(const std::vector<int>& values) {
    std::string text;
    for (int k = 0; k < 24; ++k) text += std::to_string(k < static_cast<int>(values.size()) ? values[k] : 0) + ";";
    return text;
}

class CliCommandsAgainstSim : public ::testing::Test {
protected:
    fs::path Path(const std::string& name) const { return dir_ / name; }
    std::string File(const std::string& name, const std::string& bytes) const { return dir_.File(name, bytes); }
    // orvanta-cli against a simulator, the model given to both.
    RunResult Cli(const SimProcess& sim, const std::string& model, std::vector<std::string> words) const {
        std::vector<std::string> args = {"--port", sim.Device(), "--model", model};
        args.insert(args.end(), words.begin(), words.end());
        return RunCliProgram(args);
    }

    const TempDir dir_{"orvanta-e2e"};
};

// Windows-1251 bytes of the goods rows the tests write: "Хлеб белый" and "Сыр".
const std::string kGoodsRows =
    "11;\xD5\xEB\xE5\xE1 \xE1\xE5\xEB\xFB\xE9;12.50;1.000;1;2;1;0;0;4820000000011;\r\n"
    "12;\xD1\xFB\xF0;100.00;0.250;2;1;1;1;0;4820000000012;\r\n"
    "13;Milk;25.00;2.500;1;1;2;0;0;4820000000013;\r\n";

TEST_F(CliCommandsAgainstSim, GoodsWrittenOverAnIntervalReadBackTheSame) {
    SimProcess sim({"--model", "Neon", "--number", "1", "--state", Path("state.txt").string()});
    const std::string goods = File("goods.art", kGoodsRows);

    const RunResult write = Cli(sim, "Neon", {"write", "0", "--in", goods, "--interval", "1", "3", "500"});
    ASSERT_EQ(write.status, 0) << write.err;
    EXPECT_EQ(write.err, "Операция завершена успешно\n");
    const auto stored = StateRecords(Path("state.txt"));
    EXPECT_TRUE(stored.contains({0, 500}));
    EXPECT_TRUE(stored.contains({0, 502}));
    EXPECT_FALSE(stored.contains({0, 1}));
    EXPECT_FALSE(stored.contains({0, 503}));

    const RunResult read =
        Cli(sim, "Neon", {"read", "0", "--interval", "1", "3", "500", "--out", Path("back.art").string()});
    ASSERT_EQ(read.status, 0) << read.err;
    EXPECT_TRUE(read.out.empty());
    const auto lines = CrLfLines(ReadWhole(Path("back.art")));
    ASSERT_EQ(lines.size(), 10000u);
    EXPECT_EQ(lines[0] + "\r\n" + lines[1] + "\r\n" + lines[2] + "\r\n", kGoodsRows);
    EXPECT_EQ(lines[3], ";;;;;;;;;;");
}

// The bytes sent in a wire trace, one line after another.
std::string SentInTrace(const fs::path& trace) {
    std::ifstream in(trace);
    std::string sent;
    for (std::string line; std::getline(in, line);) {
        const std::size_t mark = line.find(" > ");
        if (mark != std::string::npos) sent += line.substr(mark + 3) + "\n";
    }
    return sent;
}

// A read interval whose start is just past its end reads nothing: after the presence check that
// every command makes, nothing more is sent, and the file holds only empty rows.
TEST_F(CliCommandsAgainstSim, AReadIntervalStartingJustPastItsEndSendsNoRequest) {
    SimProcess sim({"--model", "Neon", "--number", "1"});
    const RunResult probe = Cli(sim, "Neon", {"--trace", Path("probe.trace").string(), "probe"});
    ASSERT_EQ(probe.status, 0) << probe.err;
    const RunResult read = Cli(sim, "Neon",
                               {"--trace", Path("read.trace").string(), "read", "0", "--interval", "6", "5", "1",
                                "--out", Path("empty.art").string()});
    ASSERT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(read.err, "Операция завершена успешно\n");
    ASSERT_FALSE(SentInTrace(Path("probe.trace")).empty());
    EXPECT_EQ(SentInTrace(Path("read.trace")), SentInTrace(Path("probe.trace")));
    const auto lines = CrLfLines(ReadWhole(Path("empty.art")));
    ASSERT_EQ(lines.size(), 10000u);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), ";;;;;;;;;;"), 10000);
}

TEST_F(CliCommandsAgainstSim, ClearedPaymentTypesReadBackAsTheDefaults) {
    SimProcess sim({"--model", "Neon", "--number", "1"});
    const RunResult clear = Cli(sim, "Neon", {"clear", "2"});
    ASSERT_EQ(clear.status, 0) << clear.err;
    EXPECT_EQ(clear.err, "Операция завершена успешно\n");

    // Without --out the table file goes to the standard output, bytes as the file holds them.
    const RunResult read = Cli(sim, "Neon", {"read", "2"});
    ASSERT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(read.out,
              ";;;;;\r\n"
              "1;1;\xD7\xE5\xEA;0;0;\r\n"
              "1;1;\xCA\xF0\xE5\xE4\xE8\xF2;0;0;\r\n"
              "1;1;\xCA\xE0\xF0\xF2\xEA\xE0;0;0;\r\n"
              ";;;;;\r\n");
}

TEST_F(CliCommandsAgainstSim, BadInputIsRefused) {
    SimProcess sim({"--model", "0", "--number", "1", "--state", Path("state.txt").string()});
    const std::string before = ReadWhole(Path("state.txt"));

    const RunResult badPrice =
        Cli(sim, "0",
            {"write", "0", "--in", File("bad.art", "5;Tea;abc;1;1;1;1;0;0;7;\r\n"), "--interval", "1", "1", "77"});
    EXPECT_EQ(badPrice.status, 4) << badPrice.err;
    EXPECT_NE(badPrice.err.find("\"abc\" не является числом"), std::string::npos) << badPrice.err;
    EXPECT_EQ(ReadWhole(Path("state.txt")), before);

    const RunResult missing = Cli(sim, "0", {"write", "0", "--in", Path("missing.art").string()});
    EXPECT_EQ(missing.status, 3) << missing.err;
    EXPECT_EQ(missing.err,
              "Ошибка открытия файла (" + Path("missing.art").string() + ")\nнет такого файла или папки\n");

    const RunResult unknownPage = Cli(sim, "0", {"read", "24"});
    EXPECT_EQ(unknownPage.status, 1) << unknownPage.err;
}

TEST_F(CliCommandsAgainstSim, ReportsExportTheChosenReportsAsTheRegisterAnswers) {
    SimProcess sim({"--model", "Neon", "--number", "1"});
    const RunResult reports =
        Cli(sim, "Neon", {"reports", "--dir", dir_.Path().string(), "--only", "opl,nalog", "--separator", ","});
    ASSERT_EQ(reports.status, 0) << reports.err;
    EXPECT_EQ(reports.err, "RepNalog.dat\nRepOpl.dat\nУспешно!\n");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_.Path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"RepNalog.dat", "RepOpl.dat"}));

    // The line is the answer less its first field and its closing ";", with "," between fields.
    const RunResult payments = Cli(sim, "Neon", {"read-record", "77", "1"});
    ASSERT_EQ(payments.status, 0) << payments.err;
    std::string line = payments.out.substr(payments.out.find(';') + 1);
    line = line.substr(0, line.size() - 2);  // its ";" and the newline
    std::replace(line.begin(), line.end(), ';', ',');
    EXPECT_EQ(ReadWhole(Path("RepOpl.dat")), line + "\r\n");
    EXPECT_EQ(CrLfLines(ReadWhole(Path("RepNalog.dat"))).size(), 1u);
}

TEST_F(CliCommandsAgainstSim, SkippingAReportRecordEndsTheRunWithTheLinesReadSoFar) {
    SimProcess sim({"--model", "Neon", "--number", "1", "--error-record", "74:12"});
    const RunResult reports =
        Cli(sim, "Neon", {"--on-error", "skip", "reports", "--dir", dir_.Path().string(), "--only", "otd,grp"});
    // The register refused a record and the run ended there: the register failed the run.
    EXPECT_EQ(reports.status, 2) << reports.err;
    EXPECT_TRUE(
        reports.err.ends_with("Ответ: Пропустить\n"
                              "ЭККА отказал в выполнении запроса (код -15): операция не завершена\n"
                              "Не прочитана запись 12 таблицы 74; отчётов выгружено полностью: 0\n"))
        << reports.err;
    EXPECT_NE(reports.err.find("Ошибка записи/чтения таблицы ЭККА - запись пропущена. Таблица 74, запись 12"),
              std::string::npos)
        << reports.err;
    EXPECT_NE(reports.err.find("Ответ: Пропустить"), std::string::npos) << reports.err;
    EXPECT_EQ(reports.err.find("Успешно!"), std::string::npos) << reports.err;
    EXPECT_EQ(CrLfLines(ReadWhole(Path("RepOtd.dat"))).size(), 11u);
    EXPECT_FALSE(fs::exists(Path("RepGrp.dat")));
}

TEST_F(CliCommandsAgainstSim, LogoReadIntoABmpAndWrittenBackGivesTheSameRecords) {
    // The first register holds four logo rows; what logo-read saves, logo-write sends to a second.
    const std::vector<std::string> rows = {
        LogoText({255, 8}),
        LogoText({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}),
        LogoText({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 128}),
        // A whole black row: its read answer is over 100 bytes long.
        LogoText(std::vector<int>(24, 255))};
    std::string seeds;
    for (std::size_t r = 0; r < rows.size(); ++r) seeds += "136;" + std::to_string(r + 1) + ";" + Hex(rows[r]) + "\n";
    File("seeded.txt", seeds);
    SimProcess source({"--model", "0", "--number", "1", "--state", Path("seeded.txt").string()});
    SimProcess target({"--model", "0", "--number", "1", "--state", Path("target.txt").string()});

    const RunResult read = Cli(source, "0", {"logo-read", Path("logo.bmp").string()});
    ASSERT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(read.err, "Успешно!\n");
    const std::string bmp = ReadWhole(Path("logo.bmp"));
    ASSERT_EQ(bmp.substr(0, 2), "BM");
    // 192 x 200 dots at one bit each: 24 bytes a row after the headers and the two-colour palette.
    EXPECT_EQ(bmp.size(), 62u + 24u * 200u);

    const RunResult write = Cli(target, "0", {"logo-write", Path("logo.bmp").string(), "--repeats", "0"});
    if (write.status == 3 && write.err.find("ORVANTA_WINDOW=OFF") != std::string::npos) {
        GTEST_SKIP() << "this build of orvanta-cli cannot read BMP files";
    }
    ASSERT_EQ(write.status, 0) << write.err;
    EXPECT_EQ(write.err, "Успешно!\n");
    const auto written = StateRecords(Path("target.txt"));
    for (int record = 1; record <= 200; ++record) {
        const auto found = written.find({136, record});
        ASSERT_NE(found, written.end()) << record;
        const auto index = static_cast<std::size_t>(record - 1);
        EXPECT_EQ(found->second, index < rows.size() ? rows[index] : LogoText({})) << record;
    }
}

// A read whose file cannot be written (here a device that is always full) has not done its job:
// it says why the file failed and never first that the run succeeded.
TEST_F(CliCommandsAgainstSim, AReadWhoseFileCannotBeWrittenDoesNotSayItSucceeded) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "this system has no /dev/full";
    SimProcess sim({"--model", "0", "--number", "1", "--state", Path("state.txt").string()});
    const std::vector<std::vector<std::string>> runs = {
        {"read", "2", "--out", "/dev/full"},
        {"logo-read", "/dev/full"},
    };
    for (const auto& words : runs) {
        const RunResult run = Cli(sim, "0", words);
        EXPECT_EQ(run.status, 3) << words.front() << "\n" << run.err;
        EXPECT_EQ(run.err, "Ошибка записи данных в файл (/dev/full)\nнет места на диске\n") << words.front();
    }
}

TEST_F(CliCommandsAgainstSim, GoodsBaseOfAGoodsFile) {
    std::string goods = kGoodsRows;
    for (int row = 4; row <= 10000; ++row) goods += ";;;;;;;;;;\r\n";
    const RunResult run =
        RunCliProgram({"goodbase", "--in", File("goods.art", goods), "--out", Path("goodbase.art").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = CrLfLines(ReadWhole(Path("goodbase.art")));
    ASSERT_EQ(lines.size(), 10000u);
    EXPECT_EQ(lines[0], "11;\xD5\xEB\xE5\xE1\x96\xE1\xE5\xEB\xFB\xE9;12.50;1.000;1;2;1;0;0;4820000000011;");
    EXPECT_EQ(lines[9999], ";;;;;;;;;;");

    // A goods file that ends early gives the base of the rows it has, with the window's message.
    const RunResult shortFile =
        RunCliProgram({"goodbase", "--in", File("short.art", kGoodsRows), "--out", Path("short-base.art").string()});
    ASSERT_EQ(shortFile.status, 0) << shortFile.err;
    EXPECT_NE(shortFile.err.find("Число записей в файле=3"), std::string::npos) << shortFile.err;
    const auto shortLines = CrLfLines(ReadWhole(Path("short-base.art")));
    ASSERT_EQ(shortLines.size(), 10000u);
    EXPECT_EQ(shortLines[0], lines[0]);
}

TEST_F(CliCommandsAgainstSim, SalesExportOfACardsFiles) {
    fs::create_directory(Path("card"));
    std::string upload = "1;11;Tea\x96green;3.00;5;1;1;1;0;0;48;\r\n";
    std::string sales = "1;0;2;6.00;0;0.00;0;\r\n";
    for (int row = 2; row <= 10000; ++row) {
        upload += std::to_string(row) + ";;;;;;;;;;;\r\n";
        sales += std::to_string(row) + ";;;;;;;\r\n";
    }
    File("card/upload.art", upload);
    File("card/sales.art", sales);
    const RunResult run =
        RunCliProgram({"sales", "--dir", Path("card").string(), "--out", Path("sales-export.art").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = CrLfLines(ReadWhole(Path("sales-export.art")));
    ASSERT_EQ(lines.size(), 10000u);
    EXPECT_EQ(lines[0], "11;Tea green;3.00;5;1;1;1;0;0;48;0;2;6.00;0;0.00;0;");
    EXPECT_EQ(lines[1], std::string(16, ';'));

    fs::remove(Path("card/sales.art"));
    const RunResult missing = RunCliProgram({"sales", "--dir", Path("card").string(), "--out", Path("x.art").string()});
    EXPECT_EQ(missing.status, 3);
    EXPECT_NE(missing.err.find("Ошибка открытия файла sales.art"), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace orvanta::testing
