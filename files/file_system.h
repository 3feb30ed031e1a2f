// The files layer's system calls, one implementation per platform (posix_file_io.cpp,
// win_file_io.cpp); ReplaceFile() is the third. Private to the core.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

namespace orvanta::files {

// Reads a file block by block until `enough` (told the bytes so far, which it may shorten) says
// they suffice, or the file ends. A directory cannot be read. With `reserve`, a regular file's size
// is reserved at once. On failure `missing`, when given, tells whether the file does not exist, and
// `error`, when given, holds the system's reason (is_a_directory for a directory); on success it is
// cleared.
std::optional<std::string> ReadBlocks(const std::filesystem::path& path, bool reserve,
                                      const std::function<bool(std::string&)>& enough, bool* missing = nullptr,
                                      std::error_code* error = nullptr);

// The file a replacement of `path` puts its bytes in: the file a symbolic link points to (the link
// stays a link), else the path itself.
std::filesystem::path ReplacementTarget(const std::filesystem::path& path);

// Why this user may not create files in the directory (no rights, a read-only file system); empty
// when they may.
std::error_code DirectoryWriteError(const std::filesystem::path& directory);

// Whether the directory is where a file system is attached (a mount point, a drive's root): it
// belongs to another file system than the folder it is named in, and cannot be renamed or removed.
bool IsMountPoint(const std::filesystem::path& directory);

}  // namespace orvanta::files
