#include "cli/bmp_picture.h"

#include "logo/qt/picture_image.h"

namespace orvanta::cli {

bool CanReadBmp() { return true; }

std::optional<logo::Picture> ReadBmpPicture(std::string_view bytes, std::string& error) {
    auto picture = logo::ReadBmp(bytes);
    if (!picture) error = logo::kUnreadableBmpMessage;
    return picture;
}

}  // namespace orvanta::cli
