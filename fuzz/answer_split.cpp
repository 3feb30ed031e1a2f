// Register answers taken apart for a grid row or a parameter page. The first byte chooses the page
// (0 to 23), the second the model; the rest is the answer text.
//
// Checked on every run: a grid answer gives no more cells than the page has answer columns, and a
// parameter answer names the page's read edits in order, never more of them than the page has.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tables/answer_split.h"
#include "orvanta/tables.h"
#include "fuzz/require.h"

using namespace orvanta;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const tables::Page page = tables::Pages()[data[0] % tables::kPageCount].page;
    const auto model = static_cast<tables::DeviceModel>(data[1] % tables::kModelCount);
    const std::string_view answer(reinterpret_cast<const char*>(data + 2), size - 2);

    const auto fields = tables::SplitAnswerFields(answer);
    std::size_t separators = 0;
    for (const char c : answer) separators += c == ';' ? 1 : 0;
    FUZZ_REQUIRE(fields.size() + 2 <= separators || fields.empty());

    const tables::PageTable* table = tables::FindPageTable(page, model);
    if (table == nullptr) return 0;
    if (table->kind == tables::PageKind::Grid) {
        const auto row = tables::SplitGridAnswer(*table, answer);
        FUZZ_REQUIRE(row.cells.size() <= static_cast<std::size_t>(table->answerColumns));
    } else if (table->kind == tables::PageKind::Parameters) {
        const auto values = tables::SplitParameterAnswer(*table, answer);
        FUZZ_REQUIRE(values.size() <= table->readFields.size());
        for (std::size_t i = 0; i < values.size(); ++i) FUZZ_REQUIRE(values[i].edit == table->readFields[i]);
    }
    return 0;
}
