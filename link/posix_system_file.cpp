/*
 * Opens a file for writing through C stdio.
 */
#include "link/system_file.h"

namespace orvanta::link {

// The "e" sets close-on-exec, so an exec'd program doesn't inherit the descriptor.
std::FILE* OpenFileForWriting(const std::string& path) { return std::fopen(path.c_str(), "we"); }

}  // namespace orvanta::link
