// The coding interval of the goods page ("Интервал кодирования": "Начало", "Конец" and "Номер
// первой записи в ЭККА:") and the rows and records a run goes over.
//
// The write and the read check the interval differently: the write bounds every number by 10000
// whatever the model, the read by the model's goods record count. Both refuse an interval whose
// start lies beyond its end, and both refuse every failure with the same message.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tables/models.h"
#include "tables/page_tables.h"

namespace orvanta::transfer {

// The texts of Edit2 ("Начало"), Edit3 ("Конец") and Edit4 ("Номер первой записи в ЭККА:").
struct IntervalTexts {
    std::string start;
    std::string end;
    std::string first;
};

// Rows start to end of the goods grid go to the records from `first` on.
struct CodingInterval {
    int start = 1;
    int end = 1;
    int first = 1;
};

struct IntervalCheck {
    std::optional<CodingInterval> interval;  // nothing when refused
    std::string_view message;                // the refusal, empty when the interval is good

    bool Ok() const { return interval.has_value(); }
};

// The bound of a write interval, the same for every model.
inline constexpr int kWriteIntervalLimit = 10000;

// A write interval: the three texts whole decimal numbers, each from 1 to 10000, the last record
// (first + end - start) within 10000, and the end not below the start.
IntervalCheck CheckWriteInterval(const IntervalTexts& texts);

// A read interval: the three texts whole decimal numbers, each from 1 to the model's goods record
// count L, L - first not less than end - start, and the end not below the start.
IntervalCheck CheckReadInterval(const IntervalTexts& texts, tables::DeviceModel model);

// The text as a whole decimal number: digits with an optional sign, nothing else, not even spaces.
std::optional<int> ParseWholeNumber(std::string_view text);

// The grid rows a run goes over and the record the first of them goes to; row r goes to record
// firstRecord + (r - firstRow). A clear has no rows of its own: its rows are its records.
struct RunRange {
    int firstRow = 1;
    int lastRow = 0;
    int firstRecord = 1;

    int RecordOf(int row) const { return firstRecord + (row - firstRow); }
    int Count() const { return lastRow - firstRow + 1; }
};

// The range of a transfer on a page: the page table's records, or on the goods page the interval
// when one is given. An interval on any other page is ignored.
RunRange PlanRange(const tables::PageTable& table, tables::Transfer transfer,
                   const std::optional<CodingInterval>& interval);

}  // namespace orvanta::transfer
