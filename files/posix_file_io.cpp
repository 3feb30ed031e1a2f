#include "orvanta/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <random>

#include "files/file_system.h"

namespace orvanta::files {

namespace {

// Closes a descriptor on every way out of a function.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes now and tells whether the close succeeded; a delayed write error can surface here.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A name for the new file, hidden and unlikely to meet another. It stays short whatever the
// target's name, so a target name near the length limit still leaves room for it.
std::string TemporaryName() {
    static std::atomic<unsigned> counter{0};
    static const unsigned seed = std::random_device{}();
    return ".orvanta-" + std::to_string(::getpid()) + "-" + std::to_string(seed) + "-" +
           std::to_string(counter.fetch_add(1)) + ".tmp";
}

// The failure with the reason errno holds, taken before anything else can change it.
FileFailure Failed(FileFailure (*failure)(), int error) {
    return WithSystemReason(failure(), std::error_code(error, std::generic_category()));
}

// A device or a pipe cannot be replaced by renaming; it is written as it stands.
std::optional<FileFailure> WriteInPlace(const std::filesystem::path& target, std::string_view bytes) {
    Descriptor file(::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (!file.Valid()) return Failed(CreateFailure, errno);
    bool written = WriteAll(file.Get(), bytes);
    int error = written ? 0 : errno;
    if (!file.Close() && written) {
        written = false;
        error = errno;
    }
    if (!written) return Failed(WriteFailure, error);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadBlocks(const std::filesystem::path& path, bool reserve,
                                      const std::function<bool(std::string&)>& enough, bool* missing,
                                      std::error_code* error) {
    if (missing != nullptr) *missing = false;
    if (error != nullptr) error->clear();
    // Keeps errno's reason for the caller, taken before anything else can change it.
    const auto failed = [error](int reason) -> std::optional<std::string> {
        if (error != nullptr) *error = std::error_code(reason, std::generic_category());
        return std::nullopt;
    };
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.Valid()) {
        const int reason = errno;
        if (missing != nullptr) *missing = reason == ENOENT;
        return failed(reason);
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) return failed(errno);
    if (S_ISDIR(info.st_mode)) return failed(EISDIR);
    std::string bytes;
    if (reserve && S_ISREG(info.st_mode)) bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    while (!enough(bytes)) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return failed(errno);
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

std::error_code DirectoryWriteError(const std::filesystem::path& directory) {
    if (::access(directory.c_str(), W_OK) == 0) return {};
    return {errno, std::generic_category()};
}

bool IsMountPoint(const std::filesystem::path& directory) {
    struct stat own {};
    struct stat above {};
    if (::stat(directory.c_str(), &own) != 0 || !S_ISDIR(own.st_mode)) return false;
    if (::stat((directory / "..").c_str(), &above) != 0) return false;
    // The root folder is its own parent; any other folder on another device than its parent has a
    // file system attached there.
    return own.st_dev != above.st_dev || own.st_ino == above.st_ino;
}

std::optional<FileFailure> ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path target = ReplacementTarget(path);
    if (target.filename().empty()) return Failed(CreateFailure, EISDIR);

    // An existing file must be one we could have opened for writing, or the save is refused as
    // creating it would have been; without O_TRUNC the probe leaves it as it is.
    std::optional<mode_t> keptMode;
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return Failed(CreateFailure, EISDIR);
        if (!S_ISREG(info.st_mode)) return WriteInPlace(target, bytes);
        Descriptor probe(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
        if (!probe.Valid()) return Failed(CreateFailure, errno);
        keptMode = info.st_mode & 07777;
    }

    const auto directory = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = directory / TemporaryName();
        // The process umask applies to a new file as it would to one created directly.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return Failed(CreateFailure, errno);
    Descriptor file(fd);

    // Keeping the old permission bits is best effort: only the owner may set them, and a save by
    // someone else who may write the file must not fail for it.
    if (keptMode) (void)::fchmod(file.Get(), *keptMode);
    bool written = WriteAll(file.Get(), bytes) && ::fsync(file.Get()) == 0;
    int error = written ? 0 : errno;
    if (!file.Close() && written) {
        written = false;
        error = errno;
    }
    if (written && ::rename(temporary.c_str(), target.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return Failed(WriteFailure, error);
    }
    // The rename is durable only once the directory is synced. A failure there loses nothing the
    // old file held, so it does not fail the save.
    Descriptor folder(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Valid()) (void)::fsync(folder.Get());
    return std::nullopt;
}

}  // namespace orvanta::files
