// The register search.
//
// The candidates are laid out once, in phases (the remembered connection, the usual numbers, the
// other numbers), so that the progress has a total and the Usual scope knows where the other
// numbers begin. The port stays open from one candidate to the next as long as its port and speed
// do not change; it is reopened for each new speed.
#include "link/link_codes.h"
#include "orvanta/search.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <memory>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

namespace orvanta::link {
namespace {

enum class Phase { Remembered, Usual, Other };

struct Step {
    Candidate candidate;
    Phase phase;
};

bool Contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

std::vector<int> AllNumbers() {
    std::vector<int> numbers;
    for (int number = 1; number <= 99; ++number) numbers.push_back(number);
    return numbers;
}

// What tells two names of one port apart from two ports: the device a name opens, with symbolic
// links followed, so that "ttyUSB0", "/dev/ttyUSB0" and a /dev/serial/by-id link to it are one port.
// A name that names no file (a Windows port, a port that is not there) is its own device path.
std::string PortIdentity(const std::string& name) {
    const std::string device = PortDevicePath(name);
    if (device.empty()) return name;
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(std::filesystem::path(device), error);
    return error ? device : real.string();
}

// The ports of a request, each device once under the first name given for it.
std::vector<std::string> DistinctPorts(const std::vector<std::string>& names) {
    std::vector<std::string> ports;
    std::set<std::string> seen;
    for (const std::string& name : names) {
        if (seen.insert(PortIdentity(name)).second) ports.push_back(name);
    }
    return ports;
}

std::vector<Step> LayOut(const SearchRequest& request) {
    const std::vector<int> speeds = request.speeds.empty() ? AcceptedSpeeds() : request.speeds;
    const std::vector<int> numbers = request.numbers.empty() ? AllNumbers() : request.numbers;
    std::vector<std::string> ports = DistinctPorts(request.ports);

    std::vector<Step> steps;
    std::set<std::tuple<std::string, int, int>> laidOut;
    const auto add = [&](Candidate candidate, Phase phase) {
        if (laidOut.emplace(candidate.port, candidate.speed, candidate.number).second) {
            steps.push_back({std::move(candidate), phase});
        }
    };

    std::vector<int> usual;
    if (const auto& last = request.remembered) {
        const bool listed = Contains(speeds, last->speed) && Contains(numbers, last->number);
        const auto port =
            last->port.empty() ? ports.end() : std::find_if(ports.begin(), ports.end(), [&](const std::string& name) {
                return PortIdentity(name) == PortIdentity(last->port);
            });
        if (port != ports.end()) {
            // The remembered port is searched first in every phase, under the name it is listed by.
            std::rotate(ports.begin(), port, port + 1);
            if (listed) add({ports.front(), last->speed, last->number}, Phase::Remembered);
        } else if (last->port.empty() && listed) {
            // Only the speed and number are known: they are the likeliest on whichever port.
            for (const std::string& name : ports) add({name, last->speed, last->number}, Phase::Remembered);
        }
        if (Contains(numbers, last->number)) usual.push_back(last->number);
    }
    if (Contains(numbers, 1) && !Contains(usual, 1)) usual.push_back(1);

    for (const std::string& port : ports) {
        for (const int speed : speeds) {
            for (const int number : usual) add({port, speed, number}, Phase::Usual);
        }
    }
    for (const std::string& port : ports) {
        for (const int speed : speeds) {
            for (const int number : numbers) {
                if (!Contains(usual, number)) add({port, speed, number}, Phase::Other);
            }
        }
    }
    return steps;
}

std::optional<int> ParseWhole(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Splits a comma-separated list; empty items make the whole list invalid.
std::optional<std::vector<std::string_view>> SplitList(std::string_view text) {
    std::vector<std::string_view> items;
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        if (item.empty()) return std::nullopt;
        items.push_back(item);
        if (comma == std::string_view::npos) return items;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace

std::optional<std::vector<std::string>> ParsePortList(std::string_view text) {
    const auto items = SplitList(text);
    if (!items) return std::nullopt;
    return std::vector<std::string>(items->begin(), items->end());
}

std::vector<Candidate> SearchOrder(const SearchRequest& request) {
    std::vector<Candidate> order;
    for (Step& step : LayOut(request)) order.push_back(std::move(step.candidate));
    return order;
}

std::optional<std::vector<int>> ParseNumberList(const std::string& text) {
    const auto items = SplitList(text);
    if (!items) return std::nullopt;
    std::vector<int> numbers;
    for (const std::string_view item : *items) {
        const std::size_t dash = item.find('-');
        const auto low = ParseWhole(item.substr(0, dash));
        const auto high = dash == std::string_view::npos ? low : ParseWhole(item.substr(dash + 1));
        if (!low || !high || *low < 1 || *high > 99 || *low > *high) return std::nullopt;
        for (int number = *low; number <= *high; ++number) {
            if (!Contains(numbers, number)) numbers.push_back(number);
        }
    }
    return numbers;
}

std::optional<std::vector<int>> ParseSpeedList(const std::string& text) {
    const auto items = SplitList(text);
    if (!items) return std::nullopt;
    std::vector<int> speeds;
    for (const std::string_view item : *items) {
        const auto speed = ParseWhole(item);
        if (!speed || !IsAcceptedSpeed(*speed)) return std::nullopt;
        if (!Contains(speeds, *speed)) speeds.push_back(*speed);
    }
    return speeds;
}

RegisterSearch::RegisterSearch(PortOpener opener, LinkPlatform& platform)
    : opener_(std::move(opener)), platform_(platform) {}

namespace {

// What a port's worker tells the view. The view belongs to the caller's thread (a window's widgets,
// the console's lines), so the workers queue what they have to say and the caller passes it on.
struct SearchEvent {
    enum class Kind { Trying, Found, PortFailed } kind = Kind::Trying;
    Candidate candidate;
    std::size_t done = 0;
    std::string reason;
};

// One port's share of a search: its candidates, in search order, and what it learnt on the way,
// kept from one phase to the next.
struct PortShare {
    std::vector<std::size_t> steps;  // indices into the search order
    std::unique_ptr<RegisterLink> link;
    int openedSpeed = 0;  // the speed the link has open, 0 while it has none
    bool opened = false;  // it has been opened once
    bool unopened = false;
    std::set<int> refusedSpeeds;
    std::optional<int> lineSpeed;  // the speed once a register answered on the port
    std::vector<std::size_t> found;
    std::size_t tried = 0;
};

class SearchWork {
public:
    SearchWork(const std::vector<Step>& steps, const SearchRequest& request, const PortOpener& opener,
               LinkPlatform& platform, const std::atomic<bool>& stop)
        : steps_(steps), request_(request), opener_(opener), platform_(platform), stop_(stop) {}

    // Searches the candidates of `phases` on every port at once, each port on its own thread with
    // its own link, while the caller's thread passes the workers' news to the view and lets it
    // process events (and so take a stop) every few milliseconds.
    void RunPhases(std::map<std::string, PortShare>& shares, bool otherPhase, SearchView& view) {
        std::vector<std::thread> workers;
        std::atomic<std::size_t> running = 0;
        for (auto& entry : shares) {
            PortShare& share = entry.second;
            std::vector<std::size_t> mine;
            for (const std::size_t index : share.steps) {
                if ((steps_[index].phase == Phase::Other) == otherPhase) mine.push_back(index);
            }
            if (mine.empty()) continue;
            ++running;
            workers.emplace_back([this, &share, &running, mine = std::move(mine)] {
                SearchPort(share, mine);
                std::lock_guard lock(mutex_);
                --running;
                wake_.notify_all();
            });
        }
        for (;;) {
            std::vector<SearchEvent> events;
            bool finished = false;
            bool asked = false;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return !events_.empty() || waiting_ > 0 || running == 0; });
                events.swap(events_);
                finished = running == 0;
                asked = waiting_ > 0;
            }
            for (const SearchEvent& event : events) Tell(event, view);
            if (finished) break;
            if (!asked) continue;
            // Every worker waiting at its checkpoint goes on after this one call.
            view.ProcessEvents();
            std::lock_guard lock(mutex_);
            ++round_;
            waiting_ = 0;
            wake_.notify_all();
        }
        for (std::thread& worker : workers) worker.join();
    }

    bool AnyFound() const { return anyFound_; }

private:
    void Tell(const SearchEvent& event, SearchView& view) {
        switch (event.kind) {
            case SearchEvent::Kind::Trying:
                // Once the first register is found, another port's candidate that was under way is
                // no news: it is not probed.
                if (request_.scope != SearchScope::First || !told_) {
                    view.Trying(event.candidate, event.done, steps_.size());
                }
                break;
            case SearchEvent::Kind::Found:
                told_ = true;
                view.Found(event.candidate);
                break;
            case SearchEvent::Kind::PortFailed: view.PortFailed(event.candidate.port, event.reason); break;
        }
    }

    // Before each identify call, as a search on one thread would: the view processes its events
    // (a window repaints and takes its Stop button) and the worker goes on only after it has, so a
    // stop ends every port's search before its next call.
    void Checkpoint() {
        std::unique_lock lock(mutex_);
        const std::uint64_t round = round_;
        ++waiting_;
        wake_.notify_all();
        wake_.wait(lock, [&] { return round_ != round; });
    }

    void Post(SearchEvent event) {
        std::lock_guard lock(mutex_);
        events_.push_back(std::move(event));
        wake_.notify_all();
    }

    // The single-port search: the port stays open from one candidate to the next as long as its
    // speed does not change, and is reopened for each new speed.
    void SearchPort(PortShare& share, const std::vector<std::size_t>& mine) {
        if (!share.link) share.link = std::make_unique<RegisterLink>(opener_, platform_);
        RegisterLink& link = *share.link;
        for (const std::size_t index : mine) {
            const Candidate& candidate = steps_[index].candidate;
            const std::size_t done = done_++;
            if (stop_ || share.unopened) break;
            if (share.refusedSpeeds.contains(candidate.speed)) continue;
            if (share.lineSpeed && *share.lineSpeed != candidate.speed) continue;
            if (request_.scope == SearchScope::First && anyFound_ && share.opened) break;

            Post({SearchEvent::Kind::Trying, candidate, done, {}});
            if (share.openedSpeed != candidate.speed) {
                if (share.openedSpeed != 0) link.CloseLink();
                share.openedSpeed = 0;
                if (link.OpenLink(candidate.port, candidate.speed) < 0) {
                    // A port that refused its settings may take another speed; one that did not
                    // open will not open at any. A file that is no terminal (a plain file, a pipe)
                    // takes no line settings at any speed: it is named once, as a port that does
                    // not open is.
                    if (link.LastOpenFailure() == OpenFailure::Settings && link.LastOpenError() != ENOTTY) {
                        share.refusedSpeeds.insert(candidate.speed);
                    } else {
                        share.unopened = true;
                    }
                    failures_.Add(PortFailure{candidate.port, link.LastOpenFailureFacts()});
                    Post({SearchEvent::Kind::PortFailed, candidate, done, link.DescribeOpenFailure()});
                    continue;
                }
                share.openedSpeed = candidate.speed;
                share.opened = true;
            }
            // A register found on another port ends a search for the first one; each port is
            // still opened once, so that one that cannot be is named all the same.
            if (request_.scope == SearchScope::First && anyFound_) break;

            ++share.tried;
            bool answered = false;
            for (int call = 0; call < kProbeCalls && !answered; ++call) {
                Checkpoint();
                if (stop_) break;
                answered = link.ProbePresence(candidate.number, 1, request_.answerWaitMs) == kDone;
            }
            if (stop_) break;
            if (!answered || link.CheckPresence(candidate.number) != kDone) continue;
            // With the first find ending the search, only one register may count as it, even when
            // two ports found one at the same moment.
            if (request_.scope == SearchScope::First && anyFound_.exchange(true)) break;
            anyFound_ = true;
            share.found.push_back(index);
            share.lineSpeed = candidate.speed;
            Post({SearchEvent::Kind::Found, candidate, done, {}});
            if (request_.scope == SearchScope::First) break;
        }
    }

    // The failures in the order the ports met them.
    class Failures {
    public:
        void Add(PortFailure failure) {
            std::lock_guard lock(mutex_);
            list_.push_back(std::move(failure));
        }
        std::vector<PortFailure> Take() {
            std::lock_guard lock(mutex_);
            return std::move(list_);
        }

    private:
        std::mutex mutex_;
        std::vector<PortFailure> list_;
    };

public:
    std::vector<PortFailure> TakeFailures() { return failures_.Take(); }

private:
    const std::vector<Step>& steps_;
    const SearchRequest& request_;
    const PortOpener& opener_;
    LinkPlatform& platform_;
    const std::atomic<bool>& stop_;
    std::atomic<std::size_t> done_ = 0;
    std::atomic<bool> anyFound_ = false;
    Failures failures_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<SearchEvent> events_;
    std::size_t waiting_ = 0;  // workers at their checkpoint
    bool told_ = false;        // the view has heard of a register found
    std::uint64_t round_ = 0;  // checkpoints passed
};

}  // namespace

SearchResult RegisterSearch::Run(const SearchRequest& request, SearchView& view) {
    stopRequested_ = false;
    const std::vector<Step> steps = LayOut(request);
    SearchResult result;
    result.total = steps.size();

    std::map<std::string, PortShare> shares;
    for (std::size_t index = 0; index < steps.size(); ++index)
        shares[steps[index].candidate.port].steps.push_back(index);

    // The remembered connection and the usual numbers on every port first; the other numbers only
    // after them, so that a Usual search can end where they begin.
    SearchWork work(steps, request, opener_, platform_, stopRequested_);
    work.RunPhases(shares, false, view);
    const bool otherNumbers = !stopRequested_ && !(request.scope == SearchScope::First && work.AnyFound()) &&
                              !(request.scope == SearchScope::Usual && work.AnyFound());
    if (otherNumbers) work.RunPhases(shares, true, view);

    // Found registers are given in search order, whichever port answered first, so that the same
    // registers are always listed the same way.
    std::vector<std::size_t> found;
    for (const auto& [port, share] : shares) {
        found.insert(found.end(), share.found.begin(), share.found.end());
        result.tried += share.tried;
    }
    for (auto& [port, share] : shares) {
        if (share.openedSpeed != 0) share.link->CloseLink();
    }
    std::sort(found.begin(), found.end());
    for (const std::size_t index : found) result.found.push_back(steps[index].candidate);
    result.failures = work.TakeFailures();
    result.stopped = stopRequested_;
    result.status = !result.found.empty() ? Status::SearchFound
                    : result.stopped      ? Status::SearchStopped
                                          : Status::SearchNoneFound;
    return result;
}

std::string CandidateLine(const Candidate& candidate) {
    return candidate.port + " " + std::to_string(candidate.speed) + " " + std::to_string(candidate.number);
}

}  // namespace orvanta::link
