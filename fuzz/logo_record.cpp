// Logo records as a register answers them: the input is the answer text.
//
// Checked on every run: at most 24 values come out, a row drawn from them stays inside the
// picture, and the values written back as a record text and answered again decode to themselves
// (padded with zeros to 24, as the empty fields of a short record read).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "logo/logo_records.h"
#include "orvanta/logo.h"
#include "fuzz/require.h"

using namespace orvanta;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    const std::vector<std::uint8_t> values = logo::DecodeLogoRecord(answer);
    FUZZ_REQUIRE(values.size() <= static_cast<std::size_t>(logo::kLogoRecordBytes));

    logo::Picture picture = logo::NewLogoPicture();
    logo::DrawLogoRow(picture, static_cast<int>(size % (logo::kLogoReadRows + 2)) - 1, values);
    FUZZ_REQUIRE(picture.Width() == logo::kLogoRowPixels && picture.Height() == logo::kLogoReadRows);

    std::vector<std::uint8_t> padded = values;
    padded.resize(logo::kLogoRecordBytes, 0);
    FUZZ_REQUIRE(logo::DecodeLogoRecord("24;1;" + logo::LogoRecordText(values)) == padded);
    return 0;
}
