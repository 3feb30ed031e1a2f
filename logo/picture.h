// The logo picture as the logo conversions see it: a width, a height and an RGB colour per pixel.
//
// The window and the command line load and save BMP files with their own tools and hand the
// pixels over in this form; the conversions never look at anything else. A pixel is a dot (a
// printed point) when the lowest bit of its red component is 0, whatever its green and blue, so
// black is a dot and white is not. Pixels outside the picture are never dots.
#pragma once

#include <cstdint>
#include <vector>

namespace orvanta::logo {

struct Rgb {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

// The dot rule for one colour.
constexpr bool IsDotColour(Rgb colour) { return (colour.red & 1) == 0; }

class Picture {
public:
    // No picture at all: 0 x 0.
    Picture() = default;
    // A picture of the given size with every pixel `fill`. A negative size counts as 0.
    Picture(int width, int height, Rgb fill = kWhite);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // The colour at (x, y), with x from the left and y from the top; white outside the picture.
    Rgb Pixel(int x, int y) const;
    // Sets the colour at (x, y); a point outside the picture is dropped.
    void SetPixel(int x, int y, Rgb colour);
    // Whether the pixel at (x, y) is a dot; false outside the picture.
    bool IsDot(int x, int y) const { return Contains(x, y) && IsDotColour(pixels_[Index(x, y)]); }

    friend bool operator==(const Picture&, const Picture&) = default;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgb> pixels_;
};

}  // namespace orvanta::logo
