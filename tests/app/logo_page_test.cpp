// The logo page without a register: loading BMP files of every depth, the picture box, saving,
// and the runs that refuse to start.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPixmap>

#include <optional>

#include "app/logo_controller.h"
#include "logo/logo_records.h"
#include "orvanta/logo.h"
#include "logo/qt/picture_image.h"
#include "logo_test_support.h"
#include "support/bad_bmp_files.h"
#include "window_harness.h"

namespace orvanta::app::test {
namespace {

using Kind = ScriptedInteraction::Asked::Kind;

LogoController& Logo(WindowHarness& h) {
    return *h.window->findChild<LogoController*>(QStringLiteral("LogoController"));
}

// Puts a BMP file of the picture, `depth` bits a pixel, in the harness folder and loads it with
// "Загрузить логотип из файла".
void Load(WindowHarness& h, const logo::Picture& picture, int depth, const QString& name = QStringLiteral("logo.bmp")) {
    const QString path = h.directory.filePath(name);
    WriteFile(path, BmpOfDepth(picture, depth));
    h.interaction->fileAnswers.push_back(path);
    h.Button("Button7")->click();
}

class BmpOfEveryDepth : public ::testing::TestWithParam<int> {};

TEST_P(BmpOfEveryDepth, LoadsTheSamePictureAndTheSameRecords) {
    const int depth = GetParam();
    // Wider than a row of the register and with a width that is no multiple of 8, so that both the
    // cut at 192 and the dropped remainder of the byte stream are in play.
    const logo::Picture pattern = PatternPicture(203, 37);
    const std::string bmp = BmpOfDepth(pattern, depth);
    ASSERT_EQ(BmpBitCount(bmp), depth) << "Qt wrote another depth than the case is about";

    WindowHarness h;
    const QString path = h.directory.filePath(QStringLiteral("logo.bmp"));
    WriteFile(path, bmp);
    h.interaction->fileAnswers.push_back(path);
    h.Button("Button7")->click();

    const logo::Picture& loaded = Logo(h).Picture();
    EXPECT_EQ(loaded, pattern);
    for (int model = 0; model < 5; ++model) {
        const auto m = static_cast<tables::DeviceModel>(model);
        EXPECT_EQ(logo::EncodeLogo(loaded, m), logo::EncodeLogo(pattern, m)) << "model " << model;
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, BmpOfEveryDepth, ::testing::Values(1, 4, 8, 24, 32),
                         [](const auto& test) { return std::to_string(test.param) + "Bits"; });

TEST(LogoPage, ColouredPixelsAreDotsByTheLowestBitOfTheirRed) {
    // Pure cyan is a dot and pure red is not; a grey of red 128 is a dot and one of 129 is not.
    const std::pair<QRgb, bool> colours[] = {
        {qRgb(0, 255, 255), true},    {qRgb(255, 0, 0), false}, {qRgb(128, 128, 128), true},
        {qRgb(129, 129, 129), false}, {qRgb(0, 0, 0), true},    {qRgb(255, 255, 255), false},
    };
    QImage image(static_cast<int>(std::size(colours)), 1, QImage::Format_RGB32);
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, 0, colours[x].first);
    WindowHarness h;
    const QString path = h.directory.filePath(QStringLiteral("colours.bmp"));
    WriteFile(path, BmpBytes(image));
    h.interaction->fileAnswers.push_back(path);
    h.Button("Button7")->click();

    const logo::Picture& loaded = Logo(h).Picture();
    ASSERT_EQ(loaded.Width(), image.width());
    for (int x = 0; x < image.width(); ++x) EXPECT_EQ(loaded.IsDot(x, 0), colours[x].second) << "pixel " << x;
}

TEST(LogoPage, LoadAsksForABmpFileShowsThePictureAndEnablesSaveAndWrite) {
    WindowHarness h;
    EXPECT_FALSE(h.Enabled("Button11"));
    EXPECT_FALSE(h.Enabled("Button13"));
    Load(h, PatternPicture(40, 30), 24);

    ASSERT_EQ(h.interaction->asked.size(), 1u);
    const auto& asked = h.interaction->asked[0];
    EXPECT_EQ(asked.kind, Kind::OpenFile);
    EXPECT_EQ(asked.file.title, QStringLiteral("Загрузка логотипа из BMP-файла"));
    // The BMP entry comes first, so it is the one selected.
    EXPECT_TRUE(asked.file.filter.startsWith(QStringLiteral("BMP files ("))) << asked.file.filter.toStdString();
    EXPECT_TRUE(asked.file.filter.contains(QStringLiteral("*.BMP")));
    EXPECT_TRUE(asked.file.filter.contains(QStringLiteral(";;All files (")));
    EXPECT_EQ(QDir(asked.file.directory), QDir::current());

    EXPECT_EQ(h.window->state.LogoLoaded, 1);
    EXPECT_TRUE(h.Enabled("Button11"));
    EXPECT_TRUE(h.Enabled("Button13"));
    EXPECT_EQ(h.Label("Image1")->pixmap().size(), QSize(40, 30));

    // A second file replaces the first picture whole, size and all.
    Load(h, PatternPicture(300, 250), 1);
    EXPECT_EQ(Logo(h).Picture(), PatternPicture(300, 250));
    EXPECT_EQ(h.Label("Image1")->pixmap().size(), QSize(300, 250));
}

// A load that gives no picture leaves everything as it was: with a picture loaded before, and
// without one.
enum class BadFile { Cancelled, Png, ShortBmp, Text, Empty, Missing };

struct FailedLoad {
    const char* what;
    BadFile file;
    int messages;
};

std::ostream& operator<<(std::ostream& out, const FailedLoad& c) { return out << c.what; }

// The contents of the file chosen; none for a file that is not there. Images are made here, within
// the test, where the application that Qt's image writers need is running.
std::optional<std::string> ContentsOf(BadFile file) {
    switch (file) {
        case BadFile::Png: {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::black);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            return bytes.toStdString();
        }
        case BadFile::ShortBmp: {
            // A copy broken off within the last rows of pixels.
            const std::string bmp = BmpOfDepth(PatternPicture(64, 64), 24);
            return bmp.substr(0, bmp.size() - 100);
        }
        case BadFile::Text: return std::string("not a picture\r\n");
        case BadFile::Empty: return std::string();
        case BadFile::Cancelled:
        case BadFile::Missing: break;
    }
    return std::nullopt;
}

class LoadThatFails : public ::testing::TestWithParam<FailedLoad> {};

TEST_P(LoadThatFails, LeavesThePictureAndTheButtonsAsTheyWere) {
    const FailedLoad& c = GetParam();
    for (const bool loadedBefore : {false, true}) {
        SCOPED_TRACE(loadedBefore ? "with a picture loaded" : "without a picture");
        WindowHarness h;
        const logo::Picture before = PatternPicture(64, 20);
        if (loadedBefore) Load(h, before, 8, QStringLiteral("before.bmp"));
        h.interaction->asked.clear();

        const QString path = h.directory.filePath(QStringLiteral("bad.bmp"));
        if (const auto contents = ContentsOf(c.file)) WriteFile(path, *contents);
        h.interaction->fileAnswers.push_back(c.file == BadFile::Cancelled ? QString() : path);
        h.Button("Button7")->click();

        EXPECT_EQ(h.interaction->MessageTexts().size(), c.messages);
        EXPECT_EQ(Logo(h).Picture(), loadedBefore ? before : logo::Picture());
        EXPECT_EQ(h.window->state.LogoLoaded, loadedBefore ? 1 : 0);
        EXPECT_EQ(h.Enabled("Button11"), loadedBefore);
        EXPECT_EQ(h.Enabled("Button13"), loadedBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, LoadThatFails,
                         ::testing::Values(FailedLoad{"the dialog cancelled", BadFile::Cancelled, 0},
                                           FailedLoad{"a PNG file named .bmp", BadFile::Png, 1},
                                           FailedLoad{"a BMP cut short", BadFile::ShortBmp, 1},
                                           FailedLoad{"text", BadFile::Text, 1},
                                           FailedLoad{"an empty file", BadFile::Empty, 1},
                                           FailedLoad{"no such file", BadFile::Missing, 1}),
                         [](const auto& test) { return std::to_string(test.index); });

// A file that ends before its rows of pixels do gives no picture, however wide its header says the
// rows are: rows of more than 2^20 pixels were once left to Qt, which filled out the missing bytes.
TEST(ReadBmp, FileCutShortIsRefusedHoweverWideItsRows) {
    for (const std::int32_t width : {96, 1 << 20, (1 << 20) + 8, 4'000'000}) {
        SCOPED_TRACE(width);
        // One row of one bit a pixel, of which 8 bytes are there.
        const std::string bmp = testing::BuildBmp({width, 1, 1, 0, 0, 0}, std::string(8, '\xFF'));
        EXPECT_FALSE(logo::ReadBmp(bmp).has_value());
    }
}

TEST(LogoPage, ScalingChangesTheBoxAndNotThePicture) {
    WindowHarness h;
    Load(h, PatternPicture(400, 50), 24);
    auto* scale = h.window->Find<QCheckBox>("CheckBox2");
    for (const bool checked : {true, false, true}) {
        scale->click();
        EXPECT_EQ(scale->isChecked(), checked);
        EXPECT_EQ(h.Label("Image1")->hasScaledContents(), checked);
        EXPECT_EQ(Logo(h).Picture(), PatternPicture(400, 50));
        EXPECT_EQ(h.Label("Image1")->size(), QSize(192, 200));
    }
}

TEST(LogoFileName, ReplacesTheExtensionOrAddsOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"/tmp/logo", "/tmp/logo.BMP"},
        {"/tmp/logo.bmp", "/tmp/logo.BMP"},
        {"/tmp/logo.txt", "/tmp/logo.BMP"},
        {"/tmp/logo.BMP", "/tmp/logo.BMP"},
        {"/tmp/a.b.c", "/tmp/a.b.BMP"},
        {"/tmp/logo.", "/tmp/logo.BMP"},
        {"/tmp/dir.d/logo", "/tmp/dir.d/logo.BMP"},
        {"logo", "logo.BMP"},
    };
    for (const auto& [chosen, saved] : cases) {
        EXPECT_EQ(LogoFileName(QString::fromUtf8(chosen)), QString::fromUtf8(saved)) << chosen;
    }
}

TEST(LogoPage, SaveWritesTheBmpUnderItsNewNameReplacingAnyFile) {
    WindowHarness h;
    const logo::Picture pattern = PatternPicture(203, 37);
    Load(h, pattern, 8);
    const QString saved = h.directory.filePath(QStringLiteral("out.BMP"));
    WriteFile(saved, "an older file");
    h.interaction->asked.clear();
    h.interaction->fileAnswers.push_back(h.directory.filePath(QStringLiteral("out.png")));
    h.Button("Button11")->click();

    ASSERT_EQ(h.interaction->asked.size(), 1u);
    EXPECT_EQ(h.interaction->asked[0].kind, Kind::SaveFile);
    EXPECT_EQ(h.interaction->asked[0].file.title, QStringLiteral("Сохранение логотипа в BMP-файл"));
    EXPECT_TRUE(h.interaction->asked[0].file.filter.startsWith(QStringLiteral("BMP files (")));
    EXPECT_FALSE(QFile::exists(h.directory.filePath(QStringLiteral("out.png"))));

    // A black-and-white picture is saved one bit a pixel, every pixel exact.
    const std::string bytes = ReadFile(saved);
    EXPECT_EQ(BmpBitCount(bytes), 1);
    EXPECT_EQ(BmpWidth(bytes), 203);
    EXPECT_EQ(BmpHeight(bytes), 37);
    EXPECT_EQ(logo::ReadBmp(bytes), pattern);
}

TEST(LogoPage, SaveKeepsTheColoursOfALoadedColouredPicture) {
    QImage image(30, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x) image.setPixel(x, y, qRgb(x * 8, y * 12, (x * y) % 256));
    }
    WindowHarness h;
    const QString path = h.directory.filePath(QStringLiteral("colour.bmp"));
    WriteFile(path, BmpBytes(image));
    h.interaction->fileAnswers.push_back(path);
    h.Button("Button7")->click();
    h.interaction->fileAnswers.push_back(h.directory.filePath(QStringLiteral("copy")));
    h.Button("Button11")->click();

    const std::string bytes = ReadFile(h.directory.filePath(QStringLiteral("copy.BMP")));
    EXPECT_EQ(BmpBitCount(bytes), 24);
    EXPECT_EQ(logo::ReadBmp(bytes), logo::PictureFromImage(image));
}

TEST(LogoPage, SaveCancelledOrRefusedWritesNothing) {
    WindowHarness h;
    Load(h, PatternPicture(16, 16), 24);
    h.interaction->asked.clear();
    h.interaction->fileAnswers.push_back(QString());
    h.Button("Button11")->click();
    EXPECT_TRUE(h.interaction->MessageTexts().isEmpty());

    // A folder that is not there: the file failure's box, and no file.
    h.interaction->fileAnswers.push_back(h.directory.filePath(QStringLiteral("missing/logo.bmp")));
    h.Button("Button11")->click();
    EXPECT_EQ(h.interaction->MessageTexts().size(), 1);
    EXPECT_FALSE(QFile::exists(h.directory.filePath(QStringLiteral("missing/logo.BMP"))));
}

TEST(LogoPage, RunsRefuseToStartWithoutARegister) {
    // Neither the write nor the read talks to the port; each says why.
    for (const char* button : {"Button13", "Button12"}) {
        SCOPED_TRACE(button);
        WindowHarness h;
        Load(h, PatternPicture(192, 20), 1);
        h.interaction->asked.clear();
        h.Button(button)->click();
        EXPECT_EQ(h.interaction->MessageTexts(), QStringList{QStringLiteral("ЭККА не подключен")});
        EXPECT_TRUE(h.script->sent.empty());
        EXPECT_TRUE(h.openedNames.empty());
        EXPECT_EQ(Logo(h).Picture(), PatternPicture(192, 20));
    }
}

TEST(LogoPage, ARepeatCountThatIsNoNumberStopsTheRunBeforeAnythingIsSent) {
    for (const char* button : {"Button13", "Button12"}) {
        SCOPED_TRACE(button);
        WindowHarness h;
        h.ConnectAs(0);
        ASSERT_EQ(h.window->state.Connected, 1);
        Load(h, PatternPicture(192, 20), 1);
        const std::size_t sentBefore = h.script->sent.size();
        h.interaction->asked.clear();
        h.Edit("Edit46")->setText(QStringLiteral("ten"));
        h.Button(button)->click();
        ASSERT_EQ(h.interaction->MessageTexts().size(), 1);
        EXPECT_TRUE(h.interaction->MessageTexts()[0].contains(QStringLiteral("ten")));
        EXPECT_EQ(h.script->sent.size(), sentBefore);
    }
}

}  // namespace
}  // namespace orvanta::app::test
