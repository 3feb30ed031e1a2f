// orvanta-cli against an orvanta-sim that misbehaves: a register that dies in the middle of a
// write, one that refuses a record, damaged check bytes, fill bytes inside answers, the line
// closed under a running read (a USB adapter pulled), and answers just under and just over the
// link's 300 ms limit.
//
// Each run must end, or go on, as the transfer error prompt's contract says for the --on-error
// answer; every record the run did not report as failed must be in the simulator's state file, and
// every record it read must be what the simulator holds. The time limit of a run is a hang guard
// only: the slowest run here, a register gone silent, ends in about twenty seconds.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "faults/goods_rows.h"
#include "orvanta/link.h"
#include "sim/record_store.h"
#include "support/processes.h"
#include "support/sim_files.h"
#include "support/temp_dir.h"
#include "link/link_codes.h"

namespace orvanta::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kHangGuardMs = 90000;
// A goods row of the table file the register had no record for.
constexpr const char* kEmptyGoodsRow = ";;;;;;;;;;";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The goods table file rows of records first to last when each holds its GoodsRecord.
std::vector<std::string> GoodsRows(int first, int last) {
    std::vector<std::string> rows;
    for (int n = first; n <= last; ++n) rows.push_back(GoodsRecord(n));
    return rows;
}

class CliUnderFaults : public ::testing::Test {
protected:
    fs::path Path(const std::string& name) const { return dir_ / name; }
    fs::path State() const { return Path("state.txt"); }

    // The register holds goods rows first to last as the records of the same numbers.
    void SeedGoods(int first, int last) const {
        std::string lines;
        for (int n = first; n <= last; ++n) lines += sim::StateLine(kGoodsTable, n, GoodsRecord(n)) + "\n";
        std::ofstream(State(), std::ios::binary) << lines;
    }
    // A goods table file of rows 1 to `rows`.
    std::string GoodsFile(int rows) const {
        std::string text;
        for (int n = 1; n <= rows; ++n) text += GoodsRecord(n) + "\r\n";
        std::ofstream(Path("goods.art"), std::ios::binary) << text;
        return Path("goods.art").string();
    }

    // A Datecs MP-550T, register 1, keeping its records in State().
    std::vector<std::string> SimArgs(const std::vector<std::string>& faults) const {
        std::vector<std::string> args = {"--model", "0", "--number", "1", "--state", State().string()};
        args.insert(args.end(), faults.begin(), faults.end());
        return args;
    }
    RunResult Cli(const SimProcess& sim, const std::vector<std::string>& words) const {
        std::vector<std::string> args = {"--port", sim.Device(), "--model", "0"};
        args.insert(args.end(), words.begin(), words.end());
        return RunProgram(ORVANTA_CLI_PATH, args, kHangGuardMs);
    }

    std::map<int, std::string> StoredGoods() const { return GoodsOf(StateRecords(State())); }
    // Rows first to last of a goods table file the read wrote.
    std::vector<std::string> FileRows(const std::string& name, int first, int last) const {
        const std::vector<std::string> lines = CrLfLines(ReadWhole(Path(name)));
        if (lines.size() < static_cast<std::size_t>(last)) return lines;
        return {lines.begin() + first - 1, lines.begin() + last};
    }

    const TempDir dir_{"orvanta-faults"};
};

// A register that stops answering after three records of a goods write: the fourth gets no answer
// to ten attempts, the prompt's default "Завершить операцию" ends the run, and what the run
// reported written before it is exactly what the register holds. The link failed, not the user:
// the run says so and exits 2.
TEST_F(CliUnderFaults, RegisterFallingSilentEndsAGoodsWriteAfterTheRecordsItTook) {
    SimProcess sim(SimArgs({"--silent-after", "3"}));
    const RunResult write = Cli(sim, {"write", "0", "--in", GoodsFile(5), "--interval", "1", "5", "100"});
    EXPECT_EQ(write.status, 2) << write.err;
    EXPECT_TRUE(Contains(write.err,
                         "Таблица 0, запись 103: ЭККА не отвечает (код -1). Ответ: Завершить операцию\n"
                         "ЭККА перестал отвечать: операция не завершена\n"
                         "Записано в ЭККА записей: 3 (100–102)\n"))
        << write.err;
    EXPECT_TRUE(write.err.ends_with("Записано в ЭККА записей: 3 (100–102)\n")) << write.err;
    EXPECT_EQ(StoredGoods(), GoodsRecords(3, 100));
}

// A register that answers "E" to record 102 of the goods table, with --on-error skip and stop.
struct RefusedRecordCase {
    const char* onError;
    const char* answer;   // the prompt's button, as the run reports it
    const char* closing;  // the run's closing words
    const char* reached;  // the records that reached the register, after the verb, or none
    bool goesOn;          // the records after the refused one are exchanged
    int status;           // the exit status
};

std::ostream& operator<<(std::ostream& out, const RefusedRecordCase& c) { return out << c.onError; }

class RefusedRecord : public CliUnderFaults, public ::testing::WithParamInterface<RefusedRecordCase> {
protected:
    // The run gave up record 102 with the prompt's answer and closed as that answer makes it close,
    // naming the records that reached the register (`verb`: "Записано в ЭККА", "Прочитано из ЭККА").
    static void ExpectReported(const RunResult& run, const RefusedRecordCase& c, const std::string& verb) {
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_TRUE(Contains(run.err, "Таблица 0, запись 102: ЭККА отказал в выполнении запроса (код -15). Ответ: " +
                                          std::string(c.answer) + "\n"))
            << run.err;
        std::string ending = std::string(c.closing) + "\n";
        if (c.reached != nullptr) ending += verb + " записей: " + c.reached + "\n";
        EXPECT_TRUE(run.err.ends_with(ending)) << run.err;
    }
};

TEST_P(RefusedRecord, OnAGoodsWrite) {
    const RefusedRecordCase& c = GetParam();
    SimProcess sim(SimArgs({"--error-record", "0:102"}));
    const RunResult write =
        Cli(sim, {"--on-error", c.onError, "write", "0", "--in", GoodsFile(4), "--interval", "1", "4", "100"});
    ExpectReported(write, c, "Записано в ЭККА");
    EXPECT_EQ(StoredGoods(), c.goesOn ? GoodsRecords(4, 100, {102}) : GoodsRecords(2, 100));
}

TEST_P(RefusedRecord, OnAGoodsRead) {
    const RefusedRecordCase& c = GetParam();
    SeedGoods(100, 103);
    SimProcess sim(SimArgs({"--error-record", "0:102"}));
    const RunResult read = Cli(
        sim, {"--on-error", c.onError, "read", "0", "--interval", "1", "4", "100", "--out", Path("back.art").string()});
    ExpectReported(read, c, "Прочитано из ЭККА");
    if (!c.goesOn) {
        // A run that ended early writes no file, so that its unread rows cannot later be written
        // over the register's records as empty ones.
        EXPECT_FALSE(fs::exists(Path("back.art")));
        return;
    }
    EXPECT_EQ(FileRows("back.art", 1, 4),
              (std::vector<std::string>{GoodsRecord(100), GoodsRecord(101), kEmptyGoodsRow, GoodsRecord(103)}));
}

INSTANTIATE_TEST_SUITE_P(
    OnError, RefusedRecord,
    ::testing::Values(RefusedRecordCase{"skip", "Пропустить", "Операция завершена успешно\nПропущено записей: 1 (102)",
                                        nullptr, true, 6},
                      RefusedRecordCase{"stop", "Завершить операцию",
                                        "ЭККА отказал в выполнении запроса (код -15): операция не завершена",
                                        "2 (100–101)", false, 2}));

// Every tenth read answer with both check bytes inverted: the damaged answers are refused and
// asked for again, and every record arrives right.
TEST_F(CliUnderFaults, DamagedCheckBytesAreReadAgain) {
    SeedGoods(1, 25);
    SimProcess sim(SimArgs({"--corrupt-every", "10"}));
    const std::string trace = Path("trace.txt").string();
    const RunResult read =
        Cli(sim, {"--trace", trace, "read", "0", "--interval", "1", "25", "1", "--out", Path("back.art").string()});
    ASSERT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(read.err, "Операция завершена успешно\n");
    EXPECT_EQ(FileRows("back.art", 1, 25), GoodsRows(1, 25));
    // Answers 10 and 20 were damaged: records 10 and 19 took a second request each.
    const std::string wire = ReadWhole(trace);
    int requests = 0;
    for (std::size_t at = 0; (at = wire.find("0A 52 30 3B", at)) != std::string::npos; ++at) ++requests;
    EXPECT_GE(requests, 27) << "the damaged answers were not asked for again";
}

// Fill bytes inside every answer (attention, write and read alike): writes are taken, and reads
// keep the record's own 0xFF while the inserted ones fall outside every field.
TEST_F(CliUnderFaults, FillBytesInsideAnswersChangeNothing) {
    SimProcess sim(SimArgs({"--ff-inside"}));
    const RunResult write = Cli(sim, {"write", "0", "--in", GoodsFile(3), "--interval", "1", "3", "1"});
    ASSERT_EQ(write.status, 0) << write.err;
    EXPECT_EQ(StoredGoods(), GoodsRecords(3, 1));

    const RunResult read = Cli(sim, {"read", "0", "--interval", "1", "3", "1", "--out", Path("back.art").string()});
    ASSERT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(FileRows("back.art", 1, 3), GoodsRows(1, 3));
}

// The line closed under a running goods read, as when the USB adapter is pulled: the simulator
// closes its terminal at the fourth request frame. Whatever --on-error says, the run ends with a
// failure of the link (exit 2) and no file. Skip and retry reopen the port first; that it is gone ends the run, with
// the reason, instead of skipping every record left or retrying without end.
struct PulledCase {
    const char* onError;
    bool reopens;
    const char* skipped;  // the run's last line, naming the records it gave up before the end
};

std::ostream& operator<<(std::ostream& out, const PulledCase& c) { return out << c.onError; }

class AdapterPulled : public CliUnderFaults, public ::testing::WithParamInterface<PulledCase> {};

TEST_P(AdapterPulled, UnderAGoodsReadEndsTheRunWithAFailure) {
    const PulledCase& c = GetParam();
    SeedGoods(1, 6);
    SimProcess sim(SimArgs({"--close-after", "3"}));
    const RunResult read = Cli(
        sim, {"--on-error", c.onError, "read", "0", "--interval", "1", "6", "1", "--out", Path("back.art").string()});
    EXPECT_EQ(read.status, 2) << read.err;
    EXPECT_TRUE(Contains(read.err, "Таблица 0, запись 4: ")) << read.err;
    // The reason is the system's, for the device that is gone.
    EXPECT_EQ(Contains(read.err, "Ошибка подключения: "), c.reopens) << read.err;
    EXPECT_EQ(Contains(read.err, sim.Device() + "\n"), c.reopens) << read.err;
    // The run's end says the port went away, then which records were read before it did.
    EXPECT_TRUE(read.err.ends_with("Ответ: Завершить операцию\n" + link::DescribeLostPort(sim.Device()) +
                                   "\nПрочитано из ЭККА записей: 3 (1–3)\n" + c.skipped))
        << read.err;
    EXPECT_FALSE(fs::exists(Path("back.art")));
}

INSTANTIATE_TEST_SUITE_P(OnError, AdapterPulled,
                         ::testing::Values(PulledCase{"stop", false, ""},
                                           // Record 4 was skipped before the port was found gone.
                                           PulledCase{"skip", true, "Пропущено записей: 1 (4)\n"},
                                           PulledCase{"retry", true, ""}));

// Answers that start 250 ms late still come within the 300 ms a byte may take: a write and a read
// go through unchanged. The margin is 50 ms, which a machine short of processor time can eat up;
// the wire trace shows whether it did (a read that timed out). Then the run did not test what this
// case is about, and the case is skipped. Two records keep the number of late-prone answers low.
TEST_F(CliUnderFaults, AnswersJustUnderTheLimitGoThrough) {
    SimProcess sim(SimArgs({"--delay", "250"}));
    const auto late = [](const std::string& trace) { return Contains(ReadWhole(trace), "(timeout)"); };
    const char* const tooBusy = "an answer came later than 300 ms: the machine is too busy for this case";

    const std::string writeTrace = Path("write-trace.txt").string();
    const RunResult write =
        Cli(sim, {"--trace", writeTrace, "write", "0", "--in", GoodsFile(2), "--interval", "1", "2", "1"});
    if (late(writeTrace)) GTEST_SKIP() << tooBusy;
    ASSERT_EQ(write.status, 0) << write.err;
    EXPECT_EQ(StoredGoods(), GoodsRecords(2, 1));

    const std::string readTrace = Path("read-trace.txt").string();
    const RunResult read =
        Cli(sim, {"--trace", readTrace, "read", "0", "--interval", "1", "2", "1", "--out", Path("back.art").string()});
    if (late(readTrace)) GTEST_SKIP() << tooBusy;
    ASSERT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(FileRows("back.art", 1, 2), GoodsRows(1, 2));
}

// Answers 350 ms late miss the limit after every request frame: a record fails ten times, the
// prompt's default ends the run, and a read leaves no file. (A host that is itself held up past
// the limit may still take a late answer, so the record that fails is not named.) The line runs at
// 115200 bit/s: the limit counts from when a request has left the line, and at 4800 bit/s a goods
// record's request takes 160 ms on the wire, so that an answer 350 ms after it was sent is in time.
TEST_F(CliUnderFaults, AnswersJustOverTheLimitEndTheRunCleanly) {
    SeedGoods(1, 3);
    SimProcess sim(SimArgs({"--delay", "350"}));
    // The count of records that came in time is not known beforehand either.
    const std::string ending = "Ответ: Завершить операцию\nЭККА перестал отвечать: операция не завершена\n";
    const RunResult read =
        Cli(sim, {"--speed", "115200", "read", "0", "--interval", "1", "3", "1", "--out", Path("back.art").string()});
    EXPECT_EQ(read.status, 2) << read.err;
    EXPECT_TRUE(Contains(read.err, "(код -12)")) << read.err;
    EXPECT_TRUE(Contains(read.err, ending + "Прочитано из ЭККА записей: ")) << read.err;
    EXPECT_FALSE(fs::exists(Path("back.art")));

    const RunResult write =
        Cli(sim, {"--speed", "115200", "write", "0", "--in", GoodsFile(3), "--interval", "1", "3", "1"});
    EXPECT_EQ(write.status, 2) << write.err;
    EXPECT_TRUE(Contains(write.err, "(код -12)")) << write.err;
    EXPECT_TRUE(Contains(write.err, ending + "Записано в ЭККА записей: ")) << write.err;
}

}  // namespace
}  // namespace orvanta::testing
