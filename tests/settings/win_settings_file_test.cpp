// Where the settings file lives on Windows: beside the program's current folder when one is there,
// else in the folder the window passes from %APPDATA%, made on the first store.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "orvanta/files.h"
#include "orvanta/settings.h"
#include "settings/settings_fixture.h"

namespace orvanta::settings {
namespace {

TEST_F(SettingsFileTest, SettingsDirectoryTakesADriveFolderAndFallsBackToTheCurrentOne) {
    const std::string current = files::PathToUtf8(dir_);
    const struct {
        bool fileInCurrentDir;
        const char* configHome;
        std::string expected;
    } cases[] = {
        {false, "C:\\Users\\e\\AppData\\Roaming", "C:\\Users\\e\\AppData\\Roaming/orvanta/"},
        {false, "C:\\Users\\e\\AppData\\Roaming\\", "C:\\Users\\e\\AppData\\Roaming\\orvanta/"},
        {true, "C:\\Users\\e\\AppData\\Roaming", current + "/"},
        // A folder without a drive is not absolute on Windows.
        {false, "\\Roaming", current + "/"},
        {false, "", current + "/"},
    };
    for (const auto& c : cases) {
        fs::remove(path_);
        if (c.fileInCurrentDir) Put("");
        EXPECT_EQ(SettingsDirectory(current, c.configHome, ""), c.expected) << c.configHome;
    }
}

// A store into a folder named in Cyrillic that does not exist yet makes it and writes the file
// there, under the name as typed.
TEST_F(SettingsFileTest, StoresCreateAMissingFolderNamedInCyrillic) {
    const std::string configHome = files::PathToUtf8(dir_) + "\\Настройки";
    const std::string path = SettingsFilePath(SettingsDirectory(files::PathToUtf8(dir_), configHome, ""));
    SettingsFile created(path);
    ASSERT_TRUE(created.EnsureCreated("C:\\"));
    EXPECT_TRUE(fs::is_regular_file(dir_ / L"Настройки" / L"orvanta" / L"Orvanta.ini"));
    EXPECT_EQ(SettingsFile(path).Read("Communication", "Speed", ""), "4800");
}

}  // namespace
}  // namespace orvanta::settings
