// A BMP file of one bit per pixel, black and white, written without any imaging library.
//
// A picture made by a logo read holds only black and white pixels, and this is the smallest file
// that keeps them exact. The command line saves a read logo with it, and it needs no window
// toolkit; the window may save the same bytes or its own image, which keeps the colours of a
// picture that was loaded rather than read.
#pragma once

#include <string>

#include "logo/picture.h"

namespace orvanta::logo {

// The bytes of a BMP file of the picture: a 14-byte file header, a 40-byte information header,
// a palette of two colours (index 0 black, index 1 white), then the rows from the bottom up, one
// bit a pixel with the leftmost pixel in the highest bit, each row padded to a multiple of four
// bytes. A dot is saved black and every other pixel white, so black and white pixels keep their
// colours exactly. An empty picture gives no bytes (a BMP cannot have a side of 0), and so does
// one whose file would pass the 4 GiB that the header can state.
std::string EncodeMonochromeBmp(const Picture& picture);

}  // namespace orvanta::logo
