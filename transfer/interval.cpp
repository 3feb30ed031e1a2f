#include "orvanta/transfer.h"

#include <charconv>
#include <string>

namespace orvanta::transfer {

namespace {

constexpr tables::Page kGoodsPage = tables::Page::Goods;

IntervalCheck Refused(const IntervalTexts& texts, IntervalRule rule, int limit, long long lastRecord = 0) {
    return {std::nullopt, IntervalRefusal{texts, rule, limit, lastRecord}};
}

struct Numbers {
    int start;
    int end;
    int first;
};

std::optional<Numbers> ParseAll(const IntervalTexts& texts) {
    const auto start = ParseWholeNumber(texts.start);
    const auto end = ParseWholeNumber(texts.end);
    const auto first = ParseWholeNumber(texts.first);
    if (!start || !end || !first) return std::nullopt;
    return Numbers{*start, *end, *first};
}

bool Within(int value, int limit) { return value >= 1 && value <= limit; }

// What an interval whose start lies beyond its end means.
enum class Inverted {
    Refused,     // every such interval is refused
    EmptyByOne,  // a start one beyond the end is an empty range; a larger inversion is refused
};

IntervalCheck Check(const IntervalTexts& texts, int limit, Inverted inverted) {
    const auto numbers = ParseAll(texts);
    if (!numbers) return Refused(texts, IntervalRule::NotNumbers, limit);
    const auto [start, end, first] = *numbers;
    if (!Within(start, limit) || !Within(end, limit) || !Within(first, limit)) {
        return Refused(texts, IntervalRule::OutOfRange, limit);
    }
    // The last record, first + (end - start), must stay within the table.
    if (end - start > limit - first) {
        return Refused(texts, IntervalRule::PastEnd, limit, static_cast<long long>(first) + end - start);
    }
    // A start beyond the end would make an empty run that looks like a finished one; only a read
    // takes the one empty range that a start just past the end names, and reads nothing.
    const bool emptyByOne = inverted == Inverted::EmptyByOne && start == end + 1;
    if (end < start && !emptyByOne) return Refused(texts, IntervalRule::Inverted, limit);
    return {CodingInterval{start, end, first}, std::nullopt};
}

}  // namespace

std::optional<int> ParseWholeNumber(std::string_view text) {
    // from_chars takes a "-" but no "+"; a "+" is passed over here, and only before a digit.
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    if (text.empty() || text.front() == '+' || (plus && text.front() == '-')) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

IntervalCheck CheckWriteInterval(const IntervalTexts& texts) {
    return Check(texts, kWriteIntervalLimit, Inverted::Refused);
}

IntervalCheck CheckReadInterval(const IntervalTexts& texts, tables::DeviceModel model) {
    return Check(texts, tables::GoodsRecordCount(model), Inverted::EmptyByOne);
}

RunRange PlanRange(const tables::PageTable& table, tables::Transfer transfer,
                   const std::optional<CodingInterval>& interval) {
    if (table.page == kGoodsPage && interval && transfer != tables::Transfer::Clear) {
        return {interval->start, interval->end, interval->first};
    }
    const tables::RecordRange records = table.Records(transfer);
    return {records.first, records.last, records.first};
}

}  // namespace orvanta::transfer
