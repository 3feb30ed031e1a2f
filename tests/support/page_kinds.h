// The kind of a page whatever the model, for tests that walk every page.
#pragma once

#include "orvanta/tables.h"

namespace orvanta::tables::testing {

// None for a page without a table and an index outside 0..23.
inline PageKind KindOfPage(int page) {
    const PageTable* table = FindPageTable(page, DeviceModel::MP550T);
    return table ? table->kind : PageKind::None;
}

}  // namespace orvanta::tables::testing
