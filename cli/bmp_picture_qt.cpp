/*
 * Hands BMP reading to the logo module's Qt reader, whose size limit also caps what LogoWrite
 * loads.
 */
#include "cli/bmp_picture.h"

#include "logo/qt/picture_image.h"

namespace orvanta::cli {

bool CanReadBmp() { return true; }

std::optional<logo::Picture> ReadBmpPicture(std::string_view bytes, std::string& error) {
    return logo::ReadBmp(bytes, &error);
}

std::size_t LargestBmpFile() { return logo::kLargestBmpFile; }

}  // namespace orvanta::cli
