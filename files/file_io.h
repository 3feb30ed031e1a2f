// Reading a whole file, and replacing a file so that a failed save never destroys the old one.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "files/failure.h"

namespace orvanta::files {

// The bytes of a file, or nothing when it cannot be opened or read (a directory cannot be read).
// Which message that gives depends on the file: OpenFailure() for a table file.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// The first `limit` bytes of a file, all of it when it is shorter, or nothing when it cannot be
// opened or read: for a reader that never uses more, so that a huge file is not held whole.
std::optional<std::string> ReadFileStart(const std::filesystem::path& path, std::size_t limit);

// The bytes of a file up to the end of its `lines`-th line, all of it when it has fewer, or nothing
// when it cannot be opened or read: what a reader that takes no more than that many lines can use.
// Reading also stops once the line being read has grown past `longestLine` bytes (and a CR), so a
// reader that refuses such a line still finds it too long, and a file without line ends, or one
// that never ends, is never held whole: at most `lines` lines of `longestLine` bytes and one block.
std::optional<std::string> ReadFileLines(const std::filesystem::path& path, int lines, std::size_t longestLine);

// Makes `bytes` the contents of the file at `path`. They are written to a new file beside it, flushed
// to the disk and then renamed over it, so until the very end the old file, if any, is untouched,
// and after a failure it is still there as it was. A replaced file keeps its permission bits where
// the user may set them; a path that is a symbolic link replaces the file the link points to. A
// device or a pipe by that name, which renaming cannot replace, is written directly.
//
// Failures: CreateFailure() when the file cannot be created (no such directory, the name is a
// directory, the directory or an existing file refuses writing); WriteFailure() when writing,
// flushing or the final rename fails. After a failure no file of ours is left behind.
std::optional<FileFailure> ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace orvanta::files
