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
// The logo record: 24 bytes, each written as its decimal value followed by ";". Eight pixels make
// one byte, the leftmost in the most significant bit, and a set bit is a dot. The models cut the
// picture into records in one of two ways; reading back is the same for every model: one record
// is one row of 192 pixels.

namespace orvanta::logo {

// The bytes in one logo record, and the pixels they cover in a row.
inline constexpr int kLogoRecordBytes = 24;
inline constexpr int kLogoRowPixels = kLogoRecordBytes * 8;
// A read takes records 1 to 200 on every model, one row each, whatever was written.
inline constexpr int kLogoReadRows = 200;

// The register table that holds the logo.
inline constexpr int kLogoTable = 136;

// The repeat count the page starts with, in its repeats-on-error field.
inline constexpr int kDefaultLogoRepeats = 10;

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
    // The page's progress bar gets the range 0 to `maximum` and the position 0.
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
