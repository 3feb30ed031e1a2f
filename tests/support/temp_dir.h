// A fresh folder under the system's temporary folder for one test, removed with everything in it
// when the test is over.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace orvanta::testing {

// Makes a new folder named `prefix` and a unique suffix under `parent`, and gives its path.
inline std::filesystem::path MakeTempFolder(const std::filesystem::path& parent, const std::string& prefix) {
#if defined(_WIN32)
    // No mkdtemp: a random name is tried until creating it finds no folder there.
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto path = parent / (prefix + "-" + std::to_string(random()));
        std::error_code error;
        if (std::filesystem::create_directory(path, error)) return path;
    }
    throw std::runtime_error("cannot make a folder under " + parent.string());
#else
    std::string pattern = (parent / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder " + pattern);
    return pattern;
#endif
}

class TempDir {
public:
    explicit TempDir(const std::string& prefix)
        : path_(MakeTempFolder(std::filesystem::temp_directory_path(), prefix)) {}
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    // Writes a file of these bytes into the folder and gives its path.
    std::string File(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
        return (path_ / name).string();
    }

private:
    std::filesystem::path path_;
};

}  // namespace orvanta::testing
