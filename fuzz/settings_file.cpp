// The settings file "Orvanta.ini" as a user or another program may have left it: the input is the
// file's bytes. Every value the window reads at start-up is read from it, then one entry (chosen by
// the input's length) is written with the text of the input's first line as its value.
//
// Checked on every run: the entry written reads back as exactly that value, and every other entry
// the window reads keeps the value it had.
//
// The file lives in a directory of its own, on /dev/shm when there is one, so that the write's
// sync costs nothing.

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "orvanta/settings.h"
#include "fuzz/require.h"

namespace {

using namespace orvanta;
namespace keys = settings::settings_keys;

struct Entry {
    std::string_view section;
    std::string_view key;
};

constexpr std::array<Entry, 14> kEntries = {{
    {keys::kCommunication, keys::kSpeed},
    {keys::kCommunication, keys::kSerialPort},
    {keys::kCommunication, keys::kNumECR},
    {keys::kTypeECR, keys::kECR},
    {keys::kReports, keys::kArt},
    {keys::kReports, keys::kOtd},
    {keys::kReports, keys::kGrp},
    {keys::kReports, keys::kOperat},
    {keys::kReports, keys::kNalog},
    {keys::kReports, keys::kOpl},
    {keys::kReports, keys::kOperac},
    {keys::kReports, keys::kEKL},
    {keys::kReports, keys::kDirectory},
    {keys::kClear, keys::kOperatorPassword},
}};

// A fallback no file holds, so that a missing entry is told apart from any value.
constexpr std::string_view kMissing = "\x01missing\x01";

const std::string& FilePath() {
    // Held until the very end, after every static is gone, for the clean-up at exit to use.
    static const auto* const dir = new std::filesystem::path([] {
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        return base / ("orvanta-fuzz-settings-" + std::to_string(::getpid()));
    }());
    static const std::string path = [] {
        std::filesystem::create_directories(*dir);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(*dir, ignored);
        });
        return (*dir / std::string(settings::kSettingsFileName)).string();
    }();
    return path;
}

std::array<std::string, kEntries.size()> ReadAll(const settings::SettingsFile& file) {
    std::array<std::string, kEntries.size()> values;
    for (std::size_t i = 0; i < kEntries.size(); ++i)
        values[i] = file.Read(kEntries[i].section, kEntries[i].key, kMissing);
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    const std::string& path = FilePath();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        FUZZ_REQUIRE(out.good());
    }
    settings::SettingsFile file(path);

    // What the window reads at start-up, each with its limit.
    const auto connection = file.ReadConnection();
    FUZZ_REQUIRE(connection.speed.size() <= settings::kConnectionValueLimit &&
                 connection.port.size() <= settings::kConnectionValueLimit &&
                 connection.model.size() <= settings::kConnectionValueLimit &&
                 connection.number.size() <= settings::kConnectionValueLimit);
    const auto reports = file.ReadReports("/home/engineer");
    FUZZ_REQUIRE(reports.directory.size() <= settings::kReportValueLimit &&
                 reports.art.size() <= settings::kReportValueLimit);
    const auto password = file.OperatorPassword();
    if (password) FUZZ_REQUIRE(settings::IsValidOperatorPassword(*password));

    // One write, then every entry again.
    const auto before = ReadAll(file);
    const std::size_t chosen = size % kEntries.size();
    const std::string value(content.substr(0, std::min<std::size_t>(content.find_first_of("\r\n"), 64)));
    FUZZ_REQUIRE(file.Write(kEntries[chosen].section, kEntries[chosen].key, value));
    const auto after = ReadAll(file);
    for (std::size_t i = 0; i < kEntries.size(); ++i) FUZZ_REQUIRE(after[i] == (i == chosen ? value : before[i]));
    return 0;
}
