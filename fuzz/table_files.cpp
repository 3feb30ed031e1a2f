// Table files as an engineer may hand them over: the first byte chooses the kind of file (the nine
// page kinds) and the model; the rest is the file's bytes, read into an in-memory grid or edits.
//
// Checked on every run: a read never fills more rows or edits than the kind has, and a file this
// program writes from what was read reads back whole (for every kind but goods), unless its text
// is also UTF-8 of Windows-1251 characters and so refused as a file saved in UTF-8.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "orvanta/files.h"
#include "orvanta/text.h"
#include "fuzz/require.h"

namespace {

using namespace orvanta;

constexpr int kRoundTripLines = 100;

// Windows-1251 text that is also UTF-8 of characters the code page has ("Рі" is the UTF-8 of "г")
// cannot be told from a file saved as UTF-8; only for such text may a written file be refused.
bool TakenForUtf8Fairly(const files::TableFileRead& read, std::string_view written) {
    return read.failure && read.failure->kind == Status::FileUtf8 && text::Utf8ToCp1251(written).ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto kinds = files::AllTableFileKinds();
    const std::size_t choice = data[0] % (kinds.size() * tables::kModelCount);
    const files::TableFileKind& kind = kinds[choice % kinds.size()];
    const auto model = static_cast<tables::DeviceModel>(choice / kinds.size());
    const std::string_view file(reinterpret_cast<const char*>(data + 1), size - 1);

    if (kind.IsGrid()) {
        const auto shape = files::GridShapeOf(kind, model);
        files::Grid grid(shape.lines + 1, shape.fields + 1);
        const auto read = files::ReadTableFile(kind, model, file, grid);
        FUZZ_REQUIRE(read.rows >= 0 && read.rows <= shape.lines);
        FUZZ_REQUIRE(read.failure.has_value() == (read.rows < shape.lines));

        // The goods files of up to 10000 lines are left out of the round trip: writing and reading
        // them whole costs a third of a second under the sanitizers, for no new path.
        if (shape.lines <= kRoundTripLines) {
            const std::string written = files::WriteTableFile(kind, model, grid);
            files::Grid again(shape.lines + 1, shape.fields + 1);
            const auto reread = files::ReadTableFile(kind, model, written, again);
            FUZZ_REQUIRE((!reread.failure && reread.rows == shape.lines) || TakenForUtf8Fairly(reread, written));
        }
    } else {
        files::EditTexts edits;
        const auto read = files::ReadTableFile(kind, model, file, edits);
        const auto layout = files::EditLayoutOf(kind, model);
        FUZZ_REQUIRE(read.edits >= 0 && static_cast<std::size_t>(read.edits) <= layout.reading.size());
        FUZZ_REQUIRE(edits.size() <= static_cast<std::size_t>(read.edits));

        const std::string written = files::WriteTableFile(kind, model, edits);
        files::EditTexts again;
        const auto reread = files::ReadTableFile(kind, model, written, again);
        FUZZ_REQUIRE(!reread.failure || TakenForUtf8Fairly(reread, written));
    }
    return 0;
}
