// Report answers turned into export lines, the separator, and the paths of the export files.
#include "orvanta/reports.h"
#include "reports/report_plan.h"

#include <gtest/gtest.h>

#include <string>

namespace orvanta::reports {
namespace {

// Traced on the first row: "x;7;a;b;" loses everything up to and including its first ";", giving
// "7;a;b;", then its last character, giving "7;a;b", and each ";" left becomes the separator.
// "65;" has nothing left after the first step, so the line is empty. "abc" has no first field to
// cut and loses just its last character.
TEST(ReportLine, DropsTheFirstFieldAndTheClosingSeparator) {
    struct Case {
        const char* what;
        std::string answer;
        char separator;
        std::string line;
    };
    const Case cases[] = {
        {"fields x, 7, a, b with \";\"", "x;7;a;b;", ';', "7;a;b"},
        {"fields x, 7, a, b with \",\"", "x;7;a;b;", ',', "7,a,b"},
        {"a tab", "65;12;1.000;25.50;", '\t', "12\t1.000\t25.50"},
        {"empty fields stay", "x;7;;b;", ',', "7,,b"},
        {"only the leading fields", "65;1;", ',', "1"},
        {"one field", "65;", ',', ""},
        {"empty answer", "", ',', ""},
        // The last character goes whatever it is: the register always closes its last field.
        {"an unclosed last field", "x;7;a", ',', "7,"},
        {"no \";\" at all", "abc", ',', "ab"},
        {"bytes pass through", "x;\xC0\xFF;\x98;", ',', "\xC0\xFF,\x98"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReportLine(c.answer, c.separator), c.line) << c.what;
}

// The second call must add to what the first one left in the string, and the last line gets its CR
// LF as well.
TEST(ReportLine, AppendsEachLineWithCrLf) {
    std::string file;
    AppendReportLine(file, "x;7;a;b;", ',');
    AppendReportLine(file, "x;8;c;d;", ',');
    EXPECT_EQ(file, "7,a,b\r\n8,c,d\r\n");
}

TEST(ReportSeparator, IsTheFirstByteOfTheEditOrSemicolon) {
    struct Case {
        std::string text;
        char separator;
    };
    // A separator is a single byte, so ",;" gives "," and the rest of the text is ignored. "\xB9"
    // checks that a byte above 127 comes through unchanged.
    const Case cases[] = {{"", ';'}, {";", ';'}, {",", ','}, {",;", ','}, {"\t", '\t'}, {"\xB9", '\xB9'}};
    for (const auto& c : cases) EXPECT_EQ(ReportSeparator(c.text), c.separator) << '"' << c.text << '"';
}

TEST(ReportFilePath, JoinsDirectoryAndNameWithOneSlash) {
    struct Case {
        std::string directory;
        std::string name;
        std::string path;
    };
    // A slash is added where the directory lacks one, but not after an empty directory, where it
    // would turn a relative name into a path from the root. A backslash does not count as a
    // closing slash.
    const Case cases[] = {
        {"/home/service/reports/", "RepArt.dat", "/home/service/reports/RepArt.dat"},
        {"/home/service/reports", "RepArt.dat", "/home/service/reports/RepArt.dat"},
        {"/", "RepOtd.dat", "/RepOtd.dat"},
        {"", "RepOtd.dat", "RepOtd.dat"},
        {"reports", "RepOpl.dat", "reports/RepOpl.dat"},
        {"odd\\", "RepOpl.dat", "odd\\/RepOpl.dat"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReportFilePath(c.directory, c.name), c.path) << c.directory;
}

TEST(ReportTranslates, OnlyDatecsMp5043WithDosEncoding) {
    for (int model = 0; model < tables::kModelCount; ++model) {
        for (const bool dos : {false, true}) {
            // Model 3 is MP5043, the fourth column of the record count table. The cast in the next
            // line relies on the models being numbered from 0 without gaps.
            const bool expected = model == 3 && dos;
            EXPECT_EQ(ReportTranslates(static_cast<tables::DeviceModel>(model), dos), expected) << model << dos;
        }
    }
}

}  // namespace
}  // namespace orvanta::reports
