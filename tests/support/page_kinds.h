// Pages in the tests: the kind of a page whatever the model, for tests that walk every page; a
// page from the number a table of cases gives it; and a page printed by its number in a failure.
#pragma once

#include <ostream>
#include <stdexcept>
#include <string>

#include "orvanta/tables.h"

namespace orvanta::tables {

// A page in a failure message: its number, as the window and the command line show it.
inline std::ostream& operator<<(std::ostream& out, Page page) { return out << PageIndex(page); }

}  // namespace orvanta::tables

namespace orvanta::tables::testing {

// The page numbered `index` in a table of cases; a number that is no page is a fault of the test.
inline Page PageNumbered(int index) {
    const std::optional<Page> page = PageAt(index);
    if (!page) throw std::out_of_range("no page is numbered " + std::to_string(index));
    return *page;
}

// None for a page without a table.
inline PageKind KindOfPage(Page page) {
    const PageTable* table = FindPageTable(page, DeviceModel::MP550T);
    return table ? table->kind : PageKind::None;
}

// None for a page without a table and an index outside 0..23.
inline PageKind KindOfPage(int index) {
    const std::optional<Page> page = PageAt(index);
    const PageTable* table = page ? FindPageTable(*page, DeviceModel::MP550T) : nullptr;
    return table ? table->kind : PageKind::None;
}

}  // namespace orvanta::tables::testing
