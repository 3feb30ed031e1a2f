// The settings file: creation, profile-file reading rules, writes that keep everything else in the
// file, and writes that fail without harming the file.
#include "orvanta/settings.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "settings/settings_fixture.h"

namespace orvanta::settings {
namespace {

namespace fs = std::filesystem;

TEST_F(SettingsFileTest, CreatesTheDefaultEntriesInOrderWithCrLf) {
    SettingsFile file(path_);
    // The result tells whether the call made the file. The directory passed in ends up as the
    // Directory entry of the reports, which is why the start-up test below swaps just that text in
    // kCreated.
    EXPECT_TRUE(file.EnsureCreated("/home/engineer/work"));
    EXPECT_EQ(Get(), kCreated);
    // A second call leaves an existing file alone, even one the engineer has changed.
    Put("[Communication]\r\nSpeed=9600\r\n");
    EXPECT_FALSE(file.EnsureCreated("/elsewhere"));
    EXPECT_EQ(Get(), "[Communication]\r\nSpeed=9600\r\n");
}

TEST_F(SettingsFileTest, StartUpReadCreatesAMissingFileAndKeepsTheInitialModelName) {
    SettingsFile file(path_);
    const LoadedSettings loaded = file.Load("/srv/reports");
    EXPECT_TRUE(loaded.created);
    // 19 is the length of "/home/engineer/work". The rest of the file must be the same as after
    // EnsureCreated, so Load and EnsureCreated write the same defaults.
    EXPECT_EQ(Get(),
              std::string(kCreated).replace(std::string(kCreated).find("/home/engineer/work"), 19, "/srv/reports"));
    // A file just created gives the model by name, whereas an existing file without an ECR key
    // gives "0", as the next test shows. Callers have to handle both forms.
    EXPECT_EQ(loaded.connection.model, "Datecs MP-550T");
    EXPECT_EQ(loaded.connection.speed, "4800");
    EXPECT_EQ(loaded.connection.port, "COM1");
    EXPECT_EQ(loaded.connection.number, "1");
    EXPECT_EQ(loaded.reports.directory, "/srv/reports");
    EXPECT_EQ(loaded.reports.operac, "RepOperac.dat");
}

TEST_F(SettingsFileTest, StartUpReadOfAnExistingFileTakesItsValuesAndTheReadDefaults) {
    // Section and key names in another case must still match. The keys left out take their
    // defaults one by one, so a partly filled section is no obstacle.
    Put("[communication]\r\nspeed=19200\r\n[REPORTS]\r\nart=A.txt\r\n");
    SettingsFile file(path_);
    const LoadedSettings loaded = file.Load("/cwd");
    EXPECT_FALSE(loaded.created);
    EXPECT_EQ(loaded.connection.speed, "19200");
    EXPECT_EQ(loaded.connection.port, "COM1");
    EXPECT_EQ(loaded.connection.model, "0");  // a missing ECR key reads as "0", the first model
    EXPECT_EQ(loaded.connection.number, "1");
    EXPECT_EQ(loaded.reports.art, "A.txt");
    EXPECT_EQ(loaded.reports.otd, "RepOtd.dat");
    EXPECT_EQ(loaded.reports.ekl, "EKL.dat");
    EXPECT_EQ(loaded.reports.directory, "/cwd");
    // Defaults used for reading are not stored: Load leaves an existing file byte for byte as it
    // was.
    EXPECT_EQ(Get(), "[communication]\r\nspeed=19200\r\n[REPORTS]\r\nart=A.txt\r\n");
}

// One lookup in a file given as raw bytes. The names asked for may differ from those in the file
// in letter case or in surrounding blanks.
struct LookupCase {
    const char* what;
    std::string file;
    std::string section;
    std::string key;
    std::string expected;  // "<default>" when the lookup must miss
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter. Without
// it a failure would show the struct as a dump of its bytes.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.what; }

class LookupTest : public SettingsFileTest, public ::testing::WithParamInterface<LookupCase> {};

// The default passed in is a text that no case stores, so a miss can be told from a key with an
// empty value: "k=" must give "" and not the default.
TEST_P(LookupTest, FindsOrMisses) {
    const LookupCase& c = GetParam();
    Put(c.file);
    SettingsFile file(path_);
    EXPECT_EQ(file.Read(c.section, c.key, "<default>"), c.expected) << c.what;
}

// Windows-1251 bytes: Отчеты = CE F2 F7 E5 F2 FB, ОТЧЕТЫ = CE D2 D7 C5 D2 DB; the Ukrainian and
// other letters outside 0xC0..0xFF are paired one by one in the code page.
INSTANTIATE_TEST_SUITE_P(
    SettingsFile, LookupTest,
    ::testing::Values(LookupCase{"ASCII case", "[COMMUNICATION]\r\nSPEED=9600\r\n", "Communication", "speed", "9600"},
                      LookupCase{"Russian case", "[\xCE\xF2\xF7\xE5\xF2\xFB]\r\nkey=v\r\n", "\xCE\xD2\xD7\xC5\xD2\xDB",
                                 "KEY", "v"},
                      LookupCase{"Yi", "[s]\r\n\xAF=1\r\n", "s", "\xBF", "1"},
                      LookupCase{"Ghe with upturn", "[s]\r\n\xA5=1\r\n", "s", "\xB4", "1"},
                      LookupCase{"Yo", "[s]\r\n\xB8=1\r\n", "s", "\xA8", "1"},
                      LookupCase{"Byelorussian-Ukrainian I", "[s]\r\n\xB2=1\r\n", "s", "\xB3", "1"},
                      LookupCase{"Ye", "[s]\r\n\xAA=1\r\n", "s", "\xBA", "1"},
                      LookupCase{"Short U", "[s]\r\n\xA1=1\r\n", "s", "\xA2", "1"},
                      LookupCase{"Je is not i", "[s]\r\n\xA3=1\r\n", "s", "\xB3", "<default>"},
                      LookupCase{"Cyrillic A is not NBSP", "[s]\r\n\xC0=1\r\n", "s", "\xA0", "<default>"},
                      LookupCase{"Latin is not Cyrillic", "[s]\r\nA=1\r\n", "s", "\xC0", "<default>"},
                      LookupCase{"blanks around names and equals", "  [ Reports ]  \r\n\t Art \t=\t x.dat \r\n",
                                 "Reports", "Art", "x.dat"},
                      LookupCase{"LF line ends", "[a]\nk=1\n[b]\nk=2\n", "b", "k", "2"},
                      LookupCase{"key of another section", "[a]\r\nk=1\r\n[b]\r\n", "b", "k", "<default>"},
                      LookupCase{"key before any section", "k=1\r\n[a]\r\n", "a", "k", "<default>"},
                      LookupCase{"commented-out key", "[a]\r\n;k=1\r\n", "a", "k", "<default>"},
                      LookupCase{"first section of a name wins", "[a]\r\nk=1\r\n[b]\r\n[A]\r\nk=2\r\n", "a", "k", "1"},
                      LookupCase{"first key of a name wins", "[a]\r\nk=1\r\nK=2\r\n", "a", "k", "1"},
                      LookupCase{"empty value is a value", "[a]\r\nk=\r\n", "a", "k", ""},
                      LookupCase{"value keeps later equals signs", "[a]\r\nk=x=y\r\n", "a", "k", "x=y"},
                      LookupCase{"double quotes", "[a]\r\nk=\"COM 3\"\r\n", "a", "k", "COM 3"},
                      LookupCase{"single quotes keep inner blanks", "[a]\r\nk=  ' x '  \r\n", "a", "k", " x "},
                      LookupCase{"one pair only", "[a]\r\nk=\"\"x\"\"\r\n", "a", "k", "\"x\""},
                      LookupCase{"mismatched quotes stay", "[a]\r\nk=\"x'\r\n", "a", "k", "\"x'"},
                      LookupCase{"a lone quote stays", "[a]\r\nk=\"\r\n", "a", "k", "\""},
                      LookupCase{"empty quotes", "[a]\r\nk=\"\"\r\n", "a", "k", ""},
                      LookupCase{"no final line end", "[a]\r\nk=last", "a", "k", "last"}),
    [](const ::testing::TestParamInfo<LookupCase>& param) { return "Case" + std::to_string(param.index); });

TEST_F(SettingsFileTest, MissingOrUnreadableFileReadsAsTheDefault) {
    SettingsFile missing(path_);
    EXPECT_EQ(missing.Read("Communication", "Speed", "4800"), "4800");
    // A directory at the path exists but cannot be read as a file. Reads must fall back to the
    // default just as for a missing file, and a write must be refused without removing or
    // replacing the directory.
    fs::create_directory(path_);  // a directory where the file should be
    SettingsFile directory(path_);
    EXPECT_EQ(directory.Read("Communication", "Speed", "4800"), "4800");
    EXPECT_EQ(directory.ReadConnection().port, "COM1");
    EXPECT_FALSE(directory.Write("Communication", "Speed", "9600"));
    EXPECT_TRUE(fs::is_directory(path_));
}

TEST_F(SettingsFileTest, ConnectionValuesAreCutTo29AndReportValuesTo499) {
    // The lengths lie on both sides of the limits. 40 digits are cut to 29 and 600 letters to 499,
    // while the number of 29 characters and the art name of 499 sit exactly on the limit and must
    // come back whole.
    const std::string speed(40, '7');
    const std::string port = "/dev/serial/by-id/usb-0123456789";  // 32 characters
    const std::string number(29, '3');
    const std::string directory(600, 'd');
    const std::string art(499, 'a');
    Put("[Communication]\r\nSpeed=" + speed + "\r\nSerialPort=" + port + "\r\nNumECR=" + number +
        "\r\n[TypeECR]\r\nECR=\"" + std::string(35, 'm') + "\"\r\n[Reports]\r\nDirectory=" + directory +
        "\r\nArt=" + art + "\r\n");
    SettingsFile file(path_);
    const ConnectionSettings connection = file.ReadConnection();
    EXPECT_EQ(connection.speed, speed.substr(0, 29));
    EXPECT_EQ(connection.port, port.substr(0, 29));
    EXPECT_EQ(connection.number, number);
    // Cutting before unquoting would keep the opening quote and 28 letters, with no closing quote
    // left to pair it with.
    EXPECT_EQ(connection.model, std::string(29, 'm'));  // cut after the quotes are taken off
    const ReportSettings reports = file.ReadReports("/cwd");
    EXPECT_EQ(reports.directory, directory.substr(0, 499));
    EXPECT_EQ(reports.art, art);
    // A report default longer than the limit is cut like a stored value.
    EXPECT_EQ(SettingsFile(path_ + ".none").ReadReports(std::string(700, 'c')).directory.size(), 499u);
}

TEST_F(SettingsFileTest, ANetworkPortIsReadWholeWhereADeviceNameIsCut) {
    // Both values are longer than the 29 characters a device name is held to. The first has 30, so
    // a cut would turn port 4001 into 400, which still looks valid but leads to another port.
    for (const std::string port : {"rfc2217://192.168.100.200:4001", "tcp://shop-12.example.net:20001"}) {
        Put("[Communication]\r\nSerialPort=" + port + "\r\n");
        EXPECT_EQ(SettingsFile(path_).ReadConnection().port, port);
    }
}

TEST_F(SettingsFileTest, WritingAKeyChangesOnlyItsLine) {
    // LF-only and CR LF lines, comments, blank lines, odd spacing, bytes above 0x7F, an unknown
    // section and no line end at the very end: all of it must come back byte for byte.
    const std::string before =
        "; Orvanta settings \xEA\xEE\xEC\xEC\xE5\xED\xF2\xE0\xF0\xE8\xE9\r\n"
        "\r\n"
        "[Communication]\r\n"
        "  Speed = 4800   ; not a comment: part of the value\n"
        "serialport=COM1\r\n"
        "[Mine]\r\n"
        "x=\x80\x98\xFF\r\n"
        "[TypeECR]\r\n"
        "ECR=Neon";
    Put(before);
    SettingsFile file(path_);
    ASSERT_TRUE(file.Write("COMMUNICATION", "speed", "115200"));
    // The line found keeps the file's spelling "Speed", not the caller's "speed", and its own LF
    // end. Its indentation, the blanks around the equals sign and the whole old value, including
    // the part after ";", are replaced.
    EXPECT_EQ(Get(),
              "; Orvanta settings \xEA\xEE\xEC\xEC\xE5\xED\xF2\xE0\xF0\xE8\xE9\r\n"
              "\r\n"
              "[Communication]\r\n"
              "Speed=115200\n"
              "serialport=COM1\r\n"
              "[Mine]\r\n"
              "x=\x80\x98\xFF\r\n"
              "[TypeECR]\r\n"
              "ECR=Neon");
    // The ECR line is the last one and has no line end. Replacing its value must not add one, so
    // the file still ends right after "Neon-W".
    ASSERT_TRUE(file.WriteModel("Neon-W"));
    EXPECT_EQ(Get().substr(Get().size() - 12), "\r\nECR=Neon-W");
    EXPECT_EQ(file.Read("Mine", "x", ""), "\x80\x98\xFF");
    // The settings file is the single entry left in the folder, so a write leaves no temporary
    // file behind.
    EXPECT_EQ(Entries(), std::vector<std::string>{"Orvanta.ini"});
}

TEST_F(SettingsFileTest, NewKeyGoesAtTheEndOfItsSectionAndNewSectionAtTheEndOfTheFile) {
    Put("[Communication]\r\nSpeed=4800\r\n\r\n; port of the bench register\r\n[Reports]\r\nArt=a\r\n");
    SettingsFile file(path_);
    // The key goes after the last entry of the section, before the blank line and the comment.
    // Those stand just above the next header, and a key placed after them would separate the
    // comment from the section it precedes.
    ASSERT_TRUE(file.Write("Communication", "NumECR", "3"));
    ASSERT_TRUE(file.Write("Clear", "OperatorPassword", "1234"));
    EXPECT_EQ(Get(),
              "[Communication]\r\nSpeed=4800\r\nNumECR=3\r\n\r\n; port of the bench register\r\n"
              "[Reports]\r\nArt=a\r\n[Clear]\r\nOperatorPassword=1234\r\n");

    // A file whose last line has no line end gets one before anything is added after it.
    Put("[Communication]\r\nSpeed=4800");
    // Without the added line end the new key would run on from the old value and read as
    // "4800SerialPort=ttyUSB0". The section added next relies on the line end written here.
    ASSERT_TRUE(file.Write("Communication", "SerialPort", "ttyUSB0"));
    ASSERT_TRUE(file.Write("TypeECR", "ECR", "Neon"));
    EXPECT_EQ(Get(), "[Communication]\r\nSpeed=4800\r\nSerialPort=ttyUSB0\r\n[TypeECR]\r\nECR=Neon\r\n");

    // A section header with no entries takes the key right after it.
    Put("[TypeECR]\r\n[Reports]\r\n");
    ASSERT_TRUE(file.Write("TypeECR", "ECR", "0"));
    EXPECT_EQ(Get(), "[TypeECR]\r\nECR=0\r\n[Reports]\r\n");
}

TEST_F(SettingsFileTest, WrittenValuesReadBackUnchanged) {
    std::string high;
    // Covers each byte from 0x80 to 0xFF. The counter is an int because an 8-bit one could never
    // exceed 0xFF to end the loop.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        high += static_cast<char>(byte);
    }
    // Reading strips outer blanks and one pair of matching quotes, so some of these values cannot
    // be stored bare. " leading" would lose its blank and "\"quoted\"" its quotes, and each needs
    // an extra pair around it in the file. The length 10 given for the value with a NUL keeps the
    // string from ending at that byte.
    const std::vector<std::string> values = {
        "",           "4800", " leading", "trailing\t",      "\"quoted\"", "'single'",
        "\"",         "a=b",  "; x",      "[not a section]", high,         std::string("nul\0inside", 10),
        " \"both\" ",
    };
    SettingsFile file(path_);
    // The values are written one after another to the same key. The first write finds no file and
    // makes it, and each later one has to replace the entry before it, whatever quoting that one
    // had.
    for (const std::string& value : values) {
        ASSERT_TRUE(file.Write("Reports", "Directory", value)) << value;
        EXPECT_EQ(file.Read("Reports", "Directory", "<default>"), value);
    }
    // One entry, however often it was written.
    const std::string content = Get();
    // The first and last occurrence being at the same place proves there is just one Directory
    // line. A duplicate would be hard to notice otherwise, because reading takes the first.
    EXPECT_EQ(content.find("Directory="), content.rfind("Directory="));
}

TEST_F(SettingsFileTest, RefusedWritesLeaveTheFileAlone) {
    Put(kCreated);
    SettingsFile file(path_);
    // A line break in a value would end the entry and let the rest be read as a section and key of
    // their own. The names below are refused because they could not be read back: "=" would end
    // the key early, a leading ";" makes a comment, a leading "[" makes a header, and "]" closes
    // the section name.
    EXPECT_FALSE(file.Write("Communication", "Speed", "96\r\n[Evil]\r\nx=1"));
    EXPECT_FALSE(file.Write("Communication", "Sp=eed", "1"));
    EXPECT_FALSE(file.Write("Communication", "", "1"));
    EXPECT_FALSE(file.Write("Communication", ";Speed", "1"));
    EXPECT_FALSE(file.Write("Communication", "[Speed", "1"));
    EXPECT_FALSE(file.Write("Comm]unication", "Speed", "1"));
    EXPECT_FALSE(file.Write("", "Speed", "1"));
    EXPECT_FALSE(file.Write("Communication", "Speed\n", "1"));
    EXPECT_EQ(Get(), kCreated);
}

TEST_F(SettingsFileTest, RegisterNumberIsStoredOnlyFromOneToFive) {
    struct Case {
        std::string text;
        bool stored;
    };
    // Just digits are accepted, with no sign or blanks, and their value must be 1 to 5. Leading
    // zeros do not count, so "05" passes and "000" does not. The long number ends in 3 and is too
    // big for a 64-bit integer, so it must be refused and not wrap round to a small value.
    const std::vector<Case> cases = {
        {"1", true},
        {"5", true},
        {"05", true},
        {"0", false},
        {"6", false},
        {"12", false},
        {"", false},
        {"-1", false},
        {"+3", false},
        {" 3", false},
        {"3a", false},
        {"000", false},
        {"100000000000000000000003", false},
    };
    for (const Case& c : cases) {
        Put("[Communication]\r\nNumECR=2\r\n");
        SettingsFile file(path_);
        EXPECT_EQ(file.WriteRegisterNumber(c.text), c.stored) << c.text;
        // An accepted number is stored as typed, so "05" does not become "5". A refused one leaves
        // the earlier 2 in place.
        EXPECT_EQ(file.Read("Communication", "NumECR", ""), c.stored ? c.text : "2") << c.text;
    }
}

TEST_F(SettingsFileTest, OperatorPasswordIsOneToEightDigits) {
    struct Case {
        const char* file;  // nullptr: no file
        std::optional<std::string> password;
    };
    // A missing key and a bad value are kept apart. Without the key the default "0000" applies,
    // but a key that is present and empty, too long or not all digits gives no password at all, so
    // a typing error does not turn silently into the default. The password stays text: "007" keeps
    // its zeros. Outer blanks and quotes are taken off before the check, while the blank inside "1
    // 2" makes it invalid.
    const std::vector<Case> cases = {
        {nullptr, "0000"},
        {"[Clear]\r\n", "0000"},
        {"[Clear]\r\nOperatorPassword=12345678\r\n", "12345678"},
        {"[clear]\r\noperatorpassword= 42 \r\n", "42"},
        {"[Clear]\r\nOperatorPassword=\"007\"\r\n", "007"},
        {"[Clear]\r\nOperatorPassword=123456789\r\n", std::nullopt},
        {"[Clear]\r\nOperatorPassword=12a\r\n", std::nullopt},
        {"[Clear]\r\nOperatorPassword=-1\r\n", std::nullopt},
        {"[Clear]\r\nOperatorPassword=\r\n", std::nullopt},
        {"[Clear]\r\nOperatorPassword=1 2\r\n", std::nullopt},
    };
    for (const Case& c : cases) {
        std::error_code error;
        // The overload with an error code does not throw, so the first round may run with no file
        // there.
        fs::remove(path_, error);
        if (c.file != nullptr) {
            Put(c.file);
        }
        EXPECT_EQ(SettingsFile(path_).OperatorPassword(), c.password) << (c.file ? c.file : "no file");
    }
    // The default must meet the same rule as stored passwords.
    EXPECT_TRUE(IsValidOperatorPassword(kDefaultOperatorPassword));
}

TEST_F(SettingsFileTest, TraceFileIsReadAsStoredAndNeverCreated) {
    struct Case {
        const char* file;  // nullptr: no file
        std::string trace;
    };
    // An empty result means no trace, and a missing file, a missing key and an empty value all
    // give it. A blank inside the path is kept while those around it are trimmed, bytes above 0x7F
    // pass unchanged, and a TraceFile key under another section is not used.
    const std::vector<Case> cases = {
        {nullptr, ""},
        {"[Communication]\r\nSpeed=9600\r\n", ""},
        {"[Communication]\r\nTraceFile=\r\n", ""},
        {"[communication]\r\ntracefile = /tmp/wire trace.txt \r\n", "/tmp/wire trace.txt"},
        {"[Communication]\r\nTraceFile=\"\xCB\xEE\xE3.txt\"\r\n", "\xCB\xEE\xE3.txt"},
        {"[Reports]\r\nTraceFile=elsewhere.txt\r\n", ""},
    };
    for (const Case& c : cases) {
        std::error_code error;
        fs::remove(path_, error);
        if (c.file != nullptr) {
            Put(c.file);
        }
        EXPECT_EQ(SettingsFile(path_).TraceFile(), c.trace) << (c.file ? c.file : "no file");
    }
    // A file created with the defaults holds no trace key: the trace stays off until it is set.
    fs::remove(path_);
    SettingsFile created(path_);
    ASSERT_TRUE(created.EnsureCreated("/home"));
    EXPECT_EQ(Get().find("TraceFile"), std::string::npos);
}

TEST_F(SettingsFileTest, GarbageIsReadWithoutHarmAndKeptByWrites) {
    std::string garbage;
    // A fixed seed gives the same bytes in each run, so a failure can be repeated. The unsigned
    // arithmetic wraps round by definition, and the shift takes bits 16 to 23, since the lowest
    // bits of such a generator repeat after short periods.
    unsigned state = 12345;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1103515245u + 12345u;
        garbage += static_cast<char>(state >> 16);
    }
    garbage += "\r\nno equals sign here\r\n[unclosed section\r\n=value without key\r\n";
    // A lone CR does not end a line. The header counts although text follows its "]", but
    // "Speed=lone CR" on the same line is not an entry. WriteSpeed therefore has to add a key and
    // not replace one.
    garbage += "[Communication]\rSpeed=lone CR\r\n";
    // A line of 1048576 characters shows that lines are not limited to a fixed buffer.
    garbage += std::string(1 << 20, 'L') + "\n";
    garbage += "[]\r\n[";
    Put(garbage);
    SettingsFile file(path_);
    (void)file.Read("Communication", "Speed", "4800");
    (void)file.ReadConnection();
    (void)file.ReadReports("/cwd");
    EXPECT_EQ(file.Read("unclosed section", "missing", "d"), "d");
    ASSERT_TRUE(file.WriteSpeed("9600"));
    // The new key follows the last line of the first [Communication] section, the long line.
    std::string expected = garbage;
    // A header with an empty name still ends the section before it, so the key goes in front of
    // "[]" and not at the end of the file.
    expected.insert(expected.find("[]\r\n["), "Speed=9600\r\n");
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both strings, each over a megabyte
    // long, on a mismatch.
    EXPECT_TRUE(Get() == expected);
    EXPECT_EQ(file.Read("Communication", "Speed", ""), "9600");
}

TEST(SettingsFilePathTest, JoinsWithOneSeparator) {
    // A separator is added just when the directory does not end in one, and a backslash counts as
    // well as a slash. An empty directory gives the bare file name, because "/Orvanta.ini" would
    // point at the root folder.
    EXPECT_EQ(SettingsFilePath("/home/e/"), "/home/e/Orvanta.ini");
    EXPECT_EQ(SettingsFilePath("/home/e"), "/home/e/Orvanta.ini");
    EXPECT_EQ(SettingsFilePath("C:\\Work\\"), "C:\\Work\\Orvanta.ini");
    EXPECT_EQ(SettingsFilePath(""), "Orvanta.ini");
}

// The interface language: read only when the value names a language as catalog::LanguageCode
// spells it, and written into its own section with the rest of the file kept.
TEST_F(SettingsFileTest, InterfaceLanguageIsReadOnlyWhenValidAndWrittenBesideTheRest) {
    struct Case {
        const char* file;
        std::optional<catalog::Language> read;
    };
    // The two-letter codes are accepted, quoted or not. The full name "Ukrainian", an empty value
    // and a key in another section all give no language, which leaves the choice to the caller.
    for (const Case& c : {Case{"", std::nullopt}, Case{"[Interface]\r\nLanguage=uk\r\n", catalog::Language::Ukrainian},
                          Case{"[Interface]\r\nLanguage=\"en\"\r\n", catalog::Language::English},
                          Case{"[Interface]\r\nLanguage=Ukrainian\r\n", std::nullopt},
                          Case{"[Interface]\r\nLanguage=\r\n", std::nullopt},
                          Case{"[Communication]\r\nLanguage=ru\r\n", std::nullopt}}) {
        SCOPED_TRACE(c.file);
        Put(c.file);
        EXPECT_EQ(SettingsFile(path_).Language(), c.read);
    }

    // "de" is not one of the codes used above, yet the key exists, so the write must replace it in
    // place and not add a second Language line. The comment, the other section and the unknown key
    // after it have to come through unchanged.
    const std::string kept = "; mine\r\n[Communication]\r\nSpeed=9600\r\n[Interface]\r\nLanguage=de\r\nOther=1\r\n";
    Put(kept);
    SettingsFile file(path_);
    ASSERT_TRUE(file.WriteLanguage(catalog::Language::English));
    EXPECT_EQ(Get(), "; mine\r\n[Communication]\r\nSpeed=9600\r\n[Interface]\r\nLanguage=en\r\nOther=1\r\n");
    EXPECT_EQ(file.Language(), catalog::Language::English);
}

}  // namespace
}  // namespace orvanta::settings
