// The two conversions of the logo: a picture into the record texts of the register's logo table,
// and the answer to one logo record back into a row of pixels (the public header describes the
// record). Used by the logo runs; the window and the command line run those.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "orvanta/logo.h"

namespace orvanta::logo {

enum class LogoLayout {
    // Record r holds picture row r - 1, pixels 0 to 191: a narrower picture is padded with
    // pixels that are no dots, a wider one is cut. A picture of H rows gives H records.
    RowPerRecord,
    // Every row, from the top, gives W div 8 bytes (a remainder of fewer than 8 pixels at the
    // right is dropped); the stream of all rows is cut into records of 24 bytes, so a record may
    // hold the end of one row and the start of the next. The last record may be short.
    ByteStream,
};

// Neon-W takes the byte stream; the other four models one row a record.
LogoLayout LogoLayoutOf(tables::DeviceModel model);

// The text of one record: each value in decimal followed by ";", then one ";" for every value
// missing to 24, so that a short last record still has 24 fields, the missing ones empty.
// Values past the 24th are not written.
std::string LogoRecordText(std::span<const std::uint8_t> values);

// `byteCount` bytes of picture row `row`, from x = 0, 8 pixels each; pixels outside the picture
// (a row below it, columns right of it) give 0 bits.
std::vector<std::uint8_t> LogoRowBytes(const Picture& picture, int row, int byteCount);

// The record texts of the logo table for the model, in record order: element i is record i + 1.
// An empty picture, or a Neon-W picture narrower than 8 pixels, gives no record. The count is
// not limited here; a register refuses the records it has no room for.
std::vector<std::string> EncodeLogo(const Picture& picture, tables::DeviceModel model);

// The byte values of a read answer: the text up to and including its second ";" is passed over
// (an answer with fewer than two ";" gives nothing), then every following field that is closed by
// ";" gives one value, at most 24. A field's value is the number its decimal digits make, cut to
// its 8 lowest bits; characters other than digits are passed over and an empty field is 0. Text
// after the last ";" is no field.
std::vector<std::uint8_t> DecodeLogoRecord(std::string_view answer);

// Draws byte values into picture row `row`: value k covers x = 8k to 8k + 7, bit 7 at x = 8k. A set
// bit paints the pixel black, a clear bit white. Pixels right of the values given, and pixels
// outside the picture, are left alone.
void DrawLogoRow(Picture& picture, int row, std::span<const std::uint8_t> values);

// The picture a read draws into when there is none yet: 192 x 200, every pixel white, so that a
// row whose record fails stays blank.
Picture NewLogoPicture();

}  // namespace orvanta::logo
