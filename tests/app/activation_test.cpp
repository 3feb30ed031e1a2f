// The first activation: pages, port list, grids and what the settings file restores.
#include <gtest/gtest.h>

#include "app/directory_edit.h"
#include "window_harness.h"

namespace orvanta::app::test {
namespace {

// Builds a whole settings file with CRLF line ends. Only four values vary; the report entries are
// fixed, and ReportNamesAndDirectoryComeFromTheFile relies on them. The model may be a name or a
// number such as "0".
std::string Settings(const std::string& speed, const std::string& port, const std::string& number,
                     const std::string& model) {
    return "[Communication]\r\nSpeed=" + speed + "\r\nSerialPort=" + port + "\r\nNumECR=" + number +
           "\r\n[TypeECR]\r\nECR=" + model + "\r\n[Reports]\r\nArt=Goods.dat\r\nDirectory=/srv/reports\r\n";
}

TEST(Activation, StartLooksAsForTheFirstModel) {
    WindowHarness h;
    MainWindow& w = *h.window;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Программирование Datecs MP-550T"));
    EXPECT_EQ(w.ActivePageIndex(), 0);
    for (int number = 1; number <= 24; ++number) {
        const std::string page = "TabSheet" + std::to_string(number);
        // Pages 11 to 15 are the hidden ones; the page name is streamed so that a failure tells
        // which of the 24 went wrong.
        EXPECT_EQ(h.PageShown(page.c_str()), number <= 10 || number >= 16) << page;
    }
    // Row 0 holds the headers, so 10001 rows leave 10000 for goods, and the last row's caption is
    // its own number. Cells are addressed by row, then column.
    EXPECT_EQ(h.Grid("StringGrid1").RowCount(), 10001);
    EXPECT_EQ(h.Grid("StringGrid1").ColumnCount(), 11);
    EXPECT_EQ(h.Grid("StringGrid1").CellText(0, 10), QStringLiteral("Штрих-код"));
    EXPECT_EQ(h.Grid("StringGrid1").CellText(10000, 0), QStringLiteral("10000"));
    EXPECT_EQ(h.Grid("StringGrid5").CellText(12, 0), QStringLiteral("Сервисный текст 4"));
    EXPECT_EQ(h.Grid("StringGrid9").CellText(0, 1), QStringLiteral("Тип (0 - 3))"));
    EXPECT_EQ(h.Label("Label42")->text(), QString());
    EXPECT_TRUE(h.Hidden("Edit37"));
    EXPECT_EQ(h.Label("Label3")->text(), QStringLiteral("Не подключена"));
    EXPECT_EQ(w.state.LogoLoaded, 0);
    for (const char* button : {"Button4", "Button6", "Button8", "Button9"}) EXPECT_FALSE(h.Enabled(button)) << button;
}

// The harness gets no settings here, so both the new file and the boxes must show the defaults.
// The model is stored as the number 0, while its box shows a name.
TEST(Activation, FirstStartCreatesTheSettingsFileWithDefaults) {
    WindowHarness h;
    const std::string ini = h.SettingsText();
    EXPECT_NE(ini.find("Speed=4800"), std::string::npos) << ini;
    EXPECT_NE(ini.find("ECR=0"), std::string::npos) << ini;
    EXPECT_EQ(h.Box("ComboBox2")->currentText(), QStringLiteral("4800"));
    EXPECT_EQ(h.Box("ComboBox1")->currentText(), QStringLiteral("ttyS0")) << "no COM1 here: the first port";
    EXPECT_EQ(h.Box("ComboBox4")->currentText(), QStringLiteral("Datecs MP-550T"));
    EXPECT_EQ(h.Edit("Edit3")->text(), QStringLiteral("10000"));
    EXPECT_EQ(h.Edit("Edit38")->text(), QStringLiteral("RepArt.dat"));
    EXPECT_EQ(h.window->state.SettingsDir.back(), '/');
}

// One start of the window: the settings text it finds, then what each box must show afterwards.
// The expected values are separate from the saved ones because a saved value may be respelled or
// replaced.
struct RestoreCase {
    const char* what;
    std::string settings;
    const char* speed;
    const char* port;
    const char* number;
    const char* model;
    const char* end;
    bool dosShown;
};

// GoogleTest prints a failing parameter through this operator, so the report names the case
// instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& out, const RestoreCase& c) { return out << c.what; }

class Restore : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(Restore, BoxesShowTheSavedChoices) {
    const RestoreCase& c = GetParam();
    HarnessOptions options;
    options.settings = c.settings;
    WindowHarness h(options);
    EXPECT_EQ(h.Box("ComboBox2")->currentText(), QString::fromUtf8(c.speed));
    EXPECT_EQ(h.Box("ComboBox1")->currentText(), QString::fromUtf8(c.port));
    EXPECT_EQ(h.Box("ComboBox3")->currentText(), QString::fromUtf8(c.number));
    EXPECT_EQ(h.Box("ComboBox4")->currentText(), QString::fromUtf8(c.model));
    EXPECT_EQ(h.Edit("Edit3")->text(), QString::fromUtf8(c.end));
    // CheckBox6 is visible only for the model with the DOS code page among these cases.
    EXPECT_EQ(!h.Hidden("CheckBox6"), c.dosShown);
    // The model switch does not run at start: the goods grid keeps its first shape.
    EXPECT_EQ(h.Grid("StringGrid1").RowCount(), 10001);
    // The title also stays that of the first model, even when ComboBox4 already shows a restored
    // "Neon".
    EXPECT_EQ(h.window->windowTitle(), QStringLiteral("Программирование Datecs MP-550T"));
}

// Matching ignores case but shows the list's own spelling, so "TTYUSB0" selects "ttyUSB0". In the
// last case the unknown speed, port and model fall back to 4800, the first port and the first
// model, whereas number 12 is kept as saved. Edit3 follows the restored model, 5840 or 5000 for
// two of them, although the grid keeps its 10001 rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, Restore,
    ::testing::Values(RestoreCase{"saved choices", Settings("19200", "ttyUSB0", "3", "Neon"), "19200", "ttyUSB0", "3",
                                  "Neon", "10000", false},
                      RestoreCase{"names without regard to case", Settings("9600", "TTYUSB0", "1", "neon-w"), "9600",
                                  "ttyUSB0", "1", "Neon-W", "10000", false},
                      RestoreCase{"model with the DOS code page", Settings("4800", "ttyS0", "1", "Datecs MP-50.43"),
                                  "4800", "ttyS0", "1", "Datecs MP-50.43", "5840", true},
                      RestoreCase{"junior", Settings("4800", "ttyS0", "2", "Datecs MP-50 Junior"), "4800", "ttyS0", "2",
                                  "Datecs MP-50 Junior", "5000", false},
                      RestoreCase{"values not in the lists", Settings("57700", "COM9", "12", "Datex"), "4800", "ttyS0",
                                  "12", "Datecs MP-550T", "10000", false}));

// The file names only the goods report, so Edit39 falls back to its default name. The directory is
// saved without a final slash and shown with one.
TEST(Activation, ReportNamesAndDirectoryComeFromTheFile) {
    HarnessOptions options;
    options.settings = Settings("4800", "ttyS0", "1", "0");
    WindowHarness h(options);
    EXPECT_EQ(h.Edit("Edit38")->text(), QStringLiteral("Goods.dat"));
    EXPECT_EQ(h.Edit("Edit39")->text(), QStringLiteral("RepOtd.dat"));
    EXPECT_EQ(h.window->Find<DirectoryEdit>("DirectoryEdit1")->Text(), QStringLiteral("/srv/reports/"));
}

// The offered port joins the harness's two ports, making three, and wins over the saved ttyUSB0.
TEST(Activation, PortFromTheCommandLineIsOfferedFirstAndSelected) {
    HarnessOptions options;
    options.offeredPort = "/dev/pts/4";
    options.settings = Settings("4800", "ttyUSB0", "1", "0");
    WindowHarness h(options);
    QComboBox* ports = h.Box("ComboBox1");
    ASSERT_EQ(ports->count(), 3);
    EXPECT_EQ(ports->itemText(0), QStringLiteral("/dev/pts/4"));
    EXPECT_EQ(ports->currentText(), QStringLiteral("/dev/pts/4"));
}

TEST(Activation, NoPortsLeavesTheBoxEmptyForTyping) {
    HarnessOptions options;
    options.ports = {};
    WindowHarness h(options);
    EXPECT_EQ(h.Box("ComboBox1")->count(), 0);
    EXPECT_TRUE(h.Box("ComboBox1")->isEditable());
}

// The harness has already activated the window, so the StartUp call below is the second one. Page,
// port and cell are first moved off their starting values; a repeated restore would put the port
// back to ttyS0 and show up here.
TEST(Activation, LaterActivationsChangeNothing) {
    WindowHarness h;
    h.window->Pages()->SelectPage(3);
    h.Box("ComboBox1")->setCurrentIndex(1);
    h.Grid("StringGrid4").SetCell(2, 1, "kept");
    h.window->StartUp();
    EXPECT_EQ(h.window->ActivePageIndex(), 3);
    EXPECT_EQ(h.Box("ComboBox1")->currentText(), QStringLiteral("ttyUSB0"));
    EXPECT_EQ(h.Grid("StringGrid4").Cell(2, 1), "kept");
}

}  // namespace
}  // namespace orvanta::app::test
