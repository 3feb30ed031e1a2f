#include "cli/bmp_picture.h"

namespace orvanta::cli {

bool CanReadBmp() { return false; }

std::optional<logo::Picture> ReadBmpPicture(std::string_view, std::string& error) {
    error = "this orvanta-cli was built without Qt (ORVANTA_WINDOW=OFF) and cannot read BMP files; "
            "logo-read and the other commands work";
    return std::nullopt;
}

}  // namespace orvanta::cli
