// The wire trace over a scripted port.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "link/system_port.h"
#include "orvanta/link.h"
#include "orvanta/version.h"
#include "support/scripted_port.h"
#include "support/temp_dir.h"

namespace orvanta::link {
namespace {

// Plays queued bytes; an empty queue is a read that times out (returned at once).
class ScriptedPort final : public SerialPort {
public:
    // A read with nothing queued leaves the caller's byte as it was.
    bool ReadByte(std::uint8_t& byte) override {
        if (incoming.empty()) {
            return false;
        }
        byte = incoming.front();
        incoming.pop_front();
        return true;
    }
    void Write(std::string_view bytes) override { written.append(bytes); }
    void Drain() override { ++drains; }
    bool Close() override {
        // Counted even when the result is set to failure, so a test can check both that the call
        // arrived and what came back.
        ++closes;
        return closeResult;
    }

    // May be called between reads: new bytes join the end of the queue. A literal passed here ends
    // at its first zero byte, so a script with zeros needs a string of explicit length.
    void Queue(std::string_view bytes) {
        for (const char c : bytes) {
            incoming.push_back(static_cast<std::uint8_t>(c));
        }
    }

    std::deque<std::uint8_t> incoming;
    std::string written;
    int drains = 0;
    int closes = 0;
    bool closeResult = true;
};

class TraceFile : public ::testing::Test {
protected:
    // gtest builds a fresh fixture for each test, so no test sees another's trace. Only the path
    // is made here; the file appears when a test opens a trace.
    void SetUp() override {
        folder_ = testing::MakeTempFolder(std::filesystem::temp_directory_path(), "orvanta-trace");
        path_ = (folder_ / "trace.txt").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Every line of the trace file, notes included.
    std::vector<std::string> AllLines() const {
        // Opened anew on each call, so a test can look at the file while the trace is still open
        // and see what has reached it so far.
        std::ifstream in(path_);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    // The lines of bytes: the first line and the notes of each open left out.
    std::vector<std::string> Lines() const {
        // Matches two forms: the unstamped first line, "# orvanta-cli ...", and a stamped note
        // such as "   12.345 # ...". A line of bytes has "<" or ">" after its stamp and is kept.
        static const std::regex note(R"(^(# | *[0-9]+\.[0-9]{3} # ).*$)");
        std::vector<std::string> lines;
        for (const std::string& line : AllLines()) {
            if (!std::regex_match(line, note)) lines.push_back(line);
        }
        return lines;
    }

    // The part after the time stamp, checking the stamp's form on the way.
    static std::string Body(const std::string& line) {
        // Leading spaces, digits, a point, three decimals and one space, then the direction or
        // note sign. The captured group starts at that sign, so the result does not depend on
        // time.
        static const std::regex form(R"(^ *[0-9]+\.[0-9]{3} ([<>#] .*)$)");
        std::smatch match;
        EXPECT_TRUE(std::regex_match(line, match, form)) << line;
        // Finds the first space after the stamp's digits; its index is the stamp's width, padding
        // included. "   12.345 > 06" gives 9, the least allowed, and longer times may be wider.
        EXPECT_GE(line.find(' ', line.find_first_not_of(' ')), 9u) << "stamp narrower than nine places: " << line;
        // After a failed match there are no groups, so an empty string is returned and the
        // caller's own comparison fails as well.
        return match.size() > 1 ? match[1].str() : std::string();
    }

    // strtod skips the padding and stops at the space after the stamp, so the whole line can be
    // passed.
    static double Stamp(const std::string& line) { return std::strtod(line.c_str(), nullptr); }

    std::filesystem::path folder_;
    std::string path_;
};

TEST_F(TraceFile, WritesOneLinePerRunOfBytesInEachDirection) {
    auto trace = OpenWireTrace(path_);
    ASSERT_NE(trace, nullptr);
    auto scripted = std::make_unique<ScriptedPort>();
    // Taken before the pointer is moved away. The object itself stays where it is, so the test can
    // queue bytes and read the counters while the traced port owns it; the reference must not be
    // used once that port is gone.
    ScriptedPort& inner = *scripted;
    auto port = TracedPort(std::move(scripted), trace);

    port->Write(std::string("\xFF\xFF\x11\x11\x30\x31", 6));
    inner.Queue("\x06\x0A\x41");
    std::uint8_t byte = 0;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(port->ReadByte(byte));
    }
    EXPECT_FALSE(port->ReadByte(byte));  // a timeout ends the received run
    port->Write("\x06");
    inner.Queue("\x0D");
    ASSERT_TRUE(port->ReadByte(byte));
    port->Write("");  // nothing sent, nothing traced; the run goes on
    inner.Queue("\x80");
    ASSERT_TRUE(port->ReadByte(byte));
    port->Write(std::string("\x13\x13", 2));  // a send ends the received run
    port->Drain();
    EXPECT_TRUE(port->Close());

    // The sends arrive joined and unchanged: six bytes, then one, none for the empty write, and
    // two, nine in all.
    EXPECT_EQ(inner.written, std::string("\xFF\xFF\x11\x11\x30\x31\x06\x13\x13", 9));
    EXPECT_EQ(inner.drains, 1);
    EXPECT_EQ(inner.closes, 1);

    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(Body(lines[0]), "> FF FF 11 11 30 31");
    EXPECT_EQ(Body(lines[1]), "< 06 0A 41");
    EXPECT_EQ(Body(lines[2]), "< (timeout)");
    EXPECT_EQ(Body(lines[3]), "> 06");
    EXPECT_EQ(Body(lines[4]), "< 0D 80");
    EXPECT_EQ(Body(lines[5]), "> 13 13");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Not strictly less: two lines written close together may carry the same stamp.
        EXPECT_LE(Stamp(lines[i - 1]), Stamp(lines[i]));
    }
    EXPECT_LT(Stamp(lines[0]), 60000.0);  // milliseconds since the trace was opened
}

TEST_F(TraceFile, PortsOnSeveralThreadsShareOneTraceWithoutMixingTheirBytes) {
    // A search opens every port at once under one trace: each port's received run stays its own.
    auto trace = OpenWireTrace(path_);
    ASSERT_NE(trace, nullptr);
    // Each thread has its own scripted port and traced port; the trace is the one object they
    // share.
    const auto talk = [&trace](char answer) {
        auto scripted = std::make_unique<ScriptedPort>();
        ScriptedPort& inner = *scripted;
        auto port = TracedPort(std::move(scripted), trace);
        std::uint8_t byte = 0;
        for (int i = 0; i < 500; ++i) {
            // Three bytes are queued for three reads, so no read times out and no timeout line
            // breaks the run.
            inner.Queue(std::string(3, answer));
            for (int b = 0; b < 3; ++b) port->ReadByte(byte);
        }
        // A send ends the received run, so bytes still being gathered are written out here.
        port->Write(std::string(1, answer));
        port->Close();
    };
    std::thread first(talk, '\x41');
    std::thread second(talk, '\x42');
    first.join();
    second.join();
    std::size_t received = 0;
    for (const std::string& line : Lines()) {
        const std::string body = Body(line);
        if (body.rfind("< ", 0) != 0) continue;
        // Bytes are written as pairs of digits parted by spaces, so "42" can't be found across two
        // neighbouring 41s.
        const bool onlyFirst = body.find("42") == std::string::npos;
        const bool onlySecond = body.find("41") == std::string::npos;
        EXPECT_TRUE(onlyFirst || onlySecond) << body;
        // A body is "<" followed by three characters for each byte, so 64 bytes make 193
        // characters and (193 - 1) / 3 gives 64 again.
        received += (body.size() - 1) / 3;
    }
    EXPECT_EQ(received, 2u * 500u * 3u) << "every byte received is in the trace";
}

TEST_F(TraceFile, AReceivedRunIsCutEverySixtyFourBytes) {
    auto trace = OpenWireTrace(path_);
    ASSERT_NE(trace, nullptr);
    auto scripted = std::make_unique<ScriptedPort>();
    ScriptedPort& inner = *scripted;
    auto port = TracedPort(std::move(scripted), trace);
    // 130 is two full runs of 64 and two bytes over, which shows both the cut and the shorter
    // remainder.
    inner.Queue(std::string(130, '\xFF'));
    std::uint8_t byte = 0;
    for (int i = 0; i < 130; ++i) {
        ASSERT_TRUE(port->ReadByte(byte));
    }
    // The last two bytes don't fill a run; closing the port is what ends it, so the file is read
    // after this.
    port->Close();

    std::string run64 = "<";
    for (int i = 0; i < 64; ++i) {
        run64 += " FF";
    }
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Body(lines[0]), run64);
    EXPECT_EQ(Body(lines[1]), run64);
    EXPECT_EQ(Body(lines[2]), "< FF FF");
}

TEST_F(TraceFile, EachLineIsInTheFileAsSoonAsItIsWritten) {
    auto trace = OpenWireTrace(path_);
    ASSERT_NE(trace, nullptr);
    auto port = TracedPort(std::make_unique<ScriptedPort>(), trace);
    port->Write("\x0A\x52");
    std::uint8_t byte = 0;
    EXPECT_FALSE(port->ReadByte(byte));
    // Trace and port are both still open: nothing is waiting in a buffer.
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Body(lines[0]), "> 0A 52");
    EXPECT_EQ(Body(lines[1]), "< (timeout)");
}

TEST_F(TraceFile, ATraceOutlivesItsPortsAndTakesTheNextOne) {
    auto trace = OpenWireTrace(path_);
    ASSERT_NE(trace, nullptr);
    {
        // The block ends the first port's life while the trace stays open for the next one.
        auto scripted = std::make_unique<ScriptedPort>();
        scripted->Queue("\x06");
        auto port = TracedPort(std::move(scripted), trace);
        std::uint8_t byte = 0;
        ASSERT_TRUE(port->ReadByte(byte));
        // Destroyed without Close: the gathered byte is still written.
    }
    // The second port's line must follow the first one's: wrapping another port adds to the trace
    // and does not start it again.
    auto port = TracedPort(std::make_unique<ScriptedPort>(), trace);
    port->Write("\x15");
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Body(lines[0]), "< 06");
    EXPECT_EQ(Body(lines[1]), "> 15");
}

TEST_F(TraceFile, OpeningTruncatesAnOldTrace) {
    // The temporary stream is destroyed at the end of this statement, so the old text is on disk
    // before the trace opens the same file.
    std::ofstream(path_) << "old line\n";
    auto trace = OpenWireTrace(path_);
    ASSERT_NE(trace, nullptr);
    // Lines() leaves out the opening note that a new trace begins with; "old line" has no such
    // form and would show up here.
    EXPECT_TRUE(Lines().empty());
}

TEST(Trace, AFileThatCannotBeCreatedGivesNoTrace) {
    // The parent folder is missing, so creation fails; the caller gets a null pointer to check,
    // not an exception.
    EXPECT_EQ(OpenWireTrace("/nonexistent/orvanta/trace.txt"), nullptr);
}

TEST_F(TraceFile, TracedOpenerWrapsOpenedPortsAndPassesFailuresOn) {
    auto trace = OpenWireTrace(path_);
    ASSERT_NE(trace, nullptr);
    std::vector<std::pair<std::string, int>> calls;
    // Stands in for the system's opener: it records each call and fails for one name, so both
    // outcomes can be followed through the wrapper.
    PortOpener inner = [&calls](const std::string& name, int speed) {
        calls.emplace_back(name, speed);
        OpenedPort opened;
        if (name == "missing") {
            opened.failure = OpenFailure::Open;
            opened.message = "No such file or directory: /dev/missing";
        } else {
            opened.port = std::make_unique<ScriptedPort>();
        }
        return opened;
    };
    PortOpener traced = TracedOpener(inner, trace);

    OpenedPort failed = traced("missing", 9600);
    EXPECT_EQ(failed.port, nullptr);
    EXPECT_EQ(failed.failure, OpenFailure::Open);
    EXPECT_EQ(failed.message, "No such file or directory: /dev/missing");

    OpenedPort opened = traced("ttyUSB0", 57700);
    ASSERT_NE(opened.port, nullptr);
    // The cast gives null because the object handed out is of another type than the scripted port
    // inside it.
    EXPECT_EQ(dynamic_cast<ScriptedPort*>(opened.port.get()), nullptr);  // wrapped
    opened.port->Write("\x0A");
    // One inner call for each outer one, the failed open included, with name and speed passed on
    // as given.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], std::make_pair(std::string("ttyUSB0"), 57700));
    const std::vector<std::string> lines = Lines();
    // The notes written at each open are filtered out by Lines(), which leaves the single send.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Body(lines[0]), "> 0A");
}

TEST(Trace, WithoutATraceTheOpenerIsUnchanged) {
    PortOpener inner = [](const std::string&, int) {
        OpenedPort opened;
        opened.port = std::make_unique<ScriptedPort>();
        return opened;
    };
    PortOpener same = TracedOpener(inner, nullptr);
    OpenedPort opened = same("ttyS0", 4800);
    EXPECT_NE(dynamic_cast<ScriptedPort*>(opened.port.get()), nullptr);  // not wrapped
}

// A slow register's answer that came after its time-out is waiting when the next read starts. The
// link drops it before sending; through a traced port the drop must reach the real port, or the
// late answer would pass for the answer to the read.
TEST_F(TraceFile, ALateAnswerIsDroppedWithATraceAsWithout) {
    // Holds copies of what the two runs are compared by, since the script and the link live only
    // as long as one call of the lambda below.
    struct Run {
        int result = 0;
        std::string answer;
        std::string sent;
        int discards = 0;
        // Starts as true so that a run that did not fill it in fails the check.
        bool lateLeft = true;
    };
    const auto read = [this](bool traced) {
        auto script = std::make_shared<testing::PortScript>();
        // The late record and the right one differ in number and text, so taking the wrong one
        // would show in the answer.
        script->Late(std::string(1, static_cast<char>(kAck)) + BuildFrame("5;9;old;")).Answer("S").Reply("5;2;new;");
        testing::FakePlatform platform;
        PortOpener opener = testing::ScriptedOpener(script);
        // The two runs differ in this one choice; script, platform and calls are the same.
        RegisterLink link(traced ? TracedOpener(opener, OpenWireTrace(path_)) : opener, platform);
        EXPECT_GE(link.OpenLink("ttyS0", 9600), 0);
        Run run;
        run.result = link.ReadRecord(1, 5, 2, run.answer, 0, 0);
        run.sent = script->sent;
        run.discards = script->discards;
        run.lateLeft = !script->incoming.empty();
        link.CloseLink();
        return run;
    };
    const Run plain = read(false);
    const Run traced = read(true);
    for (const Run& run : {plain, traced}) {
        // 8 is the length of "5;2;new;".
        EXPECT_EQ(run.result, 8);
        EXPECT_EQ(run.answer, "5;2;new;");
        EXPECT_EQ(run.discards, 1);
        EXPECT_FALSE(run.lateLeft);
    }
    // Tracing must not change a byte of what goes to the register.
    EXPECT_EQ(HexBytes(traced.sent), HexBytes(plain.sent));
    // The dropped bytes were never read, so the trace shows none of them.
    const std::string old = HexBytes("old");
    for (const std::string& line : Lines()) EXPECT_EQ(line.find(old), std::string::npos) << line;
}

// A trace sent to support says what made it and when, and at each open which port, speed, register
// and model the exchanges after it are about; the notes never mix with a run of received bytes.
TEST_F(TraceFile, SaysWhatMadeItAndNotesEveryOpen) {
    auto script = std::make_shared<testing::PortScript>();
    script->Answer("S");
    testing::FakePlatform platform;
    // The last argument supplies text for the end of the open note; here it gives "номер 7" for
    // both opens.
    const PortOpener traced =
        TracedOpener(testing::ScriptedOpener(script), OpenWireTrace(path_, "orvanta-cli"), [] { return "номер 7"; });
    // Two opens through one opener give five lines: the first line, then a note and a send for
    // each speed.
    for (const int speed : {4800, 9600}) {
        OpenedPort opened = traced("ttyS0", speed);
        ASSERT_NE(opened.port, nullptr);
        opened.port->Write("\x0a");
        opened.port->Close();
    }
    const std::vector<std::string> lines = AllLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(std::string("^# orvanta-cli ") + ProgramVersion() +
                                                      R"( \(.*\), трасса начата \d{4}-\d\d-\d\d \d\d:\d\d:\d\d$)")))
        << lines[0];
    // Notes at an open carry a stamp like lines of bytes, so Body() accepts them; the first line
    // has none and is matched on its own above.
    EXPECT_EQ(Body(lines[1]), "# открытие порта ttyS0, скорость 4800, номер 7");
    EXPECT_EQ(Body(lines[2]), "> 0A");
    EXPECT_EQ(Body(lines[3]), "# открытие порта ttyS0, скорость 9600, номер 7");
    EXPECT_EQ(Body(lines[4]), "> 0A");
}

TEST_F(TraceFile, CloseReportsTheInnerResult) {
    auto trace = OpenWireTrace(path_);
    ASSERT_NE(trace, nullptr);
    auto scripted = std::make_unique<ScriptedPort>();
    // A failure, so that a wrapper answering with a success of its own would be noticed.
    scripted->closeResult = false;
    auto port = TracedPort(std::move(scripted), trace);
    EXPECT_FALSE(port->Close());
}

}  // namespace
}  // namespace orvanta::link
