#include "cli/bmp_picture.h"

namespace orvanta::cli {

bool CanReadBmp() { return false; }

std::optional<logo::Picture> ReadBmpPicture(std::string_view, std::string& error) {
    error =
        "this orvanta-cli was built without Qt (ORVANTA_WINDOW=OFF) and cannot read BMP files; "
        "logo-read and the other commands work";
    return std::nullopt;
}

// Nothing of the file is used; it is still opened, so a missing file is reported as one.
std::size_t LargestBmpFile() { return 0; }

}  // namespace orvanta::cli
