// The files layer on Windows: block reads and atomic replacement with the Win32 file calls, every
// path handed to the system in UTF-16 as std::filesystem holds it there.
//
// A replacement writes a new file beside the target, flushes it to the disk and then puts it in
// the target's place: with ReplaceFileW over an existing file, which keeps the old file's
// attributes and security as a POSIX rename keeps nothing but the mode bits we copy; with
// MoveFileExW(MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) over no file, or where
// ReplaceFileW is refused. The bytes are written as given: no line end is translated.
#include <wchar.h>
#include <windows.h>
// <windows.h> names its own ReplaceFileW call ReplaceFile through a macro, which would rename the
// library's files::ReplaceFile in the declarations below.
#undef ReplaceFile

#include <algorithm>
#include <atomic>
#include <random>

#include "files/file_system.h"
#include "orvanta/files.h"

namespace orvanta::files {

namespace {

// Closes a handle on every way out of a function.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (Valid()) CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE Get() const { return handle_; }
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    // Closes now and tells whether the close succeeded.
    bool Close() {
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return CloseHandle(handle) != 0;
    }

private:
    HANDLE handle_;
};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// A name for the new file, unlikely to meet another. It stays short whatever the target's name, so
// a target name near the length limit still leaves room for it.
std::wstring TemporaryName() {
    static std::atomic<unsigned> counter{0};
    static const unsigned seed = std::random_device{}();
    return L".orvanta-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(seed) + L"-" +
           std::to_wstring(counter.fetch_add(1)) + L".tmp";
}

// The failure with the reason the system gives, taken before anything else can change it.
FileFailure Failed(FileFailure (*failure)(), DWORD error) {
    return WithSystemReason(failure(), std::error_code(static_cast<int>(error), std::system_category()));
}

// Why a file could not be created in `directory`. Windows says only that the path was not found
// when a file stands where a folder of the path should be; that is told as what it is, as POSIX
// systems tell it.
std::error_code CreateReason(const std::filesystem::path& directory, DWORD error) {
    if (error == ERROR_PATH_NOT_FOUND) {
        for (std::filesystem::path folder = directory; !folder.empty(); folder = folder.parent_path()) {
            const DWORD attributes = GetFileAttributesW(folder.c_str());
            if (attributes != INVALID_FILE_ATTRIBUTES) {
                if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
                    return std::make_error_code(std::errc::not_a_directory);
                break;
            }
            if (folder == folder.parent_path()) break;
        }
    }
    return std::error_code(static_cast<int>(error), std::system_category());
}

// A device or a pipe cannot be replaced by renaming; it is written as it stands.
std::optional<FileFailure> WriteInPlace(HANDLE file, std::string_view bytes) {
    return WriteAll(file, bytes) ? std::nullopt : std::optional<FileFailure>(Failed(WriteFailure, GetLastError()));
}

}  // namespace

std::optional<std::string> ReadBlocks(const std::filesystem::path& path, bool reserve,
                                      const std::function<bool(std::string&)>& enough, bool* missing,
                                      std::error_code* error) {
    if (missing != nullptr) *missing = false;
    if (error != nullptr) error->clear();
    // Keeps the system's reason for the caller, taken before anything else can change it.
    const auto failed = [error](DWORD reason) -> std::optional<std::string> {
        if (error != nullptr) *error = std::error_code(static_cast<int>(reason), std::system_category());
        return std::nullopt;
    };
    // Without FILE_FLAG_BACKUP_SEMANTICS a directory does not open, so it cannot be read.
    Handle file(
        CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) {
        const DWORD reason = GetLastError();
        if (missing != nullptr) *missing = reason == ERROR_FILE_NOT_FOUND || reason == ERROR_PATH_NOT_FOUND;
        // A directory refuses the open as access denied; it is told as what it is.
        const DWORD attributes = GetFileAttributesW(path.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            if (error != nullptr) *error = std::make_error_code(std::errc::is_a_directory);
            return std::nullopt;
        }
        return failed(reason);
    }
    std::string bytes;
    LARGE_INTEGER size{};
    if (reserve && GetFileType(file.Get()) == FILE_TYPE_DISK && GetFileSizeEx(file.Get(), &size)) {
        bytes.reserve(static_cast<std::size_t>(size.QuadPart));
    }
    char buffer[65536];
    while (!enough(bytes)) {
        DWORD got = 0;
        if (!ReadFile(file.Get(), buffer, sizeof buffer, &got, nullptr)) {
            // A pipe whose writer has finished ends this way.
            const DWORD reason = GetLastError();
            if (reason == ERROR_BROKEN_PIPE) break;
            return failed(reason);
        }
        if (got == 0) break;
        bytes.append(buffer, got);
    }
    return bytes;
}

std::error_code DirectoryWriteError(const std::filesystem::path& directory) {
    // Windows has no call that answers this for the user's rights as a whole; a file is created
    // and removed again.
    DWORD error = ERROR_FILE_EXISTS;
    for (int attempt = 0; attempt < 4 && error == ERROR_FILE_EXISTS; ++attempt) {
        const std::filesystem::path probe = directory / TemporaryName();
        const HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            return {};
        }
        error = GetLastError();
    }
    return {static_cast<int>(error), std::system_category()};
}

bool IsMountPoint(const std::filesystem::path& directory) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(directory, error);
    if (error) return false;
    // The volume path of a drive's root or of a folder a volume is mounted in is that folder itself.
    wchar_t volume[MAX_PATH + 1] = {};
    if (!GetVolumePathNameW(full.c_str(), volume, MAX_PATH)) return false;
    std::wstring own = full.native();
    while (!own.empty() && (own.back() == L'\\' || own.back() == L'/')) own.pop_back();
    std::wstring mount = volume;
    while (!mount.empty() && (mount.back() == L'\\' || mount.back() == L'/')) mount.pop_back();
    return !own.empty() && _wcsicmp(own.c_str(), mount.c_str()) == 0;
}

std::optional<FileFailure> ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path target = ReplacementTarget(path);
    if (target.filename().empty()) return Failed(CreateFailure, ERROR_DIRECTORY);

    // An existing file must be one we could have opened for writing, or the save is refused as
    // creating it would have been.
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists) {
        // A read-only file is refused whoever asks, as Windows refuses to open it for writing.
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) return Failed(CreateFailure, ERROR_DIRECTORY);
        if (attributes & FILE_ATTRIBUTE_READONLY) return Failed(CreateFailure, ERROR_ACCESS_DENIED);
        Handle probe(CreateFileW(target.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!probe.Valid()) return Failed(CreateFailure, GetLastError());
        if (GetFileType(probe.Get()) != FILE_TYPE_DISK) return WriteInPlace(probe.Get(), bytes);
    }

    const auto directory = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::filesystem::path temporary;
    HANDLE created = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 16 && created == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = directory / TemporaryName();
        created = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (created == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
    }
    if (created == INVALID_HANDLE_VALUE)
        return WithSystemReason(CreateFailure(), CreateReason(directory, GetLastError()));
    Handle file(created);

    bool written = WriteAll(file.Get(), bytes) && FlushFileBuffers(file.Get());
    DWORD error = written ? 0 : GetLastError();
    if (!file.Close() && written) {
        written = false;
        error = GetLastError();
    }
    bool replaced = false;
    if (written) {
        replaced = exists && ::ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                                            nullptr, nullptr);
        if (!replaced) {
            replaced =
                MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
        }
    }
    if (!replaced) {
        if (written) error = GetLastError();
        DeleteFileW(temporary.c_str());
        return Failed(WriteFailure, error);
    }
    return std::nullopt;
}

}  // namespace orvanta::files
