#include "logo/qt/picture_image.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <cstdlib>
#include <limits>
#include <string>

#include "orvanta/logo.h"
#include "orvanta/catalog.h"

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
    // Every size a header can claim is checked, however large: Qt reads a file cut short of rows
    // wider than 2^20 pixels as well. The rows are compared by division, as stride * height can pass
    // 64 bits (a row of 32-bit sizes is below 2^45 bytes, so the stride itself cannot).
    if (bytes.size() < pixelsAt) return true;
    const std::uint64_t stride = (width * bits + 31) / 32 * 4;
    if (stride == 0 || height == 0) return false;
    return (bytes.size() - pixelsAt) / stride < height;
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

std::optional<Picture> ReadBmp(std::string_view bytes, std::string* refusal) {
    const auto refuse = [refusal](std::string message) -> std::optional<Picture> {
        if (refusal != nullptr) *refusal = std::move(message);
        return std::nullopt;
    };
    const std::string unreadable(catalog::Say(catalog::kLogoUnreadableBmp));
    if (PixelsCutShort(bytes) || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return refuse(unreadable);
    }
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // The format is named, so a PNG or JPEG renamed to .bmp is refused as the file it really is.
    QImageReader reader(&buffer, "BMP");
    // The header's size (its height negative for rows stored from the top down) comes before the
    // pixels, so a picture too large is refused before memory is taken for it.
    const QSize size = reader.size();
    const std::int64_t width = std::abs(static_cast<std::int64_t>(size.width()));
    const std::int64_t height = std::abs(static_cast<std::int64_t>(size.height()));
    if (size.width() > 0 && size.height() != 0 && width * height > kLargestLogoPixels) {
        return refuse(LogoTooLargeText(width, height, kLargestLogoPixels));
    }
    // The pixels start as the palette's first colour. A run-length file may end, or jump, before it
    // has drawn them all; Qt leaves those pixels as the memory held them, which would put dots of
    // chance into the logo, different at each load. Qt reads into an image of the right size and
    // format as it is given.
    QImage image;
    if (width * height > 0 && reader.imageFormat() != QImage::Format_Invalid) {
        image = QImage(static_cast<int>(width), static_cast<int>(height), reader.imageFormat());
        image.fill(0);
    }
    if (!reader.read(&image)) return refuse(unreadable);
    Picture picture = PictureFromImage(image);
    if (picture.Empty()) return refuse(unreadable);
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
