#include "orvanta/logo.h"

#include <algorithm>

namespace orvanta::logo {

Picture::Picture(int width, int height, Rgb fill) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    // A picture with no rows or no columns holds no pixels; both sides are kept so that the size
    // a caller asked for is still reported.
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill);
}

Rgb Picture::Pixel(int x, int y) const { return Contains(x, y) ? pixels_[Index(x, y)] : kWhite; }

void Picture::SetPixel(int x, int y, Rgb colour) {
    if (Contains(x, y)) pixels_[Index(x, y)] = colour;
}

}  // namespace orvanta::logo
