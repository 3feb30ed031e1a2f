// Finding a register: which port, speed and register number answer.
//
// Part of the public surface of the Orvanta core library; everything here is plain C++ with no
// toolkit header.
//
// The search tries candidates (port, speed, number) in an order that finds the usual case in
// seconds: the remembered connection first; then every port at every speed with the remembered
// number and number 1; only then the other numbers. Each candidate gets a short probe of a few
// identify calls (a miss costs well under a second, not the five seconds of a full presence
// check), and a candidate that answers is confirmed with the full presence check before it counts
// as found. Only identify calls and releases go on the line: nothing is written to a register.
//
// Every port is searched at once, each on its own thread with its own link (a laptop with four
// adapters takes no longer than with one); the view still hears everything on the caller's thread.
// The remembered connection and the usual numbers are tried on every port before any port goes on
// to the other numbers.
#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvanta/link.h"

namespace orvanta::link {

struct Candidate {
    std::string port;
    int speed = 0;
    int number = 0;
    friend bool operator==(const Candidate&, const Candidate&) = default;
};

// How far a search goes once a register has answered.
enum class SearchScope {
    // Ends at the first register found.
    First,
    // Every register the remembered connection and the usual numbers find, on every port and
    // speed; the other numbers only when those found none, and then up to the first register.
    Usual,
    // Every candidate. A port on which a register was found is searched further at that speed
    // only: the registers of one line share its speed.
    All,
};

// The wait for the first byte of an identify answer during a search, in place of the link's
// kByteTimeoutMs. A register starts its answer as soon as it has heard the call (the simulated one
// at once); what reaches the host later is the adapter's: a USB serial adapter hands on what it
// received at the latest after its latency timer (1 ms once the driver is asked for low latency,
// 16 ms otherwise), and a device server after a network round trip. 60 ms leaves the register
// over 40 ms for its answer while a miss costs a fifth of what it did. A probe that misses a slow
// register at one speed and number is no false report: every find is still confirmed by the full
// presence check, with the link's usual limit. A network port (tcp://, rfc2217://) keeps the link's
// limit: a round trip over a network may take longer than this wait.
inline constexpr int kSearchAnswerWaitMs = 60;

struct SearchRequest {
    std::vector<std::string> ports;  // the ports to search, in order
    std::vector<int> speeds;         // empty: every speed a link accepts, slowest first
    std::vector<int> numbers;        // empty: 1 to 99
    // The last connection, tried first. With an empty port, its speed and number are tried first on
    // every port searched.
    std::optional<Candidate> remembered;
    SearchScope scope = SearchScope::First;
    // How long a probe waits for the first byte of an identify answer, from when the call has left
    // the line.
    int answerWaitMs = kSearchAnswerWaitMs;
};

// Identify calls per probe: one busy register may let a call pass without an answer.
inline constexpr int kProbeCalls = 2;

// The candidates of a request in the order they are tried, each once. The remembered connection
// leads when its port is one of the ports searched; a remembered connection without a port puts
// its speed and number on every port first. A port named twice, also by another name of the same
// device (a symbolic link and the device it points to), is searched once, under its first name.
std::vector<Candidate> SearchOrder(const SearchRequest& request);

// Splits a list of port names separated by commas ("ttyUSB0,/dev/ttyACM0"), in the order given.
// Empty when a name is empty (two commas in a row, a comma at either end) or the text is empty.
std::optional<std::vector<std::string>> ParsePortList(std::string_view text);

// Parses a list of register numbers such as "1-99", "42" or "1,5,10-20" (1 to 99, in the order
// given, each once). Empty when the text is not such a list.
std::optional<std::vector<int>> ParseNumberList(const std::string& text);
// Parses a list of speeds such as "4800,57700"; every one must be a speed a link accepts.
std::optional<std::vector<int>> ParseSpeedList(const std::string& text);

// What a search tells its caller while it runs.
class SearchView {
public:
    virtual ~SearchView() = default;
    // A candidate is about to be probed; `done` candidates of `total` are behind. The view is told
    // everything on the thread that called Run(), between its ProcessEvents() calls.
    virtual void Trying(const Candidate& candidate, std::size_t done, std::size_t total) {
        (void)candidate;
        (void)done;
        (void)total;
    }
    // A register answered and passed the presence check.
    virtual void Found(const Candidate& candidate) { (void)candidate; }
    // A port could not be opened; its other candidates are passed over. `reason` is in the
    // user's words, as RegisterLink::DescribeOpenFailure() gives it.
    virtual void PortFailed(const std::string& port, const std::string& reason) {
        (void)port;
        (void)reason;
    }
    // Called between identify calls, so that a window can take its Stop button and repaint.
    virtual void ProcessEvents() {}
};

struct PortFailure {
    std::string port;
    OpenFailureFacts failure;  // why it did not open; DescribeOpenFailure() words it
};

struct SearchResult {
    // SearchFound when a register answered, SearchStopped when Stop() ended the search before
    // one did, SearchNoneFound otherwise.
    Status status = Status::SearchNoneFound;
    std::vector<Candidate> found;       // in search order
    std::vector<PortFailure> failures;  // ports that could not be opened
    std::size_t tried = 0;              // candidates probed
    std::size_t total = 0;              // candidates in the search order
    bool stopped = false;               // Stop() ended the search
};

class RegisterSearch {
public:
    RegisterSearch(PortOpener opener, LinkPlatform& platform);

    // Runs a search. The link it opens is closed again before it returns.
    SearchResult Run(const SearchRequest& request, SearchView& view);
    // Ends a running search after the identify call under way; safe from a signal handler's
    // thread of control and from the view's ProcessEvents().
    void Stop() { stopRequested_ = true; }

private:
    PortOpener opener_;
    LinkPlatform& platform_;
    std::atomic<bool> stopRequested_ = false;
};

// "ttyUSB0 57700 42": a candidate as the command line prints it and a script reads it.
std::string CandidateLine(const Candidate& candidate);

// How a search ended, in the user's words (UTF-8), the same in every program: the register found,
// how many when there were several (the first one offered), or that none answered, with the ports
// that could not be opened on lines of their own.
std::string DescribeSearchResult(const SearchResult& result);

}  // namespace orvanta::link
