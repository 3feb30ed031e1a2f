// BMP files built byte by byte, including ones whose header lies about the picture: sizes far
// beyond the file, pixels said to start past its end, a width of 0, run-length files that claim
// gigabytes of pixels in a few bytes. Shared by the window's and the command line's logo tests.
#pragma once

#include <cstdint>
#include <string>

namespace orvanta::testing {

struct BmpHeader {
    std::int32_t width = 8;
    std::int32_t height = 2;  // negative: rows stored from the top down
    std::uint16_t bits = 1;
    std::uint32_t compression = 0;  // 0 none, 1 run-length of 8-bit pixels
    // Where the pixels start and what the file says its size is; 0: as built.
    std::uint32_t pixelsAt = 0;
    std::uint32_t fileSize = 0;
};

inline void PutLe(std::string& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A BMP file of the header, a palette for 8 bits a pixel or fewer (entry 0 white, entry 1 black,
// the rest white), and `pixels` as they stand.
inline std::string BuildBmp(const BmpHeader& header, const std::string& pixels) {
    const std::uint32_t colours = header.bits <= 8 ? (1u << header.bits) : 0;
    const std::uint32_t pixelsAt = 14 + 40 + colours * 4;
    std::string bmp = "BM";
    PutLe(bmp, header.fileSize != 0 ? header.fileSize : pixelsAt + static_cast<std::uint32_t>(pixels.size()), 4);
    PutLe(bmp, 0, 4);
    PutLe(bmp, header.pixelsAt != 0 ? header.pixelsAt : pixelsAt, 4);
    PutLe(bmp, 40, 4);
    PutLe(bmp, static_cast<std::uint32_t>(header.width), 4);
    PutLe(bmp, static_cast<std::uint32_t>(header.height), 4);
    PutLe(bmp, 1, 2);
    PutLe(bmp, header.bits, 2);
    PutLe(bmp, header.compression, 4);
    PutLe(bmp, static_cast<std::uint32_t>(pixels.size()), 4);
    PutLe(bmp, 2835, 4);
    PutLe(bmp, 2835, 4);
    PutLe(bmp, colours, 4);
    PutLe(bmp, 0, 4);
    for (std::uint32_t i = 0; i < colours; ++i) PutLe(bmp, i == 1 ? 0x000000 : 0xFFFFFF, 4);
    return bmp + pixels;
}

// A run-length BMP of 8 bits a pixel that claims width x height pixels and holds only the mark of
// its end: a file of some hundred bytes that a reader would have to fill out to the whole size.
inline std::string RunLengthBmp(std::int32_t width, std::int32_t height) {
    return BuildBmp({width, height, 8, 1, 0, 0}, std::string("\0\1", 2));
}

}  // namespace orvanta::testing
