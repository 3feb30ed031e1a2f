// orvanta-cli speaks the language of the system it runs on, or the one --lang names: a refused
// probe, a mistyped command line and the help, data refused before sending, and the end of a run,
// each in that language. The table file
// it writes is the same in every language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/texts.h"
#include "support/processes.h"
#include "support/temp_dir.h"

namespace orvanta::testing {
namespace {

// The words a text has in a language, as the program should print them.
std::string In(catalog::Language language, const catalog::Text& text, std::initializer_list<std::string_view> args) {
    const catalog::Language before = catalog::CurrentLanguage();
    catalog::SetLanguage(language);
    std::string words = catalog::Say(text, args);
    catalog::SetLanguage(before);
    return words;
}

// orvanta-cli with nothing of this process's locale: only the variables given.
RunResult RunWithLocale(const std::vector<std::string>& variables, const std::vector<std::string>& args) {
    std::vector<std::string> all = {"-i"};
    all.insert(all.end(), variables.begin(), variables.end());
    all.push_back(ORVANTA_CLI_PATH);
    all.insert(all.end(), args.begin(), args.end());
    return RunProgram("/usr/bin/env", all);
}

TEST(CliLanguage, MessagesFollowTheLocaleAndLangWhileTheFilesStayTheSame) {
    const struct {
        const char* situation;
        std::vector<std::string> variables;
        std::vector<std::string> options;
        catalog::Language language;
        bool run;  // a whole write and read, besides the refusals
    } cases[] = {
        {"C.UTF-8: Russian, as always", {"LANG=C.UTF-8"}, {}, catalog::Language::Russian, true},
        {"no locale at all: Russian", {}, {}, catalog::Language::Russian, false},
        {"Ukrainian locale", {"LANG=uk_UA.UTF-8"}, {}, catalog::Language::Ukrainian, true},
        {"English locale", {"LANG=en_US.UTF-8"}, {}, catalog::Language::English, true},
        {"LANGUAGE list", {"LANG=ru_RU.UTF-8", "LANGUAGE=de:en"}, {}, catalog::Language::English, false},
        {"--lang over the locale", {"LANG=en_US.UTF-8"}, {"--lang", "uk"}, catalog::Language::Ukrainian, false},
        {"--lang ru over the locale", {"LANG=uk_UA.UTF-8"}, {"--lang", "ru"}, catalog::Language::Russian, false},
    };
    const TempDir dir("cli-language");
    SimProcess sim({"--model", "0", "--number", "1", "--speed", "115200"});
    const std::string missing = "/dev/orvanta-no-such-port";
    std::string operators;
    for (int row = 1; row <= 20; ++row) operators += std::to_string(row) + ";Ivan;1;\r\n";
    const std::string file = dir.File("operators.opr", operators);
    std::string readBack;

    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        const auto run = [&](std::vector<std::string> words) {
            std::vector<std::string> args = c.options;
            args.insert(args.end(), words.begin(), words.end());
            return RunWithLocale(c.variables, args);
        };
        // A port that is not there.
        const RunResult refused = run({"--port", missing, "probe"});
        EXPECT_EQ(refused.status, 2);
        EXPECT_EQ(refused.err.substr(0, refused.err.find(':')), In(c.language, catalog::kLinkOpenFailedCaption, {}))
            << refused.err;
        EXPECT_NE(refused.err.find(In(c.language, catalog::kSystemNoSuchFile, {})), std::string::npos) << refused.err;
        // A command line mistyped, and the help, whose syntax words stay as they are.
        const RunResult mistyped = run({"dance"});
        EXPECT_EQ(mistyped.status, 1);
        EXPECT_EQ(mistyped.err, "orvanta-cli: " + In(c.language, catalog::kUsageUnknownCommand, {"dance"}) + "\n" +
                                    In(c.language, catalog::kUsageTryHelp, {}) + "\n");
        const RunResult help = run({"--help"});
        EXPECT_EQ(help.out.substr(0, help.out.find('\n')),
                  In(c.language, catalog::kHelpHead, {}).substr(0, help.out.find('\n')));
        EXPECT_NE(help.out.find("  probe  "), std::string::npos);
        // Data refused before anything is sent.
        const RunResult bad = run({"--port", sim.Device(), "--speed", "115200", "clear", "1", "--password", "12ab"});
        EXPECT_EQ(bad.status, 4);
        EXPECT_NE(bad.err.find(In(c.language, catalog::kRunBadPassword, {})), std::string::npos) << bad.err;
        if (!c.run) continue;
        // A run to its end, and the table read back, which is data and never translated.
        const RunResult write = run({"--port", sim.Device(), "--speed", "115200", "write", "1", "--in", file});
        EXPECT_EQ(write.status, 0) << write.err;
        EXPECT_NE(write.err.find(In(c.language, catalog::kRunGridDone, {})), std::string::npos) << write.err;
        const RunResult read = run({"--port", sim.Device(), "--speed", "115200", "read", "1"});
        EXPECT_EQ(read.status, 0) << read.err;
        if (readBack.empty()) readBack = read.out;
        EXPECT_EQ(read.out, readBack);
    }
    EXPECT_NE(In(catalog::Language::Ukrainian, catalog::kRunGridDone, {}), catalog::kRunGridDone.source);
    EXPECT_NE(In(catalog::Language::English, catalog::kRunGridDone, {}), catalog::kRunGridDone.source);
    EXPECT_NE(In(catalog::Language::Ukrainian, catalog::kUsageTryHelp, {}), catalog::kUsageTryHelp.source);
}

}  // namespace
}  // namespace orvanta::testing
