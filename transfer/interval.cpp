#include "orvanta/transfer.h"

#include <charconv>
#include <string>

#include "catalog/texts_run.h"

namespace orvanta::transfer {

namespace {

constexpr tables::Page kGoodsPage = tables::Page::Goods;

// A refusal that names the three values as given and the rule they break.
IntervalCheck Refused(const IntervalTexts& texts, const std::string& rule) {
    return {std::nullopt, kBadIntervalText,
            catalog::Say(catalog::kIntervalRefused, {texts.start, texts.end, texts.first, rule})};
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
    const std::string range = std::to_string(limit);
    const auto numbers = ParseAll(texts);
    if (!numbers) return Refused(texts, catalog::Say(catalog::kIntervalNotNumbers, {range}));
    const auto [start, end, first] = *numbers;
    if (!Within(start, limit) || !Within(end, limit) || !Within(first, limit)) {
        return Refused(texts, catalog::Say(catalog::kIntervalOutOfRange, {range}));
    }
    // The last record, first + (end - start), must stay within the table.
    if (end - start > limit - first) {
        return Refused(texts, catalog::Say(catalog::kIntervalPastEnd,
                                           {std::to_string(static_cast<long long>(first) + end - start), range}));
    }
    // A start beyond the end would make an empty run that looks like a finished one; only a read
    // takes the one empty range that a start just past the end names, and reads nothing.
    const bool emptyByOne = inverted == Inverted::EmptyByOne && start == end + 1;
    if (end < start && !emptyByOne) return Refused(texts, catalog::Say(catalog::kIntervalInverted));
    return {CodingInterval{start, end, first}, {}};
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
