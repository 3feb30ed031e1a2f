// The records of the simulated register and its state file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <unistd.h>

#include "sim/record_store.h"

namespace orvanta::sim {
namespace {

// The process id keeps two test runs going at once out of each other's files, and the name keeps
// the tests of one run apart.
std::string TempPath(const std::string& name) {
    return ::testing::TempDir() + "/orvanta-sim-" + std::to_string(::getpid()) + "-" + name;
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(RecordStore, StateFileKeepsEveryByteAcrossRuns) {
    const std::string path = TempPath("state");
    // Attach loads what it finds at the path, so a leftover file would add records to those
    // expected here.
    std::remove(path.c_str());
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) {
        // 0x0D is the one byte left out because a state line that holds it does not parse:
        // "0;1;0D" is among the damaged lines further down.
        if (byte != 0x0D) everyByte.push_back(static_cast<char>(byte));
    }
    {
        RecordStore store;
        ASSERT_EQ(store.Attach(path), std::nullopt);
        EXPECT_TRUE(store.Put(0, 10000, everyByte));
        // An empty text is a record in its own right. It gets the line "6;1;" and reads back as
        // "", while record 3, never put, reads back as nullopt.
        EXPECT_TRUE(store.Put(6, 1, ""));
        EXPECT_TRUE(store.Put(6, 2, "first"));
        EXPECT_TRUE(store.Put(6, 2, "second"));
        // Every write is in the file at once: a register killed now loses nothing.
        const std::string journal = FileText(path);
        EXPECT_NE(journal.find(StateLine(0, 10000, everyByte) + "\n"), std::string::npos);
        // Writes are appended, so both texts of record 6;2 stand in the journal, "first" as
        // 6669727374 and "second" as 7365636F6E64, and the later line wins on loading.
        EXPECT_TRUE(journal.ends_with("6;2;6669727374\n6;2;7365636F6E64\n")) << journal;
    }
    // Closing compacted the journal to one line a record, after the header.
    const std::string compacted = FileText(path);
    EXPECT_EQ(compacted.substr(compacted.find('\n') + 1),
              StateLine(0, 10000, everyByte) + "\n6;1;\n6;2;7365636F6E64\n");

    RecordStore store;
    ASSERT_EQ(store.Attach(path), std::nullopt);
    EXPECT_EQ(store.SkippedLines(), 0);
    EXPECT_EQ(store.Size(), 3u);
    EXPECT_EQ(store.Get(0, 10000), everyByte);
    EXPECT_EQ(store.Get(6, 1), "");
    EXPECT_EQ(store.Get(6, 2), "second");
    EXPECT_EQ(store.Get(6, 3), std::nullopt);
    // Closing rewrites the file, so it has to come before the removal.
    store.Close();
    std::remove(path.c_str());
}

TEST(RecordStore, SkipsDamagedLines) {
    const std::string path = TempPath("damaged");
    // The last line was cut by a crash in the middle of its hex.
    std::ofstream(path, std::ios::binary) << "# comment\n0;1;41\n\n0;2;4142\r\n0;3;41";
    RecordStore store;
    ASSERT_EQ(store.Attach(path), std::nullopt);
    // Only "0;3;41" counts as skipped. Its hex is whole, but no newline ends it, so it may be the
    // start of a longer text. The comment and the blank line are passed over uncounted, and the
    // "\r" before a newline is dropped.
    EXPECT_EQ(store.SkippedLines(), 1);
    EXPECT_EQ(store.Get(0, 1), "A");
    EXPECT_EQ(store.Get(0, 2), "AB");
    EXPECT_EQ(store.Get(0, 3), std::nullopt);
    std::remove(path.c_str());
}

TEST(RecordStore, ParsesOnlyWellFormedLines) {
    // In order: an odd count of hex digits, digits that are not hex, a table that is no number, an
    // empty record, an empty table, a negative table, no second ";", a 0x0D byte in the text, and
    // a number of ten digits.
    const char* damaged[] = {"0;1;4", "0;1;GG", "x;1;", "0;;41", ";1;41", "-1;1;41", "0;1", "0;1;0D", "1234567890;1;"};
    for (const char* line : damaged) EXPECT_EQ(ParseStateLine(line), std::nullopt) << line;
    const auto entry = ParseStateLine("136;200;00FFff0a");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->table, 136);
    EXPECT_EQ(entry->record, 200);
    // The length is given because the text starts with a zero byte, which would otherwise end the
    // literal at once.
    EXPECT_EQ(entry->text, std::string("\x00\xFF\xFF\x0A", 4));
}

TEST(RecordStore, RefusesAStateFileItCannotWrite) {
    RecordStore store;
    EXPECT_NE(store.Attach(TempPath("no-such-dir") + "/state"), std::nullopt);
    EXPECT_TRUE(store.Put(0, 1, "kept in memory"));
    EXPECT_EQ(store.Get(0, 1), "kept in memory");
}

}  // namespace
}  // namespace orvanta::sim
