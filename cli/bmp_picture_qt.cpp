#include <QImage>

#include "cli/bmp_picture.h"

namespace orvanta::cli {

bool CanReadBmp() { return true; }

std::optional<logo::Picture> ReadBmpPicture(std::string_view bytes, std::string& error) {
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "BMP")) {
        error = "Файл не является читаемым BMP-файлом";
        return std::nullopt;
    }
    // Whatever the file's depth or palette, the logo looks at each pixel's red, green and blue.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    logo::Picture picture(rgb.width(), rgb.height());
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

}  // namespace orvanta::cli
