// The manifest of a profile folder (profile.ini), as a restore or a comparison reads it from a folder
// that may have been copied, edited by hand or cut short.
//
// Checked on every run: a manifest read back names its files by plain names inside the folder (never
// a path out of it), its model is one of the models, and writing it and reading it again gives the
// same manifest.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/require.h"
#include "orvanta/profile.h"

using namespace orvanta;

namespace {

bool SameFiles(const profile::Manifest& a, const profile::Manifest& b) {
    if (a.files.size() != b.files.size()) return false;
    for (std::size_t i = 0; i < a.files.size(); ++i) {
        const profile::ManifestFile& x = a.files[i];
        const profile::ManifestFile& y = b.files[i];
        if (x.page != y.page || x.name != y.name || x.records != y.records || x.sha256 != y.sha256) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto manifest = profile::ReadManifest(bytes);
    if (!manifest) return 0;

    const int model = static_cast<int>(manifest->model);
    FUZZ_REQUIRE(model >= 0 && model < tables::kModelCount);
    FUZZ_REQUIRE(manifest->files.size() <= static_cast<std::size_t>(tables::kPageCount));
    for (const profile::ManifestFile& file : manifest->files) {
        FUZZ_REQUIRE(!file.name.empty());
        FUZZ_REQUIRE(file.name.find('/') == std::string::npos && file.name.find('\\') == std::string::npos);
        FUZZ_REQUIRE(file.name != "." && file.name != "..");
    }

    const auto again = profile::ReadManifest(profile::WriteManifest(*manifest));
    FUZZ_REQUIRE(again.has_value());
    FUZZ_REQUIRE(again->model == manifest->model && again->registerNumber == manifest->registerNumber);
    FUZZ_REQUIRE(again->created == manifest->created && again->version == manifest->version);
    FUZZ_REQUIRE(SameFiles(*again, *manifest));
    return 0;
}
