// The logo picture and Qt's images: BMP files of any size and colour depth read into a picture,
// a picture turned into an image for the screen, and a picture saved as a BMP file.
//
// The window and the command line read BMP files through this one passage, so that a file gives
// the same pixels, and so the same register records, whichever of them loaded it. It needs QtGui
// and no widgets; a build without Qt leaves it out.
#pragma once

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "orvanta/logo.h"

namespace orvanta::logo {

// The most pixels a picture read from a BMP file may have: 2048 x 2048, or any other shape of as
// many. The register keeps 200 rows of 192 dots (Neon-W a stream of 999 records of 24 bytes), so a
// logo is a tiny fraction of this; a larger picture is a photograph picked by mistake or a header
// that lies, and a run-length file of a few bytes could otherwise claim gigabytes of pixels.
inline constexpr std::int64_t kLargestLogoPixels = std::int64_t{2048} * 2048;

// The most bytes a BMP file of the largest picture can take: four bytes a pixel at most, and room
// for its headers and palette. Nothing after them is ever needed.
inline constexpr std::size_t kLargestBmpFile =
    static_cast<std::size_t>(kLargestLogoPixels) * 4 + (std::size_t{1} << 20);

// The red, green and blue of every pixel of an image of any format. Indexed images give the
// colours of their palette; alpha is dropped, so a pixel keeps its colour however transparent it is.
Picture PictureFromImage(const QImage& image);

// An image of the picture in 32-bit RGB, for the picture box and for saving. An empty picture
// gives a null image.
QImage ImageFromPicture(const Picture& picture);

// The picture held by the bytes of a BMP file: 1, 4, 8, 16, 24 or 32 bits a pixel, with or without
// a palette. Nothing when the bytes are not a BMP that Qt can read (other image formats are
// refused as well, whatever the file is called), nothing for an uncompressed file that ends
// before its last row of pixels, and nothing for a picture of more than kLargestLogoPixels, which
// is told from the header before any memory is taken for the pixels. A run-length file that ends
// before its last pixel gives the palette's first colour to the pixels it does not draw. `refusal`,
// when given, gets the message for the engineer: catalog::kLogoUnreadableBmp, or one that gives the
// picture's size.
std::optional<Picture> ReadBmp(std::string_view bytes, std::string* refusal = nullptr);

// Whether every pixel is pure black or pure white, as every pixel of a read logo is.
bool IsBlackAndWhite(const Picture& picture);

// The bytes of a BMP file of the picture. A black-and-white picture becomes the file of one bit a
// pixel that EncodeMonochromeBmp makes, exact and small; any other picture (a coloured one loaded
// from a file, perhaps with some rows read over it) a file of 24 bits a pixel, which keeps every
// colour exactly. An empty picture, which no BMP can hold, gives no bytes.
std::string WriteBmp(const Picture& picture);

}  // namespace orvanta::logo
