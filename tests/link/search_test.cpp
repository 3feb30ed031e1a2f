/*
 * Checks the order in which a register search tries its candidates, the reading of port, speed and
 * number lists, and whole searches over simulated registers. The order tests call SearchOrder
 * alone and compare its candidates as text. For the searches, the fixture maps port names to lines
 * of registers, its opener hands out loopback ports that pass written bytes to those registers,
 * and a recording view keeps what the search reports. A line has to be added before the search
 * runs, because a name without a line fails to open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "link/frame.h"
#include "orvanta/search.h"
#include "sim/record_store.h"
#include "sim/register.h"
#include "support/loopback_port.h"
#include "support/scripted_port.h"

namespace orvanta::link {
namespace {

using testing::FakePlatform;

// ---- The order of the candidates -------------------------------------------------------------

std::vector<std::string> Lines(const std::vector<Candidate>& candidates) {
    // Text of the form "B 57700 7" keeps the expected orders short and makes a mismatch readable.
    std::vector<std::string> lines;
    for (const Candidate& candidate : candidates) lines.push_back(CandidateLine(candidate));
    return lines;
}

// Two ports, two speeds and three numbers make 12 candidates, and each appears once: the
// remembered one moves to the front and is left out of its later place. The usual numbers are the
// remembered 7 and then 1. Within a port the speed changes slower than the number.
TEST(SearchOrder, RememberedFirstThenUsualNumbersEverywhereThenTheRest) {
    SearchRequest request;
    request.ports = {"A", "B"};
    request.speeds = {4800, 57700};
    request.numbers = {1, 2, 7};
    request.remembered = Candidate{"B", 57700, 7};
    EXPECT_EQ(Lines(SearchOrder(request)),
              (std::vector<std::string>{"B 57700 7",                          // the remembered connection
                                        "B 4800 7", "B 4800 1", "B 57700 1",  // its port first, usual numbers
                                        "A 4800 7", "A 4800 1", "A 57700 7", "A 57700 1",     // the other ports
                                        "B 4800 2", "B 57700 2", "A 4800 2", "A 57700 2"}));  // the other numbers last
}

// A remembered value outside the lists is never tried itself, but its number still leads if that
// is in the list. With 50 remembered and {2, 1} asked for, nothing of the memory applies and
// number 1 leads.
TEST(SearchOrder, ListsLimitEveryPhase) {
    struct Case {
        const char* name;
        std::optional<Candidate> remembered;
        std::vector<int> numbers;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"no remembered connection: number 1 first", std::nullopt, {}, {"A 9600 1", "A 9600 2"}},
        {"remembered number outside the list", Candidate{"A", 9600, 50}, {2, 1}, {"A 9600 1", "A 9600 2"}},
        {"remembered port not searched: its number still leads",
         Candidate{"Z", 9600, 3},
         {1, 2, 3},
         {"A 9600 3", "A 9600 1", "A 9600 2"}},
        {"number 1 not asked for", std::nullopt, {5, 6}, {"A 9600 5", "A 9600 6"}},
    };
    for (const Case& c : cases) {
        SearchRequest request;
        request.ports = {"A"};
        request.speeds = {9600};
        // An empty list in a case stands for the numbers 1 and 2.
        request.numbers = c.numbers.empty() ? std::vector<int>{1, 2} : c.numbers;
        request.remembered = c.remembered;
        EXPECT_EQ(Lines(SearchOrder(request)), c.expected) << c.name;
    }
}

// An empty port name means that the speed and number hold for whichever port. In the first case
// 9600 with 7 is tried on A and B before anything else and is not repeated later: 2 + 6 + 4 gives
// the 12 candidates. In the second case 57700 is not among the speeds, so the leading phase is
// empty and the 12 split into 8 and 4.
TEST(SearchOrder, ASpeedAndNumberGivenWithoutAPortLeadOnEveryPort) {
    struct Case {
        const char* name;
        Candidate remembered;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"speed and number first on each port",
         Candidate{"", 9600, 7},
         {"A 9600 7", "B 9600 7",                                                  // given first, every port
          "A 4800 7", "A 4800 1", "A 9600 1", "B 4800 7", "B 4800 1", "B 9600 1",  // usual numbers
          "A 4800 2", "A 9600 2", "B 4800 2", "B 9600 2"}},
        {"a speed not searched leaves the number leading the usual phase",
         Candidate{"", 57700, 7},
         {"A 4800 7", "A 4800 1", "A 9600 7", "A 9600 1", "B 4800 7", "B 4800 1", "B 9600 7", "B 9600 1", "A 4800 2",
          "A 9600 2", "B 4800 2", "B 9600 2"}},
    };
    for (const Case& c : cases) {
        SearchRequest request;
        request.ports = {"A", "B"};
        request.speeds = {4800, 9600};
        request.numbers = {1, 2, 7};
        request.remembered = c.remembered;
        EXPECT_EQ(Lines(SearchOrder(request)), c.expected) << c.name;
    }
}

TEST(SearchOrder, APortNamedTwiceIsSearchedOnceUnderItsFirstName) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() /
                            ("orvanta-search-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::create_directories(folder);
    const std::string device = (folder / "ttyS9").string();
    const std::string link = (folder / "by-id-ttyS9").string();
    // The file has to exist so that the link resolves to it and both names lead to the same place.
    // The temporary stream closes it at the end of the statement.
    std::ofstream(device).put('\n');
    std::error_code error;
    // The overload with an error code does not throw, so a system that refuses links skips the
    // test instead of failing it.
    fs::create_symlink(device, link, error);
    if (error) {
        // GTEST_SKIP returns from the test, so the folder has to go first.
        fs::remove_all(folder);
        GTEST_SKIP() << "no symbolic links here: " << error.message();
    }
    SearchRequest request;
    // Four names stand for two ports: the device repeats the link and the second "A" repeats the
    // first. The name that comes first in the list is kept.
    request.ports = {link, "A", device, "A"};
    request.speeds = {4800};
    request.numbers = {1};
    EXPECT_EQ(Lines(SearchOrder(request)), (std::vector<std::string>{link + " 4800 1", "A 4800 1"}));
    // The remembered connection named by the device leads under the name the list gives it.
    request.remembered = Candidate{device, 4800, 1};
    request.ports = {"A", link};
    EXPECT_EQ(Lines(SearchOrder(request)), (std::vector<std::string>{link + " 4800 1", "A 4800 1"}));
    fs::remove_all(folder);
}

// Names pass through as written, with or without a folder. One empty item refuses the whole list
// rather than being dropped.
TEST(SearchLists, Ports) {
    EXPECT_EQ(ParsePortList("ttyUSB0"), std::vector<std::string>{"ttyUSB0"});
    EXPECT_EQ(ParsePortList("ttyUSB0,/dev/ttyACM0"), (std::vector<std::string>{"ttyUSB0", "/dev/ttyACM0"}));
    for (const char* bad : {"", ",", "a,", ",a", "a,,b"}) EXPECT_FALSE(ParsePortList(bad)) << bad;
}

// With no speeds or numbers given, 9 speeds times 99 numbers make 891 candidates. The remembered
// one is among them, so it must not make 892. Its number 42 also leads the usual phase, which is
// why 4800 with 42 comes second.
TEST(SearchOrder, DefaultsAreTheNineSpeedsAndNinetyNineNumbersOnce) {
    SearchRequest request;
    request.ports = {"A"};
    request.remembered = Candidate{"A", 57700, 42};
    const auto order = SearchOrder(request);
    EXPECT_EQ(order.size(), 9u * 99u);
    EXPECT_EQ(order.front(), (Candidate{"A", 57700, 42}));
    EXPECT_EQ(order[1], (Candidate{"A", 4800, 42}));
    EXPECT_EQ(order.back(), (Candidate{"A", 115200, 99}));
}

// A number given twice stays at its first place, so the last 5 in "1,5,10-12,5" adds nothing. One
// bad item refuses the whole list: a reversed range, a number outside 1 to 99, an open end, even a
// trailing space. Speeds keep the order given, and 57600 is refused although it lies close to the
// accepted 57700.
TEST(SearchLists, NumbersAndSpeeds) {
    EXPECT_EQ(ParseNumberList("42"), std::vector<int>{42});
    EXPECT_EQ(ParseNumberList("1,5,10-12,5"), (std::vector<int>{1, 5, 10, 11, 12}));
    EXPECT_EQ(ParseNumberList("1-99")->size(), 99u);
    for (const char* bad : {"", "0", "100", "5-3", "1,,2", "a", "1-", "-4", "1,", "7 "}) {
        EXPECT_FALSE(ParseNumberList(bad)) << bad;
    }
    EXPECT_EQ(ParseSpeedList("57700,4800"), (std::vector<int>{57700, 4800}));
    for (const char* bad : {"", "57600", "4800,", "fast"}) EXPECT_FALSE(ParseSpeedList(bad)) << bad;
}

// ---- Searching lines of simulated registers -----------------------------------------------------

// A serial line with registers on it, all listening at one speed. A port opened at another speed
// garbles everything, which the registers then never answer.
struct Line {
    int speed = 0;
    std::vector<std::unique_ptr<sim::SimulatedRegister>> registers;
    // Everything written to the port is kept here, also at the wrong speed, so a test can check
    // what the search put on the line.
    std::string sent;
    // Counts the opens over all speeds, which shows whether the port is kept open from one number
    // to the next.
    int opens = 0;
    std::vector<int> shortWaits;  // the waits for a first byte shorter than the link's limit
};

// A loopback port that notes each shorter wait the link asks of it.
class WaitingPort : public orvanta::testing::LoopbackPort {
public:
    // The waits are held by reference and belong to the line, so they can still be read after the
    // search has closed the port.
    WaitingPort(Answer answer, std::vector<int>& waits) : LoopbackPort(std::move(answer)), waits_(waits) {}
    // The limit is only noted and the read goes straight on. A wait for which the link keeps its
    // own limit does not come through here with a number to note, so the list tells the two apart.
    bool ReadByteWithin(std::uint8_t& byte, int limitMs) override {
        waits_.push_back(limitMs);
        return ReadByte(byte);
    }

private:
    std::vector<int>& waits_;
};

class Recorder : public SearchView {
public:
    // Runs inside the search each time it lets events through, which is where a test can stop it.
    // Left empty, it does nothing.
    std::function<void()> onEvents;
    std::vector<std::string> tried;
    std::vector<std::string> found;
    std::vector<std::string> failed;
    void Trying(const Candidate& candidate, std::size_t, std::size_t) override {
        tried.push_back(CandidateLine(candidate));
    }
    void Found(const Candidate& candidate) override {
        found.push_back(CandidateLine(candidate));
        // If this equals the final number of tried candidates, nothing was tried after the find.
        triedBeforeFound.push_back(tried.size());
    }
    std::vector<std::size_t> triedBeforeFound;  // how many candidates the view had heard of at each find
    void PortFailed(const std::string& port, const std::string& reason) override {
        failed.push_back(port + ": " + reason);
    }
    void ProcessEvents() override {
        if (onEvents) onEvents();
    }
};

class SearchTest : public ::testing::Test {
protected:
    // The returned reference stays valid when more lines are added, since a std::map does not move
    // its elements. With no numbers the port opens but nothing ever answers, unlike an unknown
    // port, which does not open.
    Line& AddLine(const std::string& port, int speed, std::vector<int> numbers) {
        Line& line = lines_[port];
        line.speed = speed;
        for (const int number : numbers) {
            line.registers.push_back(
                std::make_unique<sim::SimulatedRegister>(sim::RegisterConfig{0, number, {}}, store_));
        }
        return line;
    }
    PortOpener Opener() {
        return [this](const std::string& port, int speed) {
            OpenedPort opened;
            // A lookup with find leaves the map unchanged; indexing would create a silent line for
            // an unknown name, and the open would succeed.
            const auto line = lines_.find(port);
            if (line == lines_.end()) {
                opened.failure = OpenFailure::Open;
                opened.message = "No such file or directory: /dev/" + port;
                return opened;
            }
            ++line->second.opens;
            Line& wired = line->second;
            // Settled when the port is opened: to be heard at another speed, the search has to
            // open the port again.
            const bool heard = speed == wired.speed;
            opened.port = std::make_unique<WaitingPort>(
                [&wired, heard](std::string_view bytes) {
                    // Noted before the speed is checked, so that bytes the registers could not
                    // understand are counted too.
                    wired.sent.append(bytes);
                    std::string replies;
                    if (!heard) return replies;
                    // Every register on the line gets the same bytes, as on a shared wire, and has
                    // to tell by the number whether it is meant.
                    for (auto& reg : wired.registers) replies += reg->Feed(bytes);
                    return replies;
                },
                wired.shortWaits);
            return opened;
        };
    }
    SearchResult Search(SearchRequest request) {
        RegisterSearch search(Opener(), platform_);
        // Lets the view's event hook reach the running search to stop it. It is cleared after the
        // run because the search ends with this function.
        searchInUse_ = &search;
        SearchResult result = search.Run(request, view_);
        searchInUse_ = nullptr;
        return result;
    }

    // Declared before the lines, so it is destroyed after the registers that were built with it.
    sim::RecordStore store_;
    std::map<std::string, Line> lines_;
    FakePlatform platform_;
    Recorder view_;
    RegisterSearch* searchInUse_ = nullptr;
};

// The next search starts one character after the last match, so overlapping matches count as well.
int Count(const std::string& haystack, const std::string& needle) {
    int count = 0;
    for (std::size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) ++count;
    return count;
}

// Port A opens but stays silent, so the search has to get past it. On B only 57700 is heard, and
// there only number 42 answers.
TEST_F(SearchTest, FindsTheSpeedAndNumberAndSendsNoRequestFrame) {
    Line& silent = AddLine("A", 9600, {});
    Line& line = AddLine("B", 57700, {42});
    SearchRequest request;
    request.ports = {"A", "B"};
    request.numbers = {1, 40, 41, 42, 43};
    const SearchResult result = Search(request);

    EXPECT_EQ(Lines(result.found), std::vector<std::string>{"B 57700 42"});
    EXPECT_EQ(view_.found, std::vector<std::string>{"B 57700 42"});
    EXPECT_FALSE(result.stopped);
    EXPECT_EQ(result.status, Status::SearchFound);
    // Identify calls and releases only: no request frame (which starts with 0x0A) on either line.
    EXPECT_EQ(silent.sent.find('\x0A'), std::string::npos);
    EXPECT_EQ(line.sent.find('\x0A'), std::string::npos);
    // The first register found ends the search: nothing is tried after it, on either port.
    EXPECT_NE(std::find(view_.tried.begin(), view_.tried.end(), "B 57700 42"), view_.tried.end());
    // One entry means one find, and its value says that the found candidate was the last one
    // tried.
    EXPECT_EQ(view_.triedBeforeFound, std::vector<std::size_t>{view_.tried.size()});
    EXPECT_EQ(platform_.depth, 0);
}

// Numbers 1 and 2 are missing from the line and come before 3, so each is given up after
// kProbeCalls calls. Number 3 answers at the first call and goes on to the presence check.
TEST_F(SearchTest, AMissCostsTwoIdentifyCallsAndOnlyAnAnswerGetsTheFullCheck) {
    Line& line = AddLine("A", 4800, {3});
    SearchRequest request;
    request.ports = {"A"};
    request.speeds = {4800};
    request.numbers = {1, 2, 3};
    ASSERT_EQ(Lines(Search(request).found), std::vector<std::string>{"A 4800 3"});
    // The call is counted together with the number's digits, which keeps the calls to the three
    // numbers apart.
    const std::string call = std::string("\xFF\x11\x11", 3);
    EXPECT_EQ(Count(line.sent, call + AddressDigits(1)), kProbeCalls);
    EXPECT_EQ(Count(line.sent, call + AddressDigits(2)), kProbeCalls);
    // Number 3: the probe's first call and the presence check's first call, both answered.
    EXPECT_EQ(Count(line.sent, call + AddressDigits(3)), 2);
    EXPECT_EQ(line.opens, 1) << "one speed, one open";
    // Only the probe's first byte has the search's short wait: two missed calls for each of numbers
    // 1 and 2, one answered call for 3; the presence check that confirms number 3 waits as every
    // exchange does.
    EXPECT_EQ(line.shortWaits, std::vector<int>(2 * kProbeCalls + 1, kSearchAnswerWaitMs));
}

// Number 3 is still found after two misses, but with the wait set to the link's own limit the
// search must use the ordinary read, so the port notes nothing.
TEST_F(SearchTest, TheLinksOwnLimitNeedsNoShorterWait) {
    Line& patient = AddLine("B", 4800, {3});
    SearchRequest request;
    request.speeds = {4800};
    request.numbers = {1, 2, 3};
    request.ports = {"B"};
    request.answerWaitMs = kByteTimeoutMs;
    ASSERT_EQ(Lines(Search(request).found), std::vector<std::string>{"B 4800 3"});
    EXPECT_TRUE(patient.shortWaits.empty()) << "the link's own limit needs no shorter wait";
}

TEST_F(SearchTest, EveryPortIsSearchedAtOnce) {
    // Each line's first call waits for the other line's: searched one after the other, the first
    // would give up waiting (after five seconds, only a guard) before the second line was opened.
    std::mutex mutex;
    std::condition_variable met;
    int calling = 0;
    bool together = true;
    // The first caller gives up the lock while it waits and the second wakes it. The condition
    // tests the count, not the signal, so a caller that comes second passes at once and no wake-up
    // can be missed.
    const auto meet = [&] {
        std::unique_lock lock(mutex);
        ++calling;
        met.notify_all();
        if (!met.wait_for(lock, std::chrono::seconds(5), [&] { return calling >= 2; })) together = false;
    };
    // Both keys are put in beforehand, so the ports only look up their own entry later and never
    // insert into the map while the other is using it.
    std::map<std::string, bool> first = {{"A", true}, {"B", true}};
    SearchRequest request;
    request.ports = {"A", "B"};
    request.speeds = {9600};
    request.numbers = {1};
    request.scope = SearchScope::All;
    RegisterSearch search(
        [&](const std::string& port, int) {
            OpenedPort opened;
            opened.port = std::make_unique<orvanta::testing::LoopbackPort>([&, port](std::string_view) {
                // The exchange makes only a port's first write wait. Later calls to the silent
                // line return an empty answer at once.
                if (std::exchange(first[port], false)) meet();
                return std::string();
            });
            return opened;
        },
        platform_);
    EXPECT_TRUE(search.Run(request, view_).found.empty());
    EXPECT_TRUE(together) << "the second port was not searched while the first waited";
    // Either port may report first, so the lines are sorted before they are compared.
    std::sort(view_.tried.begin(), view_.tried.end());
    EXPECT_EQ(view_.tried, (std::vector<std::string>{"A 9600 1", "B 9600 1"}));
}

// Number 1 is tried first: A answers at 9600, B misses at 9600 and answers at 115200. From then on
// each line keeps its speed, so number 7 on A is found at 9600 and comes last, after the finds of
// the usual phase.
TEST_F(SearchTest, AllFindsEveryRegisterAndKeepsAFoundLineAtItsSpeed) {
    AddLine("A", 9600, {1, 7});
    AddLine("B", 115200, {1});
    SearchRequest request;
    request.ports = {"A", "B"};
    request.speeds = {9600, 115200};
    request.numbers = {1, 2, 7};
    request.scope = SearchScope::All;
    const SearchResult result = Search(request);
    EXPECT_EQ(Lines(result.found), (std::vector<std::string>{"A 9600 1", "B 115200 1", "A 9600 7"}));
    // Each line is searched at its own speed once a register answered there: B at 9600 only before.
    std::vector<std::string> otherSpeeds;
    for (const std::string& tried : view_.tried) {
        if (tried.starts_with("A 115200") || tried.starts_with("B 9600")) otherSpeeds.push_back(tried);
    }
    EXPECT_EQ(otherSpeeds, std::vector<std::string>{"B 9600 1"});
}

// Number 1 is usual and 9 is not. A and B both answer in the usual phase, so the register on C is
// left unfound in the first run. The second run has C alone, finds nothing usual and goes on to 9.
TEST_F(SearchTest, UsualScopeTakesEveryUsualFindButSearchesFurtherOnlyWhenThereIsNone) {
    AddLine("A", 4800, {1});
    AddLine("B", 4800, {1});
    AddLine("C", 4800, {9});
    SearchRequest request;
    request.speeds = {4800};
    request.numbers = {1, 9};
    request.scope = SearchScope::Usual;
    request.ports = {"A", "B", "C"};
    EXPECT_EQ(Lines(Search(request).found), (std::vector<std::string>{"A 4800 1", "B 4800 1"}));

    request.ports = {"C"};
    EXPECT_EQ(Lines(Search(request).found), std::vector<std::string>{"C 4800 9"});
}

// With the default speeds and two numbers the missing port has many candidates, but one failure
// takes it out of the search. The find on B still decides the status, and the failure is listed
// beside it.
TEST_F(SearchTest, APortThatDoesNotOpenIsReportedOnceAndPassedOver) {
    AddLine("B", 4800, {1});
    SearchRequest request;
    request.ports = {"gone", "B"};
    request.scope = SearchScope::All;
    request.numbers = {1, 2};
    const SearchResult result = Search(request);
    EXPECT_EQ(Lines(result.found), std::vector<std::string>{"B 4800 1"});
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_EQ(result.status, Status::SearchFound);
    EXPECT_EQ(result.failures[0].port, "gone");
    EXPECT_EQ(result.failures[0].failure.status, Status::PortNotOpened);
    EXPECT_NE(DescribeOpenFailure(result.failures[0].failure).find("Не удалось открыть порт gone."), std::string::npos);
    EXPECT_EQ(view_.failed.size(), 1u);
}

TEST_F(SearchTest, AFileThatIsNoTerminalIsReportedOnceNotOncePerSpeed) {
    AddLine("B", 9600, {1});
    SearchRequest request;
    request.ports = {"notes.txt", "B"};
    request.numbers = {1};
    RegisterSearch search(
        [inner = Opener()](const std::string& port, int speed) {
            if (port != "notes.txt") return inner(port, speed);
            OpenedPort refused;
            // A refusal of the settings could concern a single speed, but ENOTTY says that the
            // file is no terminal, which no other speed would change. The search must therefore
            // drop the port at the first speed.
            refused.failure = OpenFailure::Settings;
            refused.error = ENOTTY;
            refused.message = "Inappropriate ioctl for device: notes.txt";
            return refused;
        },
        platform_);
    const SearchResult result = search.Run(request, view_);
    EXPECT_EQ(Lines(result.found), std::vector<std::string>{"B 9600 1"});
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_EQ(result.failures[0].port, "notes.txt");
    EXPECT_EQ(view_.failed.size(), 1u);
}

// The line is silent, so only the stop can end this search early. It comes in the third event,
// when two calls have gone out; after it there is neither another call nor another event.
TEST_F(SearchTest, StopEndsTheSearchBeforeTheNextIdentifyCall) {
    Line& line = AddLine("A", 4800, {});
    int events = 0;
    view_.onEvents = [&] {
        if (++events == 3) searchInUse_->Stop();
    };
    SearchRequest request;
    request.ports = {"A"};
    const SearchResult result = Search(request);
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.status, Status::SearchStopped);
    EXPECT_TRUE(result.found.empty());
    // The length is taken from the string itself because substr counts bytes, and a Cyrillic
    // letter takes more than one in UTF-8.
    EXPECT_EQ(DescribeSearchResult(result).substr(0, std::string("Поиск остановлен").size()), "Поиск остановлен");
    EXPECT_EQ(result.tried, 2u);
    EXPECT_EQ(Count(line.sent, std::string("\xFF\x11\x11", 3)), 2) << "no call after the stop";
    EXPECT_EQ(events, 3);
}

}  // namespace
}  // namespace orvanta::link
