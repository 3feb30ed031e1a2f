// The logo page against orvanta-sim: a picture written and read back, the byte stream of the
// Neon-W, reading into a picture of another size, and the repeat count of a failed record.
#include <gtest/gtest.h>

#include <QProgressBar>

#include "app/logo_controller.h"
#include "link/system_port.h"
#include "orvanta/link.h"
#include "logo/logo_records.h"
#include "orvanta/logo.h"
#include "logo/qt/picture_image.h"
#include "logo_test_support.h"
#include "support/processes.h"
#include "transfer_harness.h"

namespace orvanta::app::test {
namespace {

constexpr int kLogoTable = 136;

LogoController& Logo(MainWindow& window) {
    return *window.findChild<LogoController*>(QStringLiteral("LogoController"));
}

// Loads a BMP file of the picture through "Загрузить логотип из файла".
void Load(MainWindow& window, ScriptedInteraction& interaction, const QString& folder, const logo::Picture& picture,
          int depth) {
    const QString path = folder + QStringLiteral("/load.bmp");
    WriteFile(path, BmpOfDepth(picture, depth));
    interaction.fileAnswers.push_back(path);
    window.Find<QPushButton>("Button7")->click();
}

// Dots of the readable pattern where the register's 192 x 200 dots lie, and `outside` elsewhere.
logo::Picture ReadableWithin(int width, int height, logo::Rgb outside) {
    logo::Picture picture(width, height, outside);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (x < logo::kLogoRowPixels && y < logo::kLogoReadRows) {
                picture.SetPixel(x, y, PatternDot(x, y) ? logo::kBlack : logo::kWhite);
            }
        }
    }
    return picture;
}

class LogoRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(LogoRoundTrip, WrittenThenReadBackGivesTheSameDots) {
    const int model = GetParam();
    SimWindow w(model);
    ASSERT_TRUE(w.Connected());
    QTemporaryDir folder;
    const logo::Picture pattern = PatternPicture(logo::kLogoRowPixels, logo::kLogoReadRows);
    Load(*w.window, *w.interaction, folder.path(), pattern, 8);

    w.Button("Button13")->click();
    EXPECT_EQ(w.Messages(), QStringList{QStringLiteral("Успешно!")});
    const auto records = logo::EncodeLogo(pattern, static_cast<tables::DeviceModel>(model));
    ASSERT_EQ(records.size(), 200u);
    for (int r = 1; r <= 200; ++r) {
        EXPECT_EQ(w.Record(kLogoTable, r), records[static_cast<std::size_t>(r - 1)]) << "record " << r;
    }
    EXPECT_EQ(w.window->Find<QProgressBar>("ProgressBar1")->value(), 0);

    // Read over a white picture of the same size: every dot comes back where it was written.
    Load(*w.window, *w.interaction, folder.path(), logo::Picture(192, 200), 1);
    w.interaction->asked.clear();
    w.Button("Button12")->click();
    EXPECT_EQ(w.Messages(), QStringList{QStringLiteral("Успешно!")});
    EXPECT_EQ(Logo(*w.window).Picture(), pattern);
    EXPECT_EQ(w.window->Find<QProgressBar>("ProgressBar1")->value(), 0);
}

INSTANTIATE_TEST_SUITE_P(RowPerRecordModels, LogoRoundTrip, ::testing::Values(0, 1, 2));

TEST(LogoRegister, ReadWithoutAPictureMakesOneOfTheBoxSizeThatSavesExactly) {
    SimWindow w(0);
    ASSERT_TRUE(w.Connected());
    // The register holds rows 1 to 3 and 200; the others were never written and give no fields.
    const logo::Picture pattern = PatternPicture(192, 200);
    for (const int row : {0, 1, 2, 199}) {
        const auto values = logo::LogoRowBytes(pattern, row, logo::kLogoRecordBytes);
        ASSERT_GE(w.window->Link().WriteRecord(1, kLogoTable, row + 1, logo::LogoRecordText(values), 0, 0), 0);
    }
    w.Button("Button12")->click();

    EXPECT_EQ(w.Messages(), QStringList{QStringLiteral("Успешно!")});
    EXPECT_EQ(w.window->state.LogoLoaded, 1);
    EXPECT_TRUE(w.Enabled("Button11"));
    EXPECT_TRUE(w.Enabled("Button13"));
    const logo::Picture& read = Logo(*w.window).Picture();
    ASSERT_EQ(read.Width(), 192);
    ASSERT_EQ(read.Height(), 200);
    for (int y = 0; y < 200; ++y) {
        const bool written = y <= 2 || y == 199;
        for (int x = 0; x < 192; ++x) {
            ASSERT_EQ(read.IsDot(x, y), written && PatternDot(x, y)) << x << "," << y;
        }
    }

    QTemporaryDir folder;
    w.interaction->fileAnswers.push_back(folder.filePath(QStringLiteral("read")));
    w.Button("Button11")->click();
    const std::string bmp = ReadFile(folder.filePath(QStringLiteral("read.BMP")));
    EXPECT_EQ(BmpBitCount(bmp), 1);
    EXPECT_EQ(BmpWidth(bmp), 192);
    EXPECT_EQ(BmpHeight(bmp), 200);
    EXPECT_EQ(logo::ReadBmp(bmp), read);
}

TEST(LogoRegister, ReadIntoALargerColouredPictureKeepsItsSizeAndItsOuterPixels) {
    SimWindow w(2);
    ASSERT_TRUE(w.Connected());
    QTemporaryDir folder;
    Load(*w.window, *w.interaction, folder.path(), PatternPicture(192, 200), 1);
    w.Button("Button13")->click();
    ASSERT_EQ(w.LastMessage(), QStringLiteral("Успешно!"));

    // A cyan picture of 250 x 230: cyan is a dot, so outer pixels drawn over by mistake would show.
    const logo::Rgb cyan{0, 255, 255};
    QImage image(250, 230, QImage::Format_RGB32);
    image.fill(qRgb(cyan.red, cyan.green, cyan.blue));
    const QString path = folder.filePath(QStringLiteral("cyan.bmp"));
    WriteFile(path, BmpBytes(image));
    w.interaction->fileAnswers.push_back(path);
    w.Button("Button7")->click();
    w.Button("Button12")->click();

    const logo::Picture expected = ReadableWithin(250, 230, cyan);
    EXPECT_EQ(Logo(*w.window).Picture(), expected);
    // Coloured pixels remain, so the saved file keeps all three components of each.
    w.interaction->fileAnswers.push_back(folder.filePath(QStringLiteral("mixed.bmp")));
    w.Button("Button11")->click();
    const std::string bmp = ReadFile(folder.filePath(QStringLiteral("mixed.BMP")));
    EXPECT_EQ(BmpBitCount(bmp), 24);
    EXPECT_EQ(logo::ReadBmp(bmp), expected);
}

TEST(LogoRegister, NeonWWritesTheRowsAsOneStreamOfBytes) {
    SimWindow w(4);
    ASSERT_TRUE(w.Connected());
    QTemporaryDir folder;
    // 25 bytes a row, 75 in all: three full records and a fourth of 3 values and 21 empty fields.
    const logo::Picture picture = PatternPicture(200, 3);
    Load(*w.window, *w.interaction, folder.path(), picture, 4);
    w.Button("Button13")->click();

    EXPECT_EQ(w.Messages(), QStringList{QStringLiteral("Успешно!")});
    const auto records = logo::EncodeLogo(picture, tables::DeviceModel::NeonW);
    ASSERT_EQ(records.size(), 4u);
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(w.Record(kLogoTable, r), records[static_cast<std::size_t>(r - 1)]);
    EXPECT_EQ(w.Record(kLogoTable, 5), std::nullopt);
    EXPECT_EQ(std::count(records[3].begin(), records[3].end(), ';'), 24);
    // The bar spans the picture's bytes and stays at its start.
    const auto* progress = w.window->Find<QProgressBar>("ProgressBar1");
    EXPECT_EQ(progress->maximum(), 75);
    EXPECT_EQ(progress->value(), 0);
}

// The window on the real port to a simulator that refuses logo record 5 every time; every byte
// the window sends is kept, so the attempts at each record can be counted. The link itself sends a
// request that the register answers "E" up to ten times before it reports the failure, so one
// attempt of the run at the refused record is ten requests on the line.
class RefusedLogoRecord {
public:
    RefusedLogoRecord() : sim_({"--model", "0", "--number", "1", "--error-record", "136:5"}) {
        TestApplication();
        MainWindowServices services;
        services.opener = [wire = wire_, lock = wireLock_](const std::string& name, int speed) {
            link::OpenedPort opened = link::OpenPosixPort(name, speed);
            if (opened.port) opened.port = std::make_unique<RecordingPort>(std::move(opened.port), wire, lock);
            return opened;
        };
        services.platform = &platform_;
        services.listPorts = [device = sim_.Device()] { return std::vector<std::string>{device}; };
        auto scripted = std::make_unique<ScriptedInteraction>();
        interaction = scripted.get();
        services.interaction = std::move(scripted);
        services.offeredPort = sim_.Device();
        services.settingsDir = folder.path().toStdString();
        window = std::make_unique<MainWindow>(std::move(services));
        window->StartUp();
        window->Find<QComboBox>("ComboBox4")->setCurrentIndex(0);
        window->Find<QComboBox>("ComboBox3")->setEditText(QStringLiteral("1"));
        window->ConnectOrDisconnect();
    }
    // The window goes first: its link releases the platform and the port, which the members
    // declared after it hold.
    ~RefusedLogoRecord() { window.reset(); }
    RefusedLogoRecord(const RefusedLogoRecord&) = delete;
    RefusedLogoRecord& operator=(const RefusedLogoRecord&) = delete;

    // How many requests for record `record` of the logo table went over the line.
    int Requests(char command, int record) const {
        const std::string text = std::string(1, command) + "136;" + std::to_string(record) + ";";
        int count = 0;
        for (std::size_t at = wire_->find(text); at != std::string::npos; at = wire_->find(text, at + 1)) ++count;
        return count;
    }

    QTemporaryDir folder;
    ScriptedInteraction* interaction = nullptr;
    std::unique_ptr<MainWindow> window;

private:
    testing::SimProcess sim_;
    QuietPlatform platform_;
    std::shared_ptr<std::string> wire_ = std::make_shared<std::string>();
    std::shared_ptr<std::mutex> wireLock_ = std::make_shared<std::mutex>();
};

struct RepeatCase {
    const char* repeats;
    int attemptsAtFailedRecord;
    int attemptsAtOtherRecords;
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const RepeatCase& c) { return out << "Edit46 " << c.repeats; }

class LogoRepeats : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(LogoRepeats, OnAWrite) {
    const RepeatCase& c = GetParam();
    RefusedLogoRecord setup;
    ASSERT_EQ(setup.window->state.Connected, 1);
    Load(*setup.window, *setup.interaction, setup.folder.path(), PatternPicture(192, 8), 1);
    setup.interaction->asked.clear();
    setup.window->Find<QLineEdit>("Edit46")->setText(QString::fromUtf8(c.repeats));
    setup.window->Find<QPushButton>("Button13")->click();

    EXPECT_EQ(setup.interaction->MessageTexts(), QStringList{QString::fromUtf8(c.message)});
    EXPECT_EQ(setup.Requests('W', 5), c.attemptsAtFailedRecord * link::kRecordAttempts);
    // A record that went through on its first attempt is not sent again.
    for (const int record : {1, 4, 6, 8}) EXPECT_EQ(setup.Requests('W', record), c.attemptsAtOtherRecords);
}

TEST_P(LogoRepeats, OnARead) {
    const RepeatCase& c = GetParam();
    RefusedLogoRecord setup;
    ASSERT_EQ(setup.window->state.Connected, 1);
    setup.interaction->asked.clear();
    setup.window->Find<QLineEdit>("Edit46")->setText(QString::fromUtf8(c.repeats));
    setup.window->Find<QPushButton>("Button12")->click();

    EXPECT_EQ(setup.interaction->MessageTexts(), QStringList{QString::fromUtf8(c.message)});
    EXPECT_EQ(setup.Requests('R', 5), c.attemptsAtFailedRecord * link::kRecordAttempts);
    for (const int record : {1, 4, 6, 200}) EXPECT_EQ(setup.Requests('R', record), c.attemptsAtOtherRecords);
}

// A negative count would send nothing at all; the run refuses to start rather than look like a
// success.
INSTANTIATE_TEST_SUITE_P(Edit46, LogoRepeats,
                         // A failed run names the record that failed, 5, on the line after its fixed words.
                         ::testing::Values(RepeatCase{"0", 1, 1, "Фатальная ошибка!\nПропущено записей: 1 (5)"},
                                           RepeatCase{"2", 3, 1, "Фатальная ошибка!\nПропущено записей: 1 (5)"},
                                           RepeatCase{"-1", 0, 0,
                                                      "Количество повторений при ошибке не может быть отрицательным"}),
                         [](const auto& test) { return std::to_string(test.index); });

}  // namespace
}  // namespace orvanta::app::test
