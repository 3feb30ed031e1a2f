// Reading a BMP file into a logo picture, for logo-write.
//
// The command line reads BMP files of any size and colour depth with QtGui's image reader. A build
// without Qt (ORVANTA_WINDOW=OFF, the sanitizer build) has no reader, and says so; writing a BMP
// needs no library (logo/monochrome_bmp.h) and works in every build.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "orvanta/logo.h"

namespace orvanta::cli {

// Whether this build can read BMP files.
bool CanReadBmp();

// The picture held by the bytes of a BMP file; nothing, with a message in `error`, when they are
// not a readable BMP, the picture is too large for a logo, or this build cannot read one.
std::optional<logo::Picture> ReadBmpPicture(std::string_view bytes, std::string& error);

// How many bytes of a BMP file ReadBmpPicture can use at most; the rest need not be read.
std::size_t LargestBmpFile();

}  // namespace orvanta::cli
