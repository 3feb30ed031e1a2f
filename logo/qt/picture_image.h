// The logo picture and Qt's images: BMP files of any size and colour depth read into a picture,
// a picture turned into an image for the screen, and a picture saved as a BMP file.
//
// The window and the command line read BMP files through this one passage, so that a file gives
// the same pixels, and so the same register records, whichever of them loaded it. It needs QtGui
// and no widgets; a build without Qt leaves it out.
#pragma once

#include <QImage>

#include <optional>
#include <string>
#include <string_view>

#include "logo/picture.h"

namespace orvanta::logo {

// What a file that Qt cannot read as a BMP gives, in the window's message box and on the
// command line alike.
inline constexpr std::string_view kUnreadableBmpMessage = "Файл не является читаемым BMP-файлом";

// The red, green and blue of every pixel of an image of any format. Indexed images give the
// colours of their palette; alpha is dropped, so a pixel keeps its colour however transparent it is.
Picture PictureFromImage(const QImage& image);

// An image of the picture in 32-bit RGB, for the picture box and for saving. An empty picture
// gives a null image.
QImage ImageFromPicture(const Picture& picture);

// The picture held by the bytes of a BMP file: 1, 4, 8, 16, 24 or 32 bits a pixel, with or without
// a palette. Nothing when the bytes are not a BMP that Qt can read (other image formats are
// refused as well, whatever the file is called), and nothing for an uncompressed file that ends
// before its last row of pixels.
std::optional<Picture> ReadBmp(std::string_view bytes);

// Whether every pixel is pure black or pure white, as every pixel of a read logo is.
bool IsBlackAndWhite(const Picture& picture);

// The bytes of a BMP file of the picture. A black-and-white picture becomes the file of one bit a
// pixel that EncodeMonochromeBmp makes, exact and small; any other picture (a coloured one loaded
// from a file, perhaps with some rows read over it) a file of 24 bits a pixel, which keeps every
// colour exactly. An empty picture, which no BMP can hold, gives no bytes.
std::string WriteBmp(const Picture& picture);

}  // namespace orvanta::logo
