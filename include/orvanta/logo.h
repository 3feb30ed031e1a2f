// The printed logo: pictures, logo records, and the runs that write and read them.
//
// Part of the public surface of the Orvanta core library; everything here is plain C++ with no
// toolkit header.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "orvanta/status.h"
#include "orvanta/tables.h"
#include "orvanta/transfer.h"

// ------------------------------------------------------------------------------------------------
// The logo picture as the logo conversions see it: a width, a height and an RGB colour per pixel.
//
// The window and the command line load and save BMP files with their own tools and hand the
// pixels over in this form; the conversions never look at anything else. A pixel is a dot (a
// printed point) when the lowest bit of its red component is 0, whatever its green and blue, so
// black is a dot and white is not. Pixels outside the picture are never dots.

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

// ------------------------------------------------------------------------------------------------
// The two conversions of the logo: a picture into the record texts of the register's logo table,
// and the answer to one logo record back into a row of pixels.
//
// A record carries 24 bytes, each written as its decimal value without leading zeros and followed
// by ";". Eight pixels make one byte, the leftmost pixel in the most significant bit, and a set bit
// is a dot. The models cut the picture into records in one of two ways (LogoLayout); reading back
// is the same for every model: one record is one row of 192 pixels.

namespace orvanta::logo {

// The bytes in one logo record, and the pixels they cover in a row.
inline constexpr int kLogoRecordBytes = 24;
inline constexpr int kLogoRowPixels = kLogoRecordBytes * 8;
// A read takes records 1 to 200 on every model, one row each, whatever was written.
inline constexpr int kLogoReadRows = 200;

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

// ------------------------------------------------------------------------------------------------
// What a logo write or read goes over, how often a failed record is tried, and the message that
// ends the run. The loops that call the link are the window's and the command line's; these are
// the decisions they share.

namespace orvanta::logo {

// The register table that holds the logo, and the link arguments every logo call passes.
inline constexpr int kLogoTable = 136;
inline constexpr int kLogoMode = 0;
inline constexpr int kLogoTranslate = 0;

// The repeat count the page starts with, in its repeats-on-error field.
inline constexpr int kDefaultLogoRepeats = 10;

// How many times each record is tried for a repeat count: once plus `repeats` more, so 0 gives
// one attempt and 2 up to three. A negative count gives none: the run sends nothing at all.
int LogoAttempts(int repeats);

struct LogoWritePlan {
    // The record texts: element i is record i + 1 of kLogoTable.
    std::vector<std::string> records;
    int attempts = 0;
    // The progress bar's range is 0 to progressMaximum. With one row a record the bar follows the
    // records (position r once record r is built) over the range 0 to 200. With the byte stream
    // the range is the picture's byte count, H x W / 8, and the position stays at 0.
    int progressMaximum = 0;
    bool progressFollowsRecords = false;
};

LogoWritePlan PlanLogoWrite(const Picture& picture, tables::DeviceModel model, int repeats);

struct LogoReadPlan {
    // Records 1 to 200 of kLogoTable; record r is drawn into row r - 1.
    tables::RecordRange records{1, kLogoReadRows};
    int attempts = 0;
    // The bar's range is 0 to 200 and its position the record being read.
    int progressMaximum = kLogoReadRows;
};

LogoReadPlan PlanLogoRead(int repeats);

// The message that ends a write or a read: the fatal error as soon as one record failed after all
// its attempts, wherever it stands in the run, and success otherwise.
std::string_view LogoFinalMessage(int failedRecords);
// Why a BMP picture of width x height pixels is refused: more pixels than `limit`.
std::string LogoTooLargeText(long long width, long long height, long long limit);

}  // namespace orvanta::logo

// ------------------------------------------------------------------------------------------------
// The logo write and read runs, the page's write and read commands, for the window and the command
// line alike.
//
// Both go over the logo table record by record. A record that fails is tried again, up to the
// repeat count of the page more times, with the same text;
// there is no error prompt and no stop, and a failed record does not end the run. The run ends with
// success only when every record went through, and with the fatal error when any record
// failed after all its attempts, wherever it stood in the run.
//
// A run does not start, and nothing is sent, when no register is connected,
// when the repeat count is negative (such a count would send nothing at all, and a run that sent
// nothing must not look like a success), or when a write has no record to send. A run shows no
// message itself: it returns an Outcome (LogoDone, LogoFailed, NotConnected, LogoBadRepeats,
// LogoNothingToWrite) that Describe() words; a run that went through has put the progress bar back
// at 0 by then.

namespace orvanta::logo {

// What the logo page shows of a run.
class LogoRunView {
public:
    virtual ~LogoRunView() = default;
    // ProgressBar1 gets the range 0 to `maximum` and the position 0.
    virtual void ProgressRange(int maximum) = 0;
    virtual void ProgressPosition(int position) = 0;
    // Every tenth row the window repaints itself, so that the bar and a picture being read move;
    // the run handles no other events.
    virtual void Repaint() = 0;
};

class LogoTransfer {
public:
    // Both are kept by reference and must outlive the object.
    LogoTransfer(transfer::RecordLink& link, LogoRunView& view);

    // Writes the records EncodeLogo makes of the picture for the model, from record 1 on.
    // `registerNumber` is that of the connected register, 0 or less when none is connected.
    // recordsGivenUp counts the records that failed every attempt.
    Outcome Write(const Picture& picture, tables::DeviceModel model, int registerNumber, int repeats);

    // Reads records 1 to 200 into rows 0 to 199 of the picture. An empty picture is first made a
    // white 192 x 200 one; a picture loaded earlier keeps its size, and the dots of the read that
    // fall outside it are dropped. A row whose record failed keeps its pixels.
    Outcome Read(Picture& picture, int registerNumber, int repeats);

private:
    // Refuses a run that must not start; nothing when it may start.
    static std::optional<Outcome> Refusal(int registerNumber, int repeats);
    Outcome Finish(Outcome outcome);

    transfer::RecordLink& link_;
    LogoRunView& view_;
};

}  // namespace orvanta::logo

// ------------------------------------------------------------------------------------------------
// A BMP file of one bit per pixel, black and white, written without any imaging library.
//
// A picture made by a logo read holds only black and white pixels, and this is the smallest file
// that keeps them exact. The command line saves a read logo with it, and it needs no window
// toolkit; the window may save the same bytes or its own image, which keeps the colours of a
// picture that was loaded rather than read.

namespace orvanta::logo {

// The bytes of a BMP file of the picture: a 14-byte file header, a 40-byte information header,
// a palette of two colours (index 0 black, index 1 white), then the rows from the bottom up, one
// bit a pixel with the leftmost pixel in the highest bit, each row padded to a multiple of four
// bytes. A dot is saved black and every other pixel white, so black and white pixels keep their
// colours exactly. An empty picture gives no bytes (a BMP cannot have a side of 0), and so does
// one whose file would pass the 4 GiB that the header can state.
std::string EncodeMonochromeBmp(const Picture& picture);

}  // namespace orvanta::logo
