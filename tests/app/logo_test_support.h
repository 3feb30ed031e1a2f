// Logo pictures and BMP files for the logo page tests: a fixed pattern of dots, BMP files of each
// depth made from it with Qt's writer, and the few facts of a BMP header the tests check.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "orvanta/logo.h"

namespace orvanta::app::test {

// Dots in a pattern that differs in every byte of a row and from row to row, with whole black and
// whole white rows among them, so that a row drawn into the wrong place or a bit in the wrong order
// cannot go unnoticed.
inline bool PatternDot(int x, int y) {
    if (y % 7 == 3) return true;
    if (y % 7 == 5) return false;
    return ((x * 7 + y * 3) / 5 + x / 8) % 3 == 0;
}

inline logo::Picture PatternPicture(int width, int height) {
    logo::Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture.SetPixel(x, y, PatternDot(x, y) ? logo::kBlack : logo::kWhite);
    }
    return picture;
}

// An image of a black-and-white picture in the format that makes Qt write a BMP of `depth` bits a
// pixel: 1-bit mono, an indexed image of 16 colours (4 bits) or of 256 (8 bits), or opaque RGB
// (24 bits). Black is the last palette colour and white the one in the
// middle, among colours that are no dots (their red is odd), so that a reader that took an index
// for a colour, or the palette the wrong way round, would lose dots.
inline QImage ImageOfDepth(const logo::Picture& picture, int depth) {
    const int w = picture.Width();
    const int h = picture.Height();
    const auto colourOf = [&](int x, int y) {
        const logo::Rgb c = picture.Pixel(x, y);
        return qRgb(c.red, c.green, c.blue);
    };
    if (depth == 24) {
        QImage image(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) image.setPixel(x, y, colourOf(x, y));
        }
        return image;
    }
    QList<QRgb> palette;
    const int colours = depth == 1 ? 2 : depth == 4 ? 16 : 256;
    for (int i = 0; i < colours; ++i) palette << qRgb((i * 37) % 251 | 1, (i * 91) % 256, (i * 53) % 256);
    const int blackAt = colours - 1;
    const int whiteAt = depth == 1 ? 0 : colours / 2;
    palette[blackAt] = qRgb(0, 0, 0);
    palette[whiteAt] = qRgb(255, 255, 255);
    QImage image(w, h, depth == 1 ? QImage::Format_Mono : QImage::Format_Indexed8);
    image.setColorTable(palette);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int index = picture.Pixel(x, y) == logo::kBlack ? blackAt : whiteAt;
            image.setPixel(x, y, static_cast<uint>(index));
        }
    }
    return image;
}

inline std::string BmpBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

inline void PutLittleEndian(std::string& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A BMP file of 32 bits a pixel as many programs write it: blue, green, red and a fourth byte of 0,
// rows from the bottom up. Qt writes 32 bits only for pictures with transparent pixels, so the
// test makes this one itself.
inline std::string Bmp32Bytes(const logo::Picture& picture) {
    const auto w = static_cast<std::uint32_t>(picture.Width());
    const auto h = static_cast<std::uint32_t>(picture.Height());
    std::string bmp = "BM";
    PutLittleEndian(bmp, 54 + w * h * 4, 4);
    PutLittleEndian(bmp, 0, 4);
    PutLittleEndian(bmp, 54, 4);
    PutLittleEndian(bmp, 40, 4);
    PutLittleEndian(bmp, w, 4);
    PutLittleEndian(bmp, h, 4);
    PutLittleEndian(bmp, 1, 2);
    PutLittleEndian(bmp, 32, 2);
    for (int i = 0; i < 6; ++i) PutLittleEndian(bmp, 0, 4);
    for (int y = picture.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const logo::Rgb c = picture.Pixel(x, y);
            bmp += {static_cast<char>(c.blue), static_cast<char>(c.green), static_cast<char>(c.red), '\0'};
        }
    }
    return bmp;
}

// A BMP file of the black-and-white picture, `depth` bits a pixel.
inline std::string BmpOfDepth(const logo::Picture& picture, int depth) {
    return depth == 32 ? Bmp32Bytes(picture) : BmpBytes(ImageOfDepth(picture, depth));
}

inline int LittleEndian(const std::string& bytes, std::size_t at, int size) {
    int value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value * 256 + static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

// The header's bits a pixel, width and height of a BMP file's bytes.
inline int BmpBitCount(const std::string& bmp) { return bmp.size() < 30 ? 0 : LittleEndian(bmp, 28, 2); }
inline int BmpWidth(const std::string& bmp) { return bmp.size() < 26 ? 0 : LittleEndian(bmp, 18, 4); }
inline int BmpHeight(const std::string& bmp) { return bmp.size() < 26 ? 0 : LittleEndian(bmp, 22, 4); }

inline void WriteFile(const QString& path, const std::string& bytes) {
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

inline std::string ReadFile(const QString& path) {
    std::ifstream file(path.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace orvanta::app::test
