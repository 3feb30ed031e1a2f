#include "orvanta/logo.h"

#include <cstdint>

namespace orvanta::logo {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPaletteSize = 2 * 4;
constexpr std::uint32_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize + kPaletteSize;
// 96 dots per inch, the resolution desktop programs assume for a picture without one.
constexpr std::uint32_t kPixelsPerMetre = 3780;

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string EncodeMonochromeBmp(const Picture& picture) {
    if (picture.Empty()) return {};
    const auto width = static_cast<std::uint32_t>(picture.Width());
    const auto height = static_cast<std::uint32_t>(picture.Height());
    const std::uint32_t stride = (width + 31) / 32 * 4;
    // The header keeps the file size in 32 bits; a picture too large for that has no BMP form.
    const std::uint64_t pixelBytesWide = std::uint64_t{stride} * height;
    if (pixelBytesWide > 0xFFFFFFFFu - kPixelOffset) return {};
    const auto pixelBytes = static_cast<std::uint32_t>(pixelBytesWide);

    std::string out;
    out.reserve(kPixelOffset + pixelBytes);
    out += "BM";
    PutLittleEndian(out, kPixelOffset + pixelBytes, 4);
    PutLittleEndian(out, 0, 4);  // two reserved words
    PutLittleEndian(out, kPixelOffset, 4);

    PutLittleEndian(out, kInfoHeaderSize, 4);
    PutLittleEndian(out, width, 4);
    PutLittleEndian(out, height, 4);  // positive: the rows are stored from the bottom up
    PutLittleEndian(out, 1, 2);       // planes
    PutLittleEndian(out, 1, 2);       // bits per pixel
    PutLittleEndian(out, 0, 4);       // no compression
    PutLittleEndian(out, pixelBytes, 4);
    PutLittleEndian(out, kPixelsPerMetre, 4);
    PutLittleEndian(out, kPixelsPerMetre, 4);
    PutLittleEndian(out, 2, 4);  // colours in the palette
    PutLittleEndian(out, 2, 4);  // colours that matter

    // Palette entries are blue, green, red and a reserved byte.
    out.append("\x00\x00\x00\x00", 4);
    out.append("\xFF\xFF\xFF\x00", 4);

    for (int y = picture.Height() - 1; y >= 0; --y) {
        std::string row(stride, '\0');
        for (int x = 0; x < picture.Width(); ++x) {
            if (!picture.IsDot(x, y)) {
                row[static_cast<std::size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
            }
        }
        out += row;
    }
    return out;
}

}  // namespace orvanta::logo
