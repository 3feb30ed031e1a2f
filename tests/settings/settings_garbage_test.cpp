// Settings files with garbage in them: binary bytes, lines that are no entries, huge lines and
// files, sections never closed, keys given twice, NUL bytes and text in UTF-8 (its mark too). The reader gives the
// value a key has or its default, the writer changes one line and keeps every other byte.
#include "orvanta/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "settings/settings_fixture.h"
#include "support/bad_table_files.h"

namespace orvanta::settings {
namespace {

namespace fs = std::filesystem;

// A settings file in a folder of its own, as the other settings tests have it.
class SettingsGarbage : public SettingsFileTest {};

const char kGoodEntries[] =
    "[Communication]\r\nSpeed=9600\r\nSerialPort=ttyUSB0\r\nNumECR=3\r\n"
    "[TypeECR]\r\nECR=Neon\r\n[Reports]\r\nArt=Goods.dat\r\nDirectory=/srv/reports\r\n";

// What the start-up read gives: the four connection values, a report name and the folder.
struct Expected {
    const char* speed;
    const char* port;
    const char* number;
    const char* model;
    const char* art;
    const char* directory;
};
constexpr Expected kGood{"9600", "ttyUSB0", "3", "Neon", "Goods.dat", "/srv/reports"};
constexpr Expected kDefaults{"4800", "COM1", "1", "0", "RepArt.dat", "/cwd"};

void ExpectRead(const SettingsFile& file, const Expected& expected) {
    const ConnectionSettings connection = file.ReadConnection();
    EXPECT_EQ(connection.speed, expected.speed);
    EXPECT_EQ(connection.port, expected.port);
    EXPECT_EQ(connection.number, expected.number);
    EXPECT_EQ(connection.model, expected.model);
    const ReportSettings reports = file.ReadReports("/cwd");
    EXPECT_EQ(reports.art, expected.art);
    EXPECT_EQ(reports.otd, "RepOtd.dat");
    EXPECT_EQ(reports.directory, expected.directory);
}

// Garbage around the entries never hides them, nor turns into values, and a write changes the
// one line it is about and keeps every other byte, garbage included, in a file of any size.
TEST_F(SettingsGarbage, GarbageAroundTheEntriesIsPassedOverAndKept) {
    static const char kNul[] = "Speed\0=1200\r\n[Comm\0unication]\r\nSpeed=2400\r\n";
    const std::string nul(kNul, sizeof kNul - 1);
    std::string tenMegabytes;
    while (tenMegabytes.size() < (std::size_t{10} << 20))
        tenMegabytes += "; a line that a tool wrote again and again\r\n";
    struct Case {
        const char* what;
        std::string before;
        std::string after;
    };
    const Case cases[] = {
        {"binary bytes", testing::RandomBytes(1 << 16, 3) + "\r\n", testing::ElfStart()},
        {"lines without an equals sign", "Speed 1200\r\njust words\r\nCommunication Speed 2400\r\n",
         "NumECR\r\n[TypeECR]ECR\r\n"},
        {"NUL bytes", nul, std::string(300, '\0')},
        {"huge lines", "Speed" + std::string(1 << 22, ' ') + "=1200\r\n" + std::string(1 << 22, 'x') + "\r\n",
         "[" + std::string(1 << 20, 'R') + "\r\nArt=Other.dat\r\n"},
        {"text in UTF-8", "; настройки кассы\r\n[Связь]\r\nSpeed=1200\r\n", "[Отчёты]\r\nArt=Отчёт.dat\r\n"},
        // An editor that saves UTF-8 may start the file with the byte order mark.
        {"the mark of UTF-8 before the first section", "\xEF\xBB\xBF", ""},
        {"ten megabytes of comments", tenMegabytes, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = c.before + kGoodEntries + c.after;
        Put(bytes);
        SettingsFile file(path_);
        ExpectRead(file, kGood);

        ASSERT_TRUE(file.WriteSpeed("19200"));
        std::string expected = bytes;
        expected.replace(expected.find("Speed=9600"), 10, "Speed=19200");
        EXPECT_TRUE(Get() == expected) << "the file changed elsewhere than in the speed";
        EXPECT_EQ(file.ReadConnection().speed, "19200");
    }
}

TEST_F(SettingsGarbage, AFileOfNothingButGarbageReadsAsTheDefaults) {
    const std::string files[] = {
        testing::RandomBytes(1 << 16, 5),
        std::string(4096, '\0'),
        std::string(1 << 20, '='),
        "[Communication\r\n" + std::string(1 << 20, '[') + "\r\n",
        testing::Utf16Le(u"[Communication]\r\nSpeed=9600\r\n", true),
    };
    for (const std::string& bytes : files) {
        SCOPED_TRACE(bytes.substr(0, 16));
        Put(bytes);
        SettingsFile file(path_);
        ExpectRead(file, kDefaults);
        EXPECT_EQ(file.OperatorPassword(), "0000");
        // The file is there, so the start-up read takes it as it is and creates nothing.
        const LoadedSettings loaded = file.Load("/cwd");
        EXPECT_FALSE(loaded.created);
        EXPECT_EQ(loaded.connection.speed, "4800");
        EXPECT_TRUE(Get() == bytes);
    }
}

// A section header without its "]" names the section all the same: the engineer who typed
// "[Communication" meant that section, and the write goes into it rather than into a second one.
TEST_F(SettingsGarbage, SectionNeverClosedStillNamesItsSection) {
    Put("[Communication\r\nSpeed=9600\r\n[TypeECR\r\nECR=Neon");
    SettingsFile file(path_);
    EXPECT_EQ(file.ReadConnection().speed, "9600");
    EXPECT_EQ(file.ReadConnection().model, "Neon");
    ASSERT_TRUE(file.WriteSerialPort("ttyS1"));
    EXPECT_EQ(Get(), "[Communication\r\nSpeed=9600\r\nSerialPort=ttyS1\r\n[TypeECR\r\nECR=Neon");
    ASSERT_TRUE(file.WriteModel("Neon-W"));
    EXPECT_EQ(Get(), "[Communication\r\nSpeed=9600\r\nSerialPort=ttyS1\r\n[TypeECR\r\nECR=Neon-W");
}

// A key or a section given twice: the first one counts, for reading and for writing alike, so a
// value written is the value read back.
TEST_F(SettingsGarbage, DuplicatesTheFirstCountsForReadAndWrite) {
    Put("[Communication]\r\nSpeed=9600\r\nspeed=19200\r\n[TypeECR]\r\nECR=Neon\r\n"
        "[Communication]\r\nSpeed=38400\r\nSerialPort=ttyS9\r\n");
    SettingsFile file(path_);
    EXPECT_EQ(file.ReadConnection().speed, "9600");
    EXPECT_EQ(file.ReadConnection().port, "COM1");
    ASSERT_TRUE(file.WriteSpeed("4800"));
    ASSERT_TRUE(file.WriteSerialPort("ttyUSB0"));
    EXPECT_EQ(Get(),
              "[Communication]\r\nSpeed=4800\r\nspeed=19200\r\nSerialPort=ttyUSB0\r\n[TypeECR]\r\nECR=Neon\r\n"
              "[Communication]\r\nSpeed=38400\r\nSerialPort=ttyS9\r\n");
    EXPECT_EQ(file.ReadConnection().speed, "4800");
    EXPECT_EQ(file.ReadConnection().port, "ttyUSB0");
}

// A value is bytes, whatever they are: a NUL or UTF-8 inside it is kept, and the cut to 29 or 499
// bytes applies to them as to any other; the window then finds no such speed or model and shows its
// first item.
TEST_F(SettingsGarbage, OddValuesAreGivenAsTheyStand) {
    const std::string nulSpeed(
        "96\0"
        "00",
        5);
    const std::string utf8Directory = "/home/инженер/отчёты";
    const std::string longUtf8(600, '\xD0');
    Put("[Communication]\r\nSpeed=" + nulSpeed +
        "\r\n[TypeECR]\r\nECR=Неон\r\n[Reports]\r\nDirectory=" + utf8Directory + "\r\nArt=" + longUtf8 + "\r\n");
    SettingsFile file(path_);
    EXPECT_EQ(file.ReadConnection().speed, nulSpeed);
    EXPECT_EQ(file.ReadConnection().model, "Неон");
    EXPECT_EQ(file.ReadReports("/cwd").directory, utf8Directory);
    EXPECT_EQ(file.ReadReports("/cwd").art, longUtf8.substr(0, kReportValueLimit));
}

}  // namespace
}  // namespace orvanta::settings
