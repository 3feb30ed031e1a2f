/*
 * Turns a logo picture into the semicolon-separated record texts sent to a device, and turns
 * answered records back into pixels. Both directions share one bit order: the leftmost of eight
 * pixels is a byte's highest bit. The device model decides whether a record holds one picture row
 * or the next slice of a continuous byte stream. Decoding yields byte values, which are then drawn
 * into a row the caller chooses.
 */
#include "logo/logo_records.h"
#include "orvanta/logo.h"

#include <algorithm>

#include "tables/answer_split.h"

namespace orvanta::logo {

LogoLayout LogoLayoutOf(tables::DeviceModel model) {
    return model == tables::DeviceModel::NeonW ? LogoLayout::ByteStream : LogoLayout::RowPerRecord;
}

// A text holds exactly kLogoRecordBytes semicolons: values beyond that count are dropped, and
// missing ones become empty fields. So {255, 0} gives "255;0;" followed by kLogoRecordBytes - 2
// bare semicolons.
std::string LogoRecordText(std::span<const std::uint8_t> values) {
    const std::size_t used = std::min<std::size_t>(values.size(), kLogoRecordBytes);
    std::string text;
    text.reserve(std::size_t{kLogoRecordBytes} * 4);
    for (std::size_t k = 0; k < used; ++k) {
        text += std::to_string(values[k]);
        text += ';';
    }
    text.append(kLogoRecordBytes - used, ';');
    return text;
}

std::vector<std::uint8_t> LogoRowBytes(const Picture& picture, int row, int byteCount) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max(byteCount, 0)), 0);
    for (int k = 0; k < byteCount; ++k) {
        std::uint8_t byte = 0;
        for (int bit = 0; bit < 8; ++bit) {
            // Dots at columns 0 and 7 of a group give 0x80 | 0x01 = 129.
            if (picture.IsDot(8 * k + bit, row)) byte |= static_cast<std::uint8_t>(0x80 >> bit);
        }
        bytes[static_cast<std::size_t>(k)] = byte;
    }
    return bytes;
}

std::vector<std::string> EncodeLogo(const Picture& picture, tables::DeviceModel model) {
    std::vector<std::string> records;
    if (picture.Empty()) return records;

    if (LogoLayoutOf(model) == LogoLayout::RowPerRecord) {
        records.reserve(static_cast<std::size_t>(picture.Height()));
        for (int row = 0; row < picture.Height(); ++row) {
            // The byte count is fixed whatever the picture's width, so IsDot is also asked about
            // columns past the right edge of a narrower picture.
            records.push_back(LogoRecordText(LogoRowBytes(picture, row, kLogoRecordBytes)));
        }
        return records;
    }

    // Whole bytes only: a width of 20 gives 2 bytes a row, leaving out the last 4 columns.
    const int rowBytes = picture.Width() / 8;
    std::vector<std::uint8_t> stream;
    stream.reserve(static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(picture.Height()));
    for (int row = 0; row < picture.Height(); ++row) {
        const std::vector<std::uint8_t> bytes = LogoRowBytes(picture, row, rowBytes);
        stream.insert(stream.end(), bytes.begin(), bytes.end());
    }
    const std::span<const std::uint8_t> all(stream);
    // Rows follow each other without padding, so a record may begin or end inside a row; only the
    // last one can be short and get empty fields.
    for (std::size_t start = 0; start < all.size(); start += kLogoRecordBytes) {
        const std::size_t count = std::min<std::size_t>(kLogoRecordBytes, all.size() - start);
        records.push_back(LogoRecordText(all.subspan(start, count)));
    }
    return records;
}

std::vector<std::uint8_t> DecodeLogoRecord(std::string_view answer) {
    std::vector<std::string> fields = tables::SplitAnswerFields(answer);
    fields.resize(std::min<std::size_t>(fields.size(), kLogoRecordBytes));
    std::vector<std::uint8_t> values;
    values.reserve(fields.size());
    for (const std::string& field : fields) {
        // Only the 8 lowest bits of the number are drawn, and they do not depend on the digits
        // above them, so the number is kept modulo 256 as it is built and never overflows.
        unsigned value = 0;
        for (const char c : field) {
            // "300" runs 3, 30, then 300 & 0xFF = 44. Characters other than digits are skipped,
            // and an empty field gives 0.
            if (c >= '0' && c <= '9') value = (value * 10 + static_cast<unsigned>(c - '0')) & 0xFF;
        }
        values.push_back(static_cast<std::uint8_t>(value));
    }
    return values;
}

void DrawLogoRow(Picture& picture, int row, std::span<const std::uint8_t> values) {
    for (std::size_t k = 0; k < values.size(); ++k) {
        for (int bit = 0; bit < 8; ++bit) {
            const bool set = (values[k] & (0x80 >> bit)) != 0;
            // White is written as well as black, so old dots under the values are erased; pixels
            // beyond the last value keep their colour.
            picture.SetPixel(static_cast<int>(8 * k) + bit, row, set ? kBlack : kWhite);
        }
    }
}

Picture NewLogoPicture() { return Picture(kLogoRowPixels, kLogoReadRows, kWhite); }

}  // namespace orvanta::logo
