// Opening a file for the C library's buffered writes, by a path as the user gave it (UTF-8), with
// the system's own calls: the wire trace and the report exports write through it. Private to the
// core.
#pragma once

#include <cstdio>
#include <string>

namespace orvanta::link {

// Creates or truncates the file for binary writing, not inherited by programs this one starts;
// null when it cannot be opened.
std::FILE* OpenFileForWriting(const std::string& path);

}  // namespace orvanta::link
