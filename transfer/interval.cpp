#include "orvanta/transfer.h"

#include <charconv>

namespace orvanta::transfer {

namespace {

constexpr int kGoodsPage = 0;

IntervalCheck Refused() { return {std::nullopt, kBadIntervalText}; }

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

IntervalCheck Check(const IntervalTexts& texts, int limit) {
    const auto numbers = ParseAll(texts);
    if (!numbers) return Refused();
    const auto [start, end, first] = *numbers;
    if (!Within(start, limit) || !Within(end, limit) || !Within(first, limit)) return Refused();
    // The last record, first + (end - start), must stay within the table.
    if (end - start > limit - first) return Refused();
    // A start beyond the end would make an empty run that looks like a finished one.
    if (end < start) return Refused();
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

IntervalCheck CheckWriteInterval(const IntervalTexts& texts) { return Check(texts, kWriteIntervalLimit); }

IntervalCheck CheckReadInterval(const IntervalTexts& texts, tables::DeviceModel model) {
    return Check(texts, tables::GoodsRecordCount(model));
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
