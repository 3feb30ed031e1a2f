// The SD card's sales base from the bytes of its two files: the input up to its first NUL byte is
// "upload.art", the rest (if any) "sales.art".
//
// Checked on every run: the rows filled stay within the 10000 rows of the sales grid, a load that
// stops short says why, and no cell outside columns 1 to 16 is touched.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "orvanta/files.h"
#include "orvanta/sdcard.h"
#include "fuzz/require.h"

using namespace orvanta;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view upload = input.substr(0, split);
    const std::string_view sales = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

    files::Grid grid(sdcard::kSalesRows + 1, sdcard::kSalesColumns + 1);
    const auto load = sdcard::LoadSalesBase(upload, sales, grid);
    FUZZ_REQUIRE(load.goodsRows >= 0 && load.goodsRows <= sdcard::kSalesRows);
    FUZZ_REQUIRE(load.salesRows >= 0 && load.salesRows <= load.goodsRows);
    FUZZ_REQUIRE(load.failure.has_value() == (load.salesRows < sdcard::kSalesRows));
    for (int row = 0; row <= load.goodsRows + 1 && row <= sdcard::kSalesRows + 1; ++row) {
        FUZZ_REQUIRE(grid.Cell(row, 0).empty() && grid.Cell(row, sdcard::kSalesColumns + 1).empty());
    }
    return 0;
}
