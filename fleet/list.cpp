// The register list and the file names made from its registers.
#include <charconv>
#include <map>
#include <utility>

#include "catalog/texts.h"
#include "orvanta/catalog.h"
#include "orvanta/fleet.h"
#include "orvanta/search.h"

namespace orvanta::fleet {

namespace {

// Turns the text of a register list into targets, and a target into the name its files carry.
// ReadFleetList takes one line at a time: comment off, fields split, then port, speed, number and
// an optional model checked in that order. The first bad line refuses the whole list, so a caller
// gets either all targets or a refusal with none.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The fields of a line, split at runs of spaces and tabs.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && IsBlank(line[at])) ++at;
        const std::size_t start = at;
        while (at < line.size() && !IsBlank(line[at])) ++at;
        if (at > start) fields.push_back(line.substr(start, at - start));
    }
    return fields;
}

// The whole text must be a number that fits an int: "12x", "+5" and an empty text give nothing.
// "-5" passes, so callers check the range.
std::optional<int> SmallNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string AcceptedSpeedsText() {
    std::string text;
    for (const int speed : link::AcceptedSpeeds()) text += (text.empty() ? "" : ", ") + std::to_string(speed);
    return text;
}

// Starts from a new list, so targets read from earlier lines are dropped.
FleetList Refuse(int line, const std::string& why) {
    FleetList list;
    list.refusal = ListRefusal{line, catalog::Say(catalog::kFleetListLine, {std::to_string(line), why})};
    return list;
}

}  // namespace

FleetList ReadFleetList(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    FleetList list;
    // The line each register (its port and number) was first named on.
    std::map<std::pair<std::string, int>, int> named;
    int lineNumber = 0;
    // An empty text still makes one pass and ends as an empty list; a line end at the very end
    // adds no further line.
    while (!text.empty() || lineNumber == 0) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        // A "#" starts a comment even inside a field: "COM3 9600 5#till" gives number 5.
        if (const std::size_t comment = line.find('#'); comment != std::string_view::npos) {
            line = line.substr(0, comment);
        }
        const std::vector<std::string_view> fields = Fields(line);
        if (fields.empty()) continue;
        if (fields.size() < 3) {
            std::string shown;
            for (const std::string_view field : fields) shown += (shown.empty() ? "" : " ") + std::string(field);
            return Refuse(lineNumber, catalog::Say(catalog::kFleetListFields, {shown}));
        }
        Target target;
        target.port = std::string(fields[0]);
        const auto speed = SmallNumber(fields[1]);
        // Must be a plain number before it is read as a speed list, and that list must hold
        // exactly one speed.
        const auto speeds = speed ? link::ParseSpeedList(std::string(fields[1])) : std::nullopt;
        if (!speeds || speeds->size() != 1) {
            return Refuse(lineNumber, catalog::Say(catalog::kFleetListSpeed, {fields[1], AcceptedSpeedsText()}));
        }
        target.speed = speeds->front();
        const auto number = SmallNumber(fields[2]);
        if (!number || *number < 1 || *number > 99) {
            return Refuse(lineNumber, catalog::Say(catalog::kFleetListNumber, {fields[2]}));
        }
        target.number = *number;
        for (std::size_t i = 3; i < fields.size(); ++i) {
            target.model += (target.model.empty() ? "" : " ") + std::string(fields[i]);
        }
        const auto [first, isNew] = named.emplace(std::pair(target.port, target.number), lineNumber);
        if (!isNew) {
            return Refuse(lineNumber,
                          catalog::Say(catalog::kFleetListTwice,
                                       {std::to_string(target.number), target.port, std::to_string(first->second)}));
        }
        list.targets.push_back(std::move(target));
    }
    if (list.targets.empty()) list.refusal = ListRefusal{0, catalog::Say(catalog::kFleetListEmpty)};
    return list;
}

std::string TargetFileName(const Target& target) {
    std::string_view port = target.port;
    if (port.starts_with("/dev/")) port.remove_prefix(5);
    std::string name;
    for (std::size_t i = 0; i < port.size(); ++i) {
        // "tcp://host" reads "tcp_host": the scheme's separator is one mark, not three.
        if (port.substr(i).starts_with("://")) {
            name += '_';
            // Two here and one from the loop pass all three characters.
            i += 2;
            continue;
        }
        // Unsigned, or bytes from 0x80 up could be negative and count as control characters.
        const auto c = static_cast<unsigned char>(port[i]);
        const bool refused =
            c < 0x20 || c == 0x7F || std::string_view("<>:\"/\\|?* ").find(port[i]) != std::string_view::npos;
        name += refused ? '_' : port[i];
    }
    // A name of dots alone would be the folder itself or its parent.
    if (name.find_first_not_of('.') == std::string::npos) name = std::string(name.size(), '_');
    return name + "-" + std::to_string(target.number);
}

}  // namespace orvanta::fleet
