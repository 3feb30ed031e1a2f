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

SearchResult RegisterSearch::Run(const SearchRequest& request, SearchView& view) {
    stopRequested_ = false;
    const std::vector<Step> steps = LayOut(request);
    SearchResult result;
    result.total = steps.size();

    RegisterLink link(opener_, platform_);
    std::optional<std::pair<std::string, int>> opened;  // the port and speed the link has open
    std::set<std::string> unopenedPorts;
    std::set<std::pair<std::string, int>> refusedSpeeds;
    std::map<std::string, int> lineSpeeds;  // a port's speed once a register answered on it

    for (std::size_t done = 0; done < steps.size(); ++done) {
        const Step& step = steps[done];
        const Candidate& candidate = step.candidate;
        if (stopRequested_) break;
        if (request.scope == SearchScope::Usual && step.phase == Phase::Other && !result.found.empty()) break;
        if (unopenedPorts.contains(candidate.port) || refusedSpeeds.contains({candidate.port, candidate.speed})) {
            continue;
        }
        if (const auto line = lineSpeeds.find(candidate.port);
            line != lineSpeeds.end() && line->second != candidate.speed) {
            continue;
        }

        view.Trying(candidate, done, steps.size());
        if (opened != std::pair{candidate.port, candidate.speed}) {
            if (opened) link.CloseLink();
            opened.reset();
            if (link.OpenLink(candidate.port, candidate.speed) < 0) {
                // A port that refused its settings may take another speed; one that did not open
                // will not open at any.
                // A file that is no terminal (a plain file, a pipe) takes no line settings at any
                // speed: it is named once, as a port that does not open is.
                if (link.LastOpenFailure() == OpenFailure::Settings && link.LastOpenError() != ENOTTY) {
                    refusedSpeeds.insert({candidate.port, candidate.speed});
                } else {
                    unopenedPorts.insert(candidate.port);
                }
                result.failures.push_back({candidate.port, link.LastOpenFailureFacts()});
                view.PortFailed(candidate.port, link.DescribeOpenFailure());
                continue;
            }
            opened.emplace(candidate.port, candidate.speed);
        }

        ++result.tried;
        bool answered = false;
        for (int call = 0; call < kProbeCalls && !answered; ++call) {
            view.ProcessEvents();
            if (stopRequested_) break;
            answered = link.ProbePresence(candidate.number, 1) == kDone;
        }
        if (stopRequested_) break;
        if (!answered || link.CheckPresence(candidate.number) != kDone) continue;

        result.found.push_back(candidate);
        lineSpeeds.emplace(candidate.port, candidate.speed);
        view.Found(candidate);
        if (request.scope == SearchScope::First) break;
    }
    result.stopped = stopRequested_;
    result.status = !result.found.empty() ? Status::SearchFound
                    : result.stopped      ? Status::SearchStopped
                                          : Status::SearchNoneFound;
    if (opened) link.CloseLink();
    return result;
}

std::string CandidateLine(const Candidate& candidate) {
    return candidate.port + " " + std::to_string(candidate.speed) + " " + std::to_string(candidate.number);
}

}  // namespace orvanta::link
