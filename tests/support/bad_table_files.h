// Table files that are not what they should be, shared by the tests of the reader, the window and
// the command line: cut short, binary, in another code page, and huge.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "support/temp_dir.h"

namespace orvanta::testing {

// A huge file: larger than any table file by four orders of magnitude.
inline constexpr std::size_t kHugeFileSize = std::size_t{100} << 20;

// A goods line of row n in Windows-1251, with its CR LF: ten fields, each followed by ";". The
// name is "Хлеб" and the row number.
inline std::string GoodsRow(int n) {
    return std::to_string(n) + ";\xD5\xEB\xE5\xE1 " + std::to_string(n) + ";12.50;1.000;1;2;1;0;0;48200" +
           std::to_string(n) + ";\r\n";
}

inline std::string GoodsRows(int first, int last) {
    std::string bytes;
    for (int n = first; n <= last; ++n) bytes += GoodsRow(n);
    return bytes;
}

// The same kind of goods file as a text editor that writes UTF-8 saves it ("Хлеб" in UTF-8).
inline std::string Utf8GoodsRows(int lines) {
    std::string bytes;
    for (int n = 1; n <= lines; ++n) bytes += std::to_string(n) + ";Хлеб;12.50;1.000;1;2;1;0;0;482;\r\n";
    return bytes;
}

// UTF-16 little-endian text, with or without its byte order mark.
inline std::string Utf16Le(std::u16string_view text, bool mark) {
    std::string bytes = mark ? "\xFF\xFE" : "";
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

// Bytes of no text at all, the same for every run.
inline std::string RandomBytes(std::size_t size, std::uint32_t seed) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<char>(seed >> 24);
    }
    return bytes;
}

// The first bytes of a PNG picture and of an ELF program, as a file picked by mistake begins.
inline std::string PngStart() {
    static const char kStart[] = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0";
    return std::string(kStart, sizeof kStart - 1) + RandomBytes(2000, 7);
}
inline std::string ElfStart() {
    static const char kStart[] =
        "\x7F"
        "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0\x3E\0\x01\0\0\0";
    return std::string(kStart, sizeof kStart - 1) + RandomBytes(4000, 11);
}

// Writes a file of `size` bytes made of `unit` over and over (the last copy cut), a block at a time,
// so that the test itself never holds the file.
inline void WriteRepeated(const std::filesystem::path& path, std::string_view unit, std::size_t size) {
    std::string block;
    while (block.size() < (std::size_t{1} << 20)) block += unit;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (std::size_t written = 0; written < size;) {
        const std::size_t now = std::min(block.size(), size - written);
        out.write(block.data(), static_cast<std::streamsize>(now));
        written += now;
    }
}

// A valid goods line of exactly `length` bytes before its CR LF, and that CR LF: a long name fills
// it out.
inline std::string LongGoodsRow(std::size_t length) {
    const std::string shortRow = GoodsRow(1);
    const std::size_t plain = shortRow.size() - 2;
    return shortRow.substr(0, 2) + std::string(length - plain, '\xE0') + shortRow.substr(2);
}

// Three goods files of 100 MB in a folder of their own, removed with the object: valid rows over
// and over (rows.art), valid rows of 1000 bytes each (long.art), and text with separators and no
// line end at all (flat.art). A test program makes them once, for all its tests.
class HugeGoodsFiles {
public:
    HugeGoodsFiles() {
        dir_ = testing::MakeTempFolder(std::filesystem::temp_directory_path(), "orvanta-huge");
        WriteRepeated(Rows(), GoodsRows(1, 100), kHugeFileSize);
        WriteRepeated(Long(), LongGoodsRow(1000), kHugeFileSize);
        WriteRepeated(Flat(), "1;\xD5\xEB\xE5\xE1;12.50;", kHugeFileSize);
    }
    ~HugeGoodsFiles() {
        std::error_code error;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, error);
    }
    HugeGoodsFiles(const HugeGoodsFiles&) = delete;
    HugeGoodsFiles& operator=(const HugeGoodsFiles&) = delete;

    std::filesystem::path Rows() const { return dir_ / "rows.art"; }
    std::filesystem::path Long() const { return dir_ / "long.art"; }
    std::filesystem::path Flat() const { return dir_ / "flat.art"; }

private:
    std::filesystem::path dir_;
};

}  // namespace orvanta::testing
