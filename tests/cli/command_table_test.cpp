// The command table is the one list of commands: --help is made from it, and the bash completion
// and the manual page, which are written by hand, must name the same commands with the same
// options. A command added to the table and forgotten in either fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "cli/cli.h"

namespace orvanta::cli {
namespace {

std::string ReadPackagingFile(const std::string& name) {
    std::ifstream in(std::string(ORVANTA_SOURCE_DIR) + "/packaging/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::string OperandWord(Operand operand) {
    switch (operand) {
        case Operand::Page: return "page";
        case Operand::File: return "file";
        case Operand::Folder: return "dir";
        case Operand::None: break;
    }
    return "";
}

TEST(CommandTable, TheBashCompletionOffersEveryCommandWithItsOptions) {
    const std::string script = ReadPackagingFile("bash-completion/orvanta-cli");
#ifdef _WIN32
    // The Windows build's tests run under Wine, which may not reach the source tree's paths; the
    // Linux build checks these files.
    if (script.empty()) GTEST_SKIP() << "the packaging files are not reachable";
#endif
    ASSERT_FALSE(script.empty());

    std::smatch match;
    ASSERT_TRUE(std::regex_search(script, match, std::regex("local commands=\"([^\"]*)\"")));
    std::vector<std::string> names;
    for (const CommandInfo& command : CommandList()) names.emplace_back(command.name);
    EXPECT_EQ(Words(match[1].str()), names);

    // The lines "read) options="--out --interval" first=page ;;" of the case over the command.
    struct Completed {
        std::vector<std::string> options;
        std::string first;
    };
    std::map<std::string, Completed> completed;
    const std::regex line(R"re(\n\s*([a-z| -]+)\) options="([^"]*)"(?: first=([a-z]+))? ;;)re");
    for (auto it = std::sregex_iterator(script.begin(), script.end(), line); it != std::sregex_iterator(); ++it) {
        for (const std::string& name : Words(std::regex_replace((*it)[1].str(), std::regex("\\|"), " "))) {
            completed[name] = {Words((*it)[2].str()), (*it)[3].str()};
        }
    }
    for (const CommandInfo& command : CommandList()) {
        const std::string name(command.name);
        std::vector<std::string> options(command.options.begin(), command.options.end());
        if (options.empty() && command.operand == Operand::None) {
            EXPECT_FALSE(completed.contains(name)) << name;
            continue;
        }
        ASSERT_TRUE(completed.contains(name)) << name << " has no line in the completion";
        EXPECT_EQ(completed[name].options, options) << name;
        EXPECT_EQ(completed[name].first, OperandWord(command.operand)) << name;
    }
}

TEST(CommandTable, TheManualPageDescribesEveryCommandWithItsOptions) {
    const std::string page = std::regex_replace(ReadPackagingFile("man/orvanta-cli.1"), std::regex(R"(\\-)"), "-");
#ifdef _WIN32
    if (page.empty()) GTEST_SKIP() << "the packaging files are not reachable";
#endif
    const std::size_t from = page.find("\n.SH COMMANDS\n");
    ASSERT_NE(from, std::string::npos);
    const std::size_t to = page.find("\n.SH ", from + 1);
    const std::string section = page.substr(from, to - from);

    // Each command's paragraph starts with ".TP" and a line of its synopsis in bold.
    std::map<std::string, std::string> paragraphs;
    const std::regex start(R"(\n\.TP\n\.B[IR]? (?:\\fB)?([a-z-]+))");
    std::vector<std::pair<std::string, std::size_t>> starts;
    for (auto it = std::sregex_iterator(section.begin(), section.end(), start); it != std::sregex_iterator(); ++it) {
        starts.emplace_back((*it)[1].str(), static_cast<std::size_t>(it->position()));
    }
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1].second : section.size();
        paragraphs[starts[i].first] = section.substr(starts[i].second, end - starts[i].second);
    }
    std::set<std::string> described;
    for (const CommandInfo& command : CommandList()) {
        const std::string name(command.name);
        described.insert(name);
        ASSERT_TRUE(paragraphs.contains(name)) << name << " has no paragraph in the manual page";
        for (std::string_view option : command.options) {
            EXPECT_NE(paragraphs[name].find(std::string(option)), std::string::npos)
                << name << " " << option << " is not in the manual page";
        }
    }
    for (const auto& [name, paragraph] : paragraphs) {
        if (name.front() != '-') {
            EXPECT_TRUE(described.contains(name)) << name << " is not a command";
        }
    }
}

}  // namespace
}  // namespace orvanta::cli
