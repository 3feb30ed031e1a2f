// Reading files whole, or as far as their start or their first lines, over the platform's block
// reads.
#include "orvanta/files.h"

#include "files/file_system.h"

namespace orvanta::files {

std::filesystem::path PathFromUtf8(std::string_view text) {
    // A char8_t source is taken as UTF-8 on every system; the bytes are copied as they are on Linux.
    // Text that is not UTF-8 at all keeps the system's own reading of a narrow name.
    try {
        return std::filesystem::path(std::u8string_view(reinterpret_cast<const char8_t*>(text.data()), text.size()));
    } catch (const std::exception&) {
        return std::filesystem::path(std::string(text));
    }
}

std::string PathToUtf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::error_code* error) {
    return ReadBlocks(
        path, true, [](const std::string&) { return false; }, nullptr, error);
}

std::optional<std::string> ReadFileStart(const std::filesystem::path& path, std::size_t limit, std::error_code* error) {
    auto bytes = ReadBlocks(
        path, false, [limit](const std::string& read) { return read.size() >= limit; }, nullptr, error);
    if (bytes && bytes->size() > limit) bytes->resize(limit);
    return bytes;
}

std::optional<std::string> ReadFileLines(const std::filesystem::path& path, int lines, std::size_t longestLine,
                                         std::error_code* error) {
    int found = 0;
    std::size_t lineStart = 0;  // where the line being read begins
    std::size_t scanned = 0;    // bytes already looked at for line ends
    return ReadBlocks(
        path, false,
        [&](std::string& bytes) {
            if (found >= lines) return true;
            for (auto end = bytes.find('\n', scanned); end != std::string::npos; end = bytes.find('\n', end + 1)) {
                lineStart = end + 1;
                if (++found == lines) {
                    bytes.resize(lineStart);
                    return true;
                }
            }
            scanned = bytes.size();
            return bytes.size() - lineStart > longestLine + 1;
        },
        nullptr, error);
}

std::optional<FileFailure> CheckFileCreation(const std::filesystem::path& path) {
    const auto refused = [](std::errc reason) {
        return WithSystemReason(CreateFailure(), std::make_error_code(reason));
    };
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return refused(std::errc::is_a_directory);
    std::filesystem::path directory = path.parent_path();
    if (directory.empty()) directory = ".";
    const std::filesystem::file_status folder = std::filesystem::status(directory, error);
    if (!std::filesystem::exists(folder)) return refused(std::errc::no_such_file_or_directory);
    if (!std::filesystem::is_directory(folder)) return refused(std::errc::not_a_directory);
    if (const std::error_code denied = DirectoryWriteError(directory)) return WithSystemReason(CreateFailure(), denied);
    return std::nullopt;
}

std::filesystem::path ReplacementTarget(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_symlink(path, error)) {
        auto resolved = std::filesystem::weakly_canonical(path, error);
        if (!error) return resolved;
    }
    return path;
}

}  // namespace orvanta::files
