// BMP files as the logo page and `orvanta-cli logo-write` take them: the input is the file's bytes,
// read through QtGui (no application object is needed for the built-in BMP reader) and, when it is
// a picture, turned into the register records of both layouts.
//
// Checked on every run: every record text holds the 24 fields of a logo record, a picture one row
// a record gives as many records as it has rows, and a black-and-white picture written as a BMP
// reads back as the same picture.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "logo/logo_records.h"
#include "orvanta/logo.h"
#include "logo/qt/picture_image.h"
#include "fuzz/require.h"

namespace {

using namespace orvanta;

bool IsRecordText(const std::string& text) {
    std::size_t separators = 0;
    for (const char c : text) separators += c == ';' ? 1 : 0;
    return separators == static_cast<std::size_t>(logo::kLogoRecordBytes) && !text.empty() && text.back() == ';';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto picture = logo::ReadBmp(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!picture) return 0;
    FUZZ_REQUIRE(!picture->Empty());

    const auto rows = logo::EncodeLogo(*picture, tables::DeviceModel::Neon);
    FUZZ_REQUIRE(rows.size() == static_cast<std::size_t>(picture->Height()));
    for (const auto& text : rows) FUZZ_REQUIRE(IsRecordText(text));
    const auto stream = logo::EncodeLogo(*picture, tables::DeviceModel::NeonW);
    for (const auto& text : stream) FUZZ_REQUIRE(IsRecordText(text));

    if (logo::IsBlackAndWhite(*picture)) {
        const auto again = logo::ReadBmp(logo::WriteBmp(*picture));
        FUZZ_REQUIRE(again && *again == *picture);
    }
    return 0;
}
