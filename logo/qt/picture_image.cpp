#include "logo/qt/picture_image.h"

#include <QBuffer>
#include <QByteArray>

#include "logo/monochrome_bmp.h"

namespace orvanta::logo {

namespace {

std::uint64_t Unsigned(std::string_view bytes, std::size_t at, int size) {
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value * 256 + static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

// Whether an uncompressed BMP holds fewer pixel bytes than its header promises. Qt reads such a
// file and fills the missing rows with black, which on a logo would print as dots that were never
// drawn; the file is taken for what it is, a damaged one. Compressed files have no fixed size and
// are left to Qt.
bool PixelsCutShort(std::string_view bytes) {
    constexpr std::size_t kFileHeader = 14;
    if (bytes.size() < kFileHeader + 4) return false;
    const std::uint64_t pixelsAt = Unsigned(bytes, 10, 4);
    const std::uint64_t headerSize = Unsigned(bytes, 14, 4);
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    std::uint64_t bits = 0;
    if (headerSize == 12 && bytes.size() >= 26) {
        // The oldest header: 16-bit sizes and no compression at all.
        width = Unsigned(bytes, 18, 2);
        height = Unsigned(bytes, 20, 2);
        bits = Unsigned(bytes, 24, 2);
    } else if (headerSize >= 40 && bytes.size() >= 34) {
        constexpr std::uint64_t kUncompressed = 0;
        constexpr std::uint64_t kBitFields = 3;
        constexpr std::uint64_t kAlphaBitFields = 6;
        const std::uint64_t compression = Unsigned(bytes, 30, 4);
        if (compression != kUncompressed && compression != kBitFields && compression != kAlphaBitFields) return false;
        width = Unsigned(bytes, 18, 4);
        // A negative height stands for rows stored from the top down.
        const auto signedHeight = static_cast<std::int32_t>(Unsigned(bytes, 22, 4));
        height = static_cast<std::uint64_t>(signedHeight < 0 ? -static_cast<std::int64_t>(signedHeight) : signedHeight);
        bits = Unsigned(bytes, 28, 2);
    } else {
        return false;
    }
    // Sizes this large are Qt's to refuse; they would only overflow the sums below.
    constexpr std::uint64_t kLargestSide = 1u << 20;
    if (width > kLargestSide || height > kLargestSide) return false;
    const std::uint64_t stride = (width * bits + 31) / 32 * 4;
    return bytes.size() < pixelsAt + stride * height;
}

}  // namespace

Picture PictureFromImage(const QImage& image) {
    if (image.isNull()) return {};
    // One format for every depth and palette: each pixel's red, green and blue, whatever the file
    // stored. RGB32 forces alpha to opaque without touching the colours.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Picture picture(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            picture.SetPixel(x, y,
                             {static_cast<std::uint8_t>(qRed(line[x])), static_cast<std::uint8_t>(qGreen(line[x])),
                              static_cast<std::uint8_t>(qBlue(line[x]))});
        }
    }
    return picture;
}

QImage ImageFromPicture(const Picture& picture) {
    if (picture.Empty()) return {};
    QImage image(picture.Width(), picture.Height(), QImage::Format_RGB32);
    for (int y = 0; y < picture.Height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.Width(); ++x) {
            const Rgb colour = picture.Pixel(x, y);
            line[x] = qRgb(colour.red, colour.green, colour.blue);
        }
    }
    return image;
}

std::optional<Picture> ReadBmp(std::string_view bytes) {
    if (PixelsCutShort(bytes)) return std::nullopt;
    QImage image;
    // The format is named, so a PNG or JPEG renamed to .bmp is refused as the file it really is.
    if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "BMP")) {
        return std::nullopt;
    }
    Picture picture = PictureFromImage(image);
    if (picture.Empty()) return std::nullopt;
    return picture;
}

bool IsBlackAndWhite(const Picture& picture) {
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Rgb colour = picture.Pixel(x, y);
            if (colour != kBlack && colour != kWhite) return false;
        }
    }
    return true;
}

std::string WriteBmp(const Picture& picture) {
    if (picture.Empty()) return {};
    if (IsBlackAndWhite(picture)) return EncodeMonochromeBmp(picture);
    // Qt writes an opaque 32-bit image as a BMP of 24 bits a pixel.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!ImageFromPicture(picture).save(&buffer, "BMP")) return {};
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace orvanta::logo
