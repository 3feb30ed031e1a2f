// The window's wire trace, named on the command line or by the settings file's TraceFile key,
// against the simulated register: the file holds every byte the window sent and what came back.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/processes.h"
#include "window_harness.h"

namespace orvanta::app::test {
namespace {

std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The first line and the note of each open say what the trace is about; they hold no bytes.
bool IsNote(const std::string& line) {
    static const std::regex note(R"(^(# | *[0-9]+\.[0-9]{3} # ).*$)");
    return std::regex_match(line, note);
}

// The bytes of the trace's lines in one direction, as one hex text.
std::string Direction(const std::vector<std::string>& lines, char direction) {
    static const std::regex form(R"(^ *[0-9]+\.[0-9]{3} ([<>]) (.*)$)");
    std::string bytes;
    for (const std::string& line : lines) {
        if (IsNote(line)) continue;
        std::smatch match;
        EXPECT_TRUE(std::regex_match(line, match, form)) << line;
        if (match.size() < 3 || match[1].str()[0] != direction || match[2].str() == "(timeout)") continue;
        bytes += (bytes.empty() ? "" : " ") + match[2].str();
    }
    return bytes;
}

struct TraceCase {
    const char* what;
    const char* commandLine;  // "-": not given; a name is made a path in the trace folder
    const char* key;          // "-": no TraceFile key
    const char* traced;       // the file that gets the trace, "" for none
};

std::ostream& operator<<(std::ostream& out, const TraceCase& c) { return out << c.what; }

class WindowTrace : public ::testing::TestWithParam<TraceCase> {};

TEST_P(WindowTrace, HoldsTheConversationWithTheRegister) {
    if (!std::filesystem::exists(ORVANTA_SIM_PATH)) GTEST_SKIP() << "orvanta-sim is not built";
    const TraceCase& c = GetParam();
    QTemporaryDir traces;
    const auto inTraces = [&traces](const std::string& name) {
        return name.empty() ? name : traces.filePath(QString::fromStdString(name)).toStdString();
    };
    orvanta::testing::SimProcess simulator({"--model", "2", "--number", "1"});
    HarnessOptions options;
    options.realLink = true;
    options.offeredPort = simulator.Device();
    if (std::string(c.commandLine) != "-") options.traceFile = inTraces(c.commandLine);
    options.settings = "[Communication]\r\nSpeed=4800\r\n";
    if (std::string(c.key) != "-") options.settings += "TraceFile=" + inTraces(c.key) + "\r\n";
    WindowHarness h(options);
    h.Box("ComboBox4")->setCurrentIndex(2);
    h.window->ConnectOrDisconnect();
    ASSERT_EQ(h.window->state.Connected, 1) << h.interaction->MessageTexts().join(" | ").toStdString();
    h.window->ConnectOrDisconnect();
    EXPECT_TRUE(h.interaction->asked.empty()) << h.interaction->MessageTexts().join(" | ").toStdString();

    // Only the chosen file is there; the other one is never created.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(traces.path().toStdString())) {
        files.push_back(entry.path().filename().string());
    }
    if (*c.traced == '\0') {
        EXPECT_TRUE(files.empty());
        return;
    }
    ASSERT_EQ(files, std::vector<std::string>{c.traced});
    const std::vector<std::string> lines = Lines(inTraces(c.traced));
    ASSERT_FALSE(lines.empty());
    // Every byte the window sent, in order, and the register's answers.
    EXPECT_EQ(Direction(lines, '>'), link::HexBytes(*h.wire));
    EXPECT_FALSE(Direction(lines, '<').empty());
    EXPECT_TRUE(lines.front().starts_with("# orvanta ")) << lines.front();
    const auto firstBytes = std::find_if_not(lines.begin(), lines.end(), IsNote);
    ASSERT_NE(firstBytes, lines.end());
    EXPECT_FALSE(Direction({*firstBytes}, '>').empty()) << "the host speaks first: " << *firstBytes;
}

INSTANTIATE_TEST_SUITE_P(
    Sources, WindowTrace,
    ::testing::Values(TraceCase{"the command line", "cli.trace", "-", "cli.trace"},
                      TraceCase{"the settings key", "-", "key.trace", "key.trace"},
                      TraceCase{"the command line wins over the key", "cli.trace", "key.trace", "cli.trace"},
                      TraceCase{"an empty key means no trace", "-", "", ""},
                      TraceCase{"an empty command line value turns the key off", "", "key.trace", ""}));

// A trace file that cannot be created is named in a message, and the window works without it.
TEST(WindowTraceFailure, SaysSoAndGoesOnWithoutATrace) {
    if (!std::filesystem::exists(ORVANTA_SIM_PATH)) GTEST_SKIP() << "orvanta-sim is not built";
    orvanta::testing::SimProcess simulator({"--model", "0", "--number", "1"});
    for (const bool fromKey : {false, true}) {
        const std::string path = "/nonexistent-orvanta-folder/wire.trace";
        HarnessOptions options;
        options.realLink = true;
        options.offeredPort = simulator.Device();
        if (fromKey) {
            options.settings = "[Communication]\r\nTraceFile=" + path + "\r\n";
        } else {
            options.traceFile = path;
        }
        WindowHarness h(options);
        ASSERT_EQ(h.interaction->asked.size(), 1u) << fromKey;
        const MessageRequest& message = h.interaction->asked[0].message;
        EXPECT_EQ(message.caption, QStringLiteral("Предупреждение"));
        EXPECT_EQ(message.icon, MessageIcon::Warning);
        EXPECT_EQ(message.text, QStringLiteral("Не удалось создать файл трассировки «%1».\n"
                                               "Обмен с ЭККА идёт без трассировки.")
                                    .arg(QString::fromStdString(path)));
        h.window->ConnectOrDisconnect();
        EXPECT_EQ(h.window->state.Connected, 1) << h.interaction->MessageTexts().join(" | ").toStdString();
        EXPECT_EQ(h.interaction->asked.size(), 1u);
        EXPECT_FALSE(std::filesystem::exists("/nonexistent-orvanta-folder"));
    }
}

}  // namespace
}  // namespace orvanta::app::test
