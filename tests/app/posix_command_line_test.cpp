// The command line of the window program on a machine without a display: the usage and the
// mistakes must be answered before the program needs one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/processes.h"
#include "window_harness.h"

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
                      CommandLineCase{{"--port", "/dev/ttyS0", "--model"}, 1, "", "Missing value after '--model'"},
                      CommandLineCase{{"--port", "/dev/ttyS0", "--model", "Vega"}, 1, "", "unknown model 'Vega'."},
                      CommandLineCase{{"--model", "5"}, 1, "", "unknown model '5'."},
                      // A language is refused as a model is, whatever the settings file or the system says.
                      CommandLineCase{{"--lang", "xx"}, 1, "", "orvanta: unknown language 'xx'."},
                      CommandLineCase{{"--lang", "RU"}, 1, "", "unknown language 'RU'."},
                      CommandLineCase{{"--lang"}, 1, "", "Missing value after '--lang'"},
                      CommandLineCase{{"--lang", "xx", "--help"}, 1, "", "unknown language 'xx'."},
                      // The help in a chosen language is printed without a display as well.
                      CommandLineCase{{"--lang", "uk", "--help"}, 0, "--lang <LANG>", ""},
                      CommandLineCase{{"--help", "--lang", "en"}, 0, "--port <PATH>", ""},
                      CommandLineCase{{"--trace"}, 1, "", "Missing value after '--trace'"}));

TEST(WindowCommandLineUsage, ShowsTheEngineersOptionsOnly) {
    if (!std::filesystem::exists(WindowProgram())) GTEST_SKIP() << "orvanta is not built";
    NoDisplay noDisplay;
    const auto result = orvanta::testing::RunProgram(WindowProgram().string(), {"--help"}, 20000);
    ASSERT_EQ(result.status, 0) << result.err;
    for (const char* hidden : {"--screenshots", "--connect", "platform", "--style"}) {
        EXPECT_EQ(result.out.find(hidden), std::string::npos) << hidden << " in:\n" << result.out;
    }
    for (const char* shown : {"--port <PATH>", "--model <MODEL>", "--trace <FILE>", "--lang <LANG>"}) {
        EXPECT_NE(result.out.find(shown), std::string::npos) << shown << " not in:\n" << result.out;
    }
}

// A model named on the command line is selected in the model box at start-up, by name in any case
// or by number, in place of the one the settings file names; the rest of the start-up follows it.
TEST(WindowCommandLineModel, IsSelectedInTheModelBox) {
    struct Case {
        orvanta::tables::DeviceModel model;
        const char* shown;
        const char* end;  // "Конец"
        bool dos;         // "Кодировка DOS" shown
    };
    for (const Case& c : {Case{orvanta::tables::DeviceModel::Neon, "Neon", "10000", false},
                          Case{orvanta::tables::DeviceModel::MP50Junior, "Datecs MP-50 Junior", "5000", false},
                          Case{orvanta::tables::DeviceModel::MP5043, "Datecs MP-50.43", "5840", true}}) {
        orvanta::app::test::HarnessOptions options;
        options.settings = "[TypeECR]\r\nECR=Neon-W\r\n";
        options.offeredModel = c.model;
        orvanta::app::test::WindowHarness h(options);
        EXPECT_EQ(h.Box("ComboBox4")->currentText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(h.Edit("Edit3")->text(), QString::fromUtf8(c.end)) << c.shown;
        EXPECT_EQ(!h.Hidden("CheckBox6"), c.dos) << c.shown;
        // Connecting connects that model, and it is what the settings file keeps.
        h.RegisterAnswers();
        h.window->ConnectOrDisconnect();
        EXPECT_EQ(h.Label("Label3")->text(), QString::fromUtf8(c.shown) + QStringLiteral(" подключена"));
        EXPECT_EQ(orvanta::settings::SettingsFile(h.SettingsPath()).Read("TypeECR", "ECR", ""), c.shown);
    }
}

// What the window shows that a model choice may change: its title, and for every control its
// caption and whether it is hidden, and for a grid its shape, its header row and its first column.
// "Кодировка DOS" is left out: the start-up shows it for the model it selects, while a choice in
// the box leaves it to the connect.
QStringList Look(const orvanta::app::MainWindow& window) {
    QStringList look{window.windowTitle()};
    for (const auto& [name, widget] : window.Controls().Widgets()) {
        if (name == "CheckBox6") continue;
        QString line = QString::fromStdString(name) + (widget->isHidden() ? QStringLiteral(" hidden") : QString());
        for (const char* property : {"text", "title"}) {
            const QVariant value = widget->property(property);
            if (value.isValid()) line += QStringLiteral(" %1=%2").arg(QString::fromLatin1(property), value.toString());
        }
        if (const orvanta::app::ByteGridModel* grid = window.Grid(name)) {
            line += QStringLiteral(" %1x%2").arg(grid->RowCount()).arg(grid->ColumnCount());
            for (int column = 0; column < grid->ColumnCount(); ++column)
                line += QStringLiteral("|") + grid->CellText(0, column);
            for (int row = 1; row < grid->RowCount() && row < 40; ++row)
                line += QStringLiteral("|") + grid->CellText(row, 0);
        }
        look << line;
    }
    look.sort();
    return look;
}

// A model named on the command line leaves the window as choosing it in the model box does, before
// any connect: the title and the connection group name it, and the grids and parameter pages take
// its shape.
TEST(WindowCommandLineModel, LaysTheWindowOutAsChoosingItInTheBox) {
    for (int model = 0; model < orvanta::tables::kModelCount; ++model) {
        orvanta::app::test::WindowHarness chosen;
        chosen.PickModel(model);
        orvanta::app::test::HarnessOptions options;
        options.offeredModel = static_cast<orvanta::tables::DeviceModel>(model);
        orvanta::app::test::WindowHarness named(options);
        EXPECT_EQ(Look(*named.window), Look(*chosen.window)) << "model " << model;
    }
    // The demo's register: the window names the Neon, not the first model of the box.
    orvanta::app::test::HarnessOptions options;
    options.offeredModel = orvanta::tables::DeviceModel::Neon;
    orvanta::app::test::WindowHarness demo(options);
    EXPECT_EQ(demo.window->windowTitle(), QStringLiteral("Программирование Neon"));
    EXPECT_EQ(demo.window->Find("GroupBox1")->property("title").toString(), QStringLiteral("Подключить Neon"));
}

// The whole program against the simulated register: --port, --model and --trace from the command
// line, connected by the unattended picture run, leave the model connected and the trace written.
TEST(WindowCommandLineModel, ConnectsTheNamedModelAndTracesTheLine) {
    if (!std::filesystem::exists(WindowProgram())) GTEST_SKIP() << "orvanta is not built";
    orvanta::testing::SimProcess simulator({"--model", "Neon", "--number", "1"});
    QTemporaryDir work;
    const std::string folder = work.path().toStdString();
    const std::string trace = folder + "/wire.trace";
    // Run in the temporary folder, which holds no settings file, with the user's configuration
    // folder inside it, where the window then keeps the file.
    const auto result = orvanta::testing::RunProgram(
        "/bin/sh", {"-c", "cd \"$0\" && XDG_CONFIG_HOME=\"$0/config\" exec \"$@\"", folder, WindowProgram().string(),
                    "-platform", "offscreen", "--port", simulator.Device(), "--model", "neon", "--trace", trace,
                    "--connect", "--screenshots", folder + "/pictures"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(std::filesystem::exists(folder + "/pictures/connected-model2-page00-TabSheet1.png")) << result.out;
    std::ifstream in(trace);
    // The trace says what made it, then which port, register and model the line was opened for,
    // then the bytes.
    std::string header, opened, first;
    ASSERT_TRUE(std::getline(in, header) && std::getline(in, opened) && std::getline(in, first)) << "no trace written";
    EXPECT_TRUE(header.starts_with("# orvanta ")) << header;
    EXPECT_NE(opened.find("# открытие порта " + simulator.Device() + ", скорость 4800, номер 1, модель Neon"),
              std::string::npos)
        << opened;
    EXPECT_NE(first.find(" > "), std::string::npos) << first;
    EXPECT_EQ(orvanta::settings::SettingsFile(folder + "/config/orvanta/Orvanta.ini").Read("TypeECR", "ECR", ""),
              "Neon");
    EXPECT_FALSE(std::filesystem::exists(folder + "/Orvanta.ini"));
}

}  // namespace
