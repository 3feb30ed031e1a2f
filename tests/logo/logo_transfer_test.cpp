// The logo write and read runs against a scripted register that keeps the logo table.
#include "link/link_codes.h"
#include "orvanta/logo.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "orvanta/link.h"
#include "catalog/texts.h"

namespace orvanta::logo {
namespace {

using enum tables::DeviceModel;

// A register holding the logo table. A record named in `failures` fails that many attempts before
// it goes through; one in `broken` never does. Answers are "136;r;" and the stored text.
class LogoRegister final : public transfer::RecordLink {
public:
    int ReadRecord(int, int table, int record, std::string& answer, int translate) override {
        EXPECT_EQ(table, kLogoTable);
        EXPECT_EQ(translate, 0);
        // Counted before the failure check, so that refused attempts are included in the numbers
        // the tests compare.
        ++attempts[record];
        if (Fails(record)) return link::kRefused;
        // operator[] adds an empty text for a record that was never written. The answer is then
        // just "136;r;", which decodes to no values, and `records` grows with each such read, so
        // its size tells what was written only before a read.
        answer = "136;" + std::to_string(record) + ";" + records[record];
        return static_cast<int>(answer.size());
    }
    int WriteRecord(int, int table, int record, std::string_view text, int translate) override {
        EXPECT_EQ(table, kLogoTable);
        EXPECT_EQ(translate, 0);
        ++attempts[record];
        if (Fails(record)) return link::kRefused;
        records[record] = std::string(text);
        return 0;
    }
    // Reaching this call fails the test, even when the run itself ends well.
    void ReopenLink() override { ADD_FAILURE() << "the logo runs never reopen the link"; }
    int StopLink() override { return 0; }
    void Pause(int) override {}

    int TotalAttempts() const {
        int n = 0;
        for (const auto& [record, count] : attempts) n += count;
        return n;
    }

    std::map<int, std::string> records;
    std::map<int, int> failures;
    std::set<int> broken;
    std::map<int, int> attempts;

private:
    // Uses up one of the record's planned failures with each call, so it must be called once per
    // attempt. With failures[2] = 2, attempts one and two fail and the third goes through. A
    // broken record is found first and never runs out.
    bool Fails(int record) {
        if (broken.contains(record)) return true;
        auto left = failures.find(record);
        if (left == failures.end() || left->second == 0) return false;
        --left->second;
        return true;
    }
};

class RecordingView final : public LogoRunView {
public:
    void ProgressRange(int maximum) override { ranges.push_back(maximum); }
    void ProgressPosition(int position) override { positions.push_back(position); }
    // Stores the last position reported, so the order of the two calls shows: a repaint made
    // before the bar moved would record the older value.
    void Repaint() override { repaintsAt.push_back(positions.empty() ? 0 : positions.back()); }

    std::vector<int> ranges;
    std::vector<int> positions;
    std::vector<int> repaintsAt;        // the bar's position at each repaint
    std::vector<std::string> messages;  // what a program shows of each run's outcome
};

// A pattern with dots in every byte column and some rows left blank.
Picture Pattern(int width, int height) {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows 3, 10, 17 and so on stay blank. In the others, 4 of any 11 neighbouring pixels
            // are dots; row 0 has them at x = 0, 5, 7 and 9, then again from 11.
            if (y % 7 != 3 && (x * 5 + y * 3) % 11 < 4) picture.SetPixel(x, y, kBlack);
        }
    }
    return picture;
}

struct Bench {
    LogoRegister reg;
    RecordingView view;
    // Members are initialised in the order they are declared, so the register and the view must
    // stand above the transfer that is given them.
    LogoTransfer transfer{reg, view};

    // The runs, keeping the words a program shows for each outcome.
    Outcome Write(const Picture& picture, tables::DeviceModel model, int registerNumber, int repeats) {
        return Shown(transfer.Write(picture, model, registerNumber, repeats));
    }
    Outcome Read(Picture& picture, int registerNumber, int repeats) {
        return Shown(transfer.Read(picture, registerNumber, repeats));
    }
    // Passes the outcome through unchanged after noting its messages. A run called on `transfer`
    // directly leaves `messages` empty.
    Outcome Shown(const Outcome& outcome) {
        for (const Message& message : Describe(outcome)) view.messages.push_back(message.text);
        return outcome;
    }
};

TEST(LogoTransfer, WriteThenReadGivesTheSameDots) {
    struct Case {
        const char* what;
        tables::DeviceModel model;
        int width;
        int height;
        std::size_t records;
    };
    const Case cases[] = {
        {"a full row picture", MP550T, 192, 200, 200},
        {"narrower and shorter than the read", Neon, 100, 30, 30},
        {"wider than a record row", MP50Junior, 250, 12, 12},
        {"Neon-W's byte stream, one row a record at 192 dots", NeonW, 192, 40, 40},
    };
    for (const auto& c : cases) {
        Bench bench;
        const Picture written = Pattern(c.width, c.height);
        const Outcome write = bench.Write(written, c.model, 1, kDefaultLogoRepeats);
        ASSERT_EQ(write.status, Status::LogoDone) << c.what;
        // Checked before the read, which asks for all 200 records and would add the unwritten ones
        // to the map.
        EXPECT_EQ(bench.reg.records.size(), c.records) << c.what;

        // Starts empty, so the run itself has to give the picture its size of 192 by 200.
        Picture read;
        const Outcome back = bench.Read(read, 1, kDefaultLogoRepeats);
        ASSERT_EQ(back.status, Status::LogoDone) << c.what;
        // All 200 records count as done even when only 12 were written: an answer without values
        // is still an answer.
        EXPECT_EQ(back.recordsDone, kLogoReadRows) << c.what;
        ASSERT_EQ(read.Width(), kLogoRowPixels);
        ASSERT_EQ(read.Height(), kLogoReadRows);
        int mismatches = 0;
        for (int y = 0; y < read.Height(); ++y) {
            // The loop covers the whole read picture, so for the 100 by 30 case it also asks
            // `written` about pixels outside it. The match relies on IsDot giving false there and
            // on undrawn rows of the read staying blank.
            for (int x = 0; x < read.Width(); ++x) mismatches += read.IsDot(x, y) != written.IsDot(x, y) ? 1 : 0;
        }
        EXPECT_EQ(mismatches, 0) << c.what;
        EXPECT_EQ(bench.view.messages, (std::vector<std::string>{"Успешно!", "Успешно!"})) << c.what;
    }
}

TEST(LogoTransfer, RepeatCountBoundsTheAttemptsAtAFailingRecord) {
    struct Case {
        int repeats;
        int failuresOfRecord2;
        int attemptsAtRecord2;
        const char* message;
    };
    // With 2 repeats a record has 3 attempts: two failures are made good by the third, while three
    // failures use them all up and the record is given up.
    const Case cases[] = {
        {0, 1, 1, "Фатальная ошибка!"},
        {2, 2, 3, "Успешно!"},
        {2, 3, 3, "Фатальная ошибка!"},
        {10, 0, 1, "Успешно!"},
    };
    for (const auto& c : cases) {
        for (const bool reading : {false, true}) {
            // A new bench for each direction, because the register's planned failures are used up
            // as a run goes on.
            Bench bench;
            bench.reg.failures[2] = c.failuresOfRecord2;
            Picture picture;
            const Outcome outcome =
                reading ? bench.Read(picture, 1, c.repeats) : bench.Write(Pattern(192, 5), MP550T, 1, c.repeats);
            const std::string what = std::string(reading ? "read" : "write") + ", repeats " + std::to_string(c.repeats);
            EXPECT_EQ(bench.reg.attempts[2], c.attemptsAtRecord2) << what;
            // Record 3 is still tried, once, after record 2 was given up: a failed record does not
            // end the run.
            EXPECT_EQ(bench.reg.attempts[3], 1) << what;
            // Describing the status alone gives only the fixed words. Describing the whole outcome
            // adds the line about skipped records, within the same message and not as a second
            // one.
            EXPECT_EQ(Describe(outcome.status), c.message) << what;
            // A failed run names the record that failed on the line after its fixed words.
            const bool failed = outcome.recordsGivenUp > 0;
            const std::string shown = std::string(c.message) + (failed ? "\nПропущено записей: 1 (2)" : "");
            EXPECT_EQ(bench.view.messages, std::vector<std::string>{shown}) << what;
        }
    }
}

TEST(LogoTransfer, AnEarlyFailedRecordIsFatalEvenWhenTheLastGoesThrough) {
    Bench bench;
    bench.reg.broken = {3};
    // One repeat allows two attempts, both refused at record 3; the other nine of the ten rows go
    // through, the last of them included.
    const Outcome write = bench.Write(Pattern(192, 10), Neon, 1, 1);
    EXPECT_EQ(write.recordsGivenUp, 1);
    EXPECT_EQ(write.recordsDone, 9);
    EXPECT_EQ(write.lastFailure, link::kRefused);
    EXPECT_EQ(bench.reg.attempts[3], 2);
    EXPECT_TRUE(bench.reg.records.contains(10));

    // The read draws every row it got; the failed row, and a row whose record holds no value,
    // keep what the picture held there.
    Picture picture(192, 200, kBlack);
    const Outcome read = bench.Read(picture, 1, 1);
    EXPECT_EQ(read.recordsGivenUp, 1);
    // Row 2 belongs to the failed record 3 and stays black from edge to edge. Row 9 was drawn: at
    // x = 0 the pattern gives 27 % 11 = 5, no dot, so the black became white. Row 199 belongs to
    // record 200, which was never written and brings no values.
    EXPECT_TRUE(picture.IsDot(0, 2));
    EXPECT_TRUE(picture.IsDot(191, 2));
    EXPECT_FALSE(picture.IsDot(0, 9));
    EXPECT_TRUE(picture.IsDot(0, 199));
    const std::string fatal = "Фатальная ошибка!\nПропущено записей: 1 (3)";
    EXPECT_EQ(bench.view.messages, (std::vector<std::string>{fatal, fatal}));
}

TEST(LogoTransfer, RunsThatMustNotStartSendNothing) {
    struct Case {
        const char* what;
        int registerNumber;
        int repeats;
        int width;
        Status status;
        const char* message;
    };
    // A negative count is refused with a status of its own before anything starts, although
    // LogoAttempts would turn it into zero attempts and the final message would then be the
    // success one.
    const Case cases[] = {
        {"no register connected", 0, 10, 192, Status::NotConnected, "ЭККА не подключен"},
        {"a negative repeat count", 1, -1, 192, Status::LogoBadRepeats,
         "Количество повторений при ошибке не может быть отрицательным"},
    };
    for (const auto& c : cases) {
        Bench bench;
        EXPECT_EQ(bench.Write(Pattern(c.width, 4), MP550T, c.registerNumber, c.repeats).status, c.status) << c.what;
        Picture picture(10, 10, kBlack);
        EXPECT_EQ(bench.Read(picture, c.registerNumber, c.repeats).status, c.status) << c.what;
        // The 10 by 10 picture must keep its size as well as its pixels, so the refusal has to
        // come before the read prepares the picture.
        EXPECT_EQ(picture, Picture(10, 10, kBlack)) << c.what;
        EXPECT_EQ(bench.reg.TotalAttempts(), 0) << c.what;
        EXPECT_EQ(bench.view.messages, (std::vector<std::string>{c.message, c.message})) << c.what;
        // The progress range is not touched either, so a refused run leaves the bar as it was.
        EXPECT_TRUE(bench.view.ranges.empty()) << c.what;
    }

    // A Neon-W picture narrower than one byte gives no record to send.
    Bench narrow;
    const Outcome outcome = narrow.Write(Pattern(7, 4), NeonW, 1, 10);
    EXPECT_EQ(outcome.status, Status::LogoNothingToWrite);
    EXPECT_EQ(narrow.reg.TotalAttempts(), 0);
    EXPECT_EQ(narrow.view.messages, std::vector<std::string>{std::string(catalog::kLogoNoRecords.source)});
}

TEST(LogoTransfer, ProgressFollowsTheRowsAndRepaintsEveryTenth) {
    std::vector<int> everyRecord;
    for (int i = 1; i <= 25; ++i) everyRecord.push_back(i);
    // The bar goes back to 0 when the run ends, which adds a 26th position after those of the 25
    // rows.
    everyRecord.push_back(0);

    Bench rows;
    rows.transfer.Write(Pattern(192, 25), MP550T, 1, 0);
    EXPECT_EQ(rows.view.ranges, std::vector<int>{200});
    EXPECT_EQ(rows.view.positions, everyRecord);
    // The repaint comes at the first row of each ten, after the bar has moved: 1, 11 and 21 for 25
    // rows.
    EXPECT_EQ(rows.view.repaintsAt, (std::vector<int>{1, 11, 21}));

    // The byte stream sets the range to the picture's bytes and leaves the bar at 0.
    Bench stream;
    stream.transfer.Write(Pattern(384, 100), NeonW, 1, 0);
    EXPECT_EQ(stream.view.ranges, std::vector<int>{4800});
    EXPECT_EQ(stream.view.positions, std::vector<int>{0});
    EXPECT_TRUE(stream.view.repaintsAt.empty());

    Bench read;
    Picture picture;
    // The register is empty, yet the bar moves for each of the 200 records, whether or not an
    // answer holds values. With the return to 0 that makes 201 positions, and the 20th repaint
    // falls at 191.
    read.transfer.Read(picture, 1, 0);
    EXPECT_EQ(read.view.ranges, std::vector<int>{200});
    ASSERT_EQ(read.view.positions.size(), 201u);
    EXPECT_EQ(read.view.positions[199], 200);
    EXPECT_EQ(read.view.positions.back(), 0);
    EXPECT_EQ(read.view.repaintsAt.size(), 20u);
    EXPECT_EQ(read.view.repaintsAt.back(), 191);
}

TEST(LogoTransfer, ReadKeepsTheSizeOfALoadedPicture) {
    Bench bench;
    bench.Write(Pattern(192, 200), MP550T, 1, 0);
    // Narrower and taller than a read. The red value 10 is even, so each loaded pixel counts as a
    // dot, and the blank ones of row 5 match the pattern only if the read painted them white.
    Picture loaded(100, 250, Rgb{10, 20, 30});
    bench.Read(loaded, 1, 0);
    EXPECT_EQ(loaded.Width(), 100);
    EXPECT_EQ(loaded.Height(), 250);
    const Picture pattern = Pattern(192, 200);
    for (int x = 0; x < 100; ++x) EXPECT_EQ(loaded.IsDot(x, 5), pattern.IsDot(x, 5)) << x;
    // Below the rows a read covers, the loaded pixels stay as they were.
    EXPECT_EQ(loaded.Pixel(50, 220), (Rgb{10, 20, 30}));
}

}  // namespace
}  // namespace orvanta::logo
