// The command line of the window program on a machine without a display: the usage and the
// mistakes must be answered before the program needs one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/processes.h"

namespace {

// The window program sits beside the simulated register in the build folder.
std::filesystem::path WindowProgram() {
    return std::filesystem::path(ORVANTA_SIM_PATH).parent_path().parent_path() / "app" / "orvanta";
}

// Takes the variables that name a display or a platform out of the environment for the length of
// a test, so that a program that tries to open a window finds none.
class NoDisplay {
public:
    NoDisplay() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    ~NoDisplay() {
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (saved_[i]) setenv(kNames[i], saved_[i]->c_str(), 1);
        }
    }
    NoDisplay(const NoDisplay&) = delete;
    NoDisplay& operator=(const NoDisplay&) = delete;

private:
    static constexpr const char* kNames[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    std::vector<std::optional<std::string>> saved_;
};

struct CommandLineCase {
    std::vector<std::string> args;
    int status;
    const char* out;  // found in the standard output; "" for an empty output
    const char* err;  // found in the error output; "" for an empty one
};

std::ostream& operator<<(std::ostream& out, const CommandLineCase& c) {
    for (const auto& arg : c.args) out << arg << ' ';
    return out;
}

class WindowCommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(WindowCommandLine, AnswersWithoutADisplay) {
    if (!std::filesystem::exists(WindowProgram())) GTEST_SKIP() << "orvanta is not built";
    const CommandLineCase& c = GetParam();
    orvanta::testing::RunResult result;
    {
        NoDisplay noDisplay;
        result = orvanta::testing::RunProgram(WindowProgram().string(), c.args, 20000);
    }
    EXPECT_EQ(result.status, c.status) << result.err;
    if (*c.out == '\0') {
        EXPECT_EQ(result.out, "");
    } else {
        EXPECT_NE(result.out.find(c.out), std::string::npos) << result.out;
    }
    if (*c.err == '\0') {
        EXPECT_EQ(result.err, "");
    } else {
        EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("Try 'orvanta --help'."), std::string::npos) << result.err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowCommandLine,
    ::testing::Values(CommandLineCase{{"--help"}, 0, "Usage: orvanta [options]", ""},
                      CommandLineCase{{"-h"}, 0, "--port <PATH>", ""},
                      // The toolkit's own options are no mistakes, whatever else is on the line.
                      CommandLineCase{{"-platform", "offscreen", "--help"}, 0, "--port <PATH>", ""},
                      CommandLineCase{{"--colour"}, 1, "", "Unknown option 'colour'"},
                      CommandLineCase{{"--port"}, 1, "", "Missing value after '--port'"},
                      CommandLineCase{{"/dev/ttyS0"}, 1, "", "unexpected argument '/dev/ttyS0'"},
                      CommandLineCase{{"--port", "/dev/ttyS0", "--model"}, 1, "", "Missing value after '--model'"}));

TEST(WindowCommandLineUsage, ShowsTheEngineersOptionsOnly) {
    if (!std::filesystem::exists(WindowProgram())) GTEST_SKIP() << "orvanta is not built";
    NoDisplay noDisplay;
    const auto result = orvanta::testing::RunProgram(WindowProgram().string(), {"--help"}, 20000);
    ASSERT_EQ(result.status, 0) << result.err;
    for (const char* hidden : {"--screenshots", "--connect", "--model", "platform", "--style"}) {
        EXPECT_EQ(result.out.find(hidden), std::string::npos) << hidden << " in:\n" << result.out;
    }
}

}  // namespace
