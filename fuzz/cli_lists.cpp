// The lists the command line takes: --pages (profile::ParsePageList), --speeds
// (link::ParseSpeedList), --numbers (link::ParseNumberList) and --ports (link::ParsePortList). The
// first byte chooses the list, the second the model for --pages; the rest is the text typed.
//
// Checked on every run: a list taken holds only what its option allows, each once (pages in restore
// order, speeds the link accepts, numbers 1 to 99, port names that are not empty and give back the
// text when joined with commas); a list refused says why.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "fuzz/require.h"
#include "orvanta/link.h"
#include "orvanta/profile.h"
#include "orvanta/search.h"

using namespace orvanta;

namespace {

template <typename T>
bool Distinct(const std::vector<T>& values) {
    return std::set<T>(values.begin(), values.end()).size() == values.size();
}

void Pages(const std::string& text, tables::DeviceModel model) {
    std::string error;
    const auto pages = profile::ParsePageList(text, model, error);
    if (!pages) {
        FUZZ_REQUIRE(!error.empty());
        return;
    }
    FUZZ_REQUIRE(!pages->empty());
    FUZZ_REQUIRE(Distinct(*pages));
    // The pages asked for in the order a restore writes them: a subsequence of the model's pages.
    const std::vector<tables::Page> all = profile::ProfilePages(model);
    auto from = all.begin();
    for (const tables::Page page : *pages) {
        from = std::find(from, all.end(), page);
        FUZZ_REQUIRE(from != all.end());
    }
}

void Speeds(const std::string& text) {
    const auto speeds = link::ParseSpeedList(text);
    if (!speeds) return;
    FUZZ_REQUIRE(!speeds->empty() && Distinct(*speeds));
    for (const int speed : *speeds) FUZZ_REQUIRE(link::IsAcceptedSpeed(speed));
}

void Numbers(const std::string& text) {
    const auto numbers = link::ParseNumberList(text);
    if (!numbers) return;
    FUZZ_REQUIRE(!numbers->empty() && Distinct(*numbers));
    for (const int number : *numbers) FUZZ_REQUIRE(number >= 1 && number <= 99);
}

void Ports(const std::string& text) {
    const auto ports = link::ParsePortList(text);
    if (!ports) return;
    std::string joined;
    for (const std::string& port : *ports) {
        FUZZ_REQUIRE(!port.empty() && port.find(',') == std::string::npos);
        joined += (joined.empty() ? "" : ",") + port;
    }
    FUZZ_REQUIRE(joined == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const auto model = static_cast<tables::DeviceModel>(data[1] % tables::kModelCount);
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    switch (data[0] % 4) {
        case 0: Pages(text, model); break;
        case 1: Speeds(text); break;
        case 2: Numbers(text); break;
        default: Ports(text); break;
    }
    return 0;
}
