// The settings file's writes that the system refuses: permissions, a full disk, a symbolic link.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "orvanta/settings.h"
#include "settings/settings_fixture.h"

namespace orvanta::settings {
namespace {

TEST_F(SettingsFileTest, WriteIntoAReadOnlyDirectoryFailsAndKeepsTheOldFile) {
    Put(kCreated);
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Directory permissions do not bind the superuser, so as root the write runs as "nobody".
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::seteuid(65534), 0);
    }
    SettingsFile file(path_);
    const bool written = file.Write("Communication", "Speed", "9600");
    const bool created = SettingsFile((dir_ / "Other.ini").string()).EnsureCreated("/x");
    if (root) {
        ASSERT_EQ(::seteuid(0), 0);
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(created);
    EXPECT_EQ(Get(), kCreated);
    EXPECT_EQ(Entries(), std::vector<std::string>{"Orvanta.ini"});
}

TEST_F(SettingsFileTest, AFileThatCannotBeReadIsNotReplaced) {
    // The directory lets anyone write, so only the refusal to go on without the old contents keeps
    // the file from being replaced by one that holds the single new entry.
    Put(kCreated);
    ::chmod(path_.c_str(), 0600);
    fs::permissions(dir_, fs::perms::all);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::seteuid(65534), 0);
    } else {
        ::chmod(path_.c_str(), 0200);
    }
    SettingsFile file(path_);
    const bool written = file.Write("Communication", "Speed", "9600");
    if (root) {
        ASSERT_EQ(::seteuid(0), 0);
    }
    ::chmod(path_.c_str(), 0600);
    EXPECT_FALSE(written);
    EXPECT_EQ(Get(), kCreated);
    EXPECT_EQ(Entries(), std::vector<std::string>{"Orvanta.ini"});
}

TEST_F(SettingsFileTest, WriteThatRunsOutOfSpaceFailsAndKeepsTheOldFile) {
    Put(kCreated);
    ::chmod(path_.c_str(), 0640);
    // A file size limit below the new file's size makes the write fail part-way, as a full disk
    // would; the limit binds the superuser too.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 200;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    SettingsFile file(path_);
    const bool written = file.Write("Reports", "Directory", std::string(400, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(Get(), kCreated);
    EXPECT_EQ(Entries(), std::vector<std::string>{"Orvanta.ini"});

    // With room again the same write goes through and the file keeps its permissions.
    ASSERT_TRUE(file.Write("Reports", "Directory", std::string(400, 'x')));
    struct stat status {};
    ASSERT_EQ(::stat(path_.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
}

TEST_F(SettingsFileTest, WriteThroughASymbolicLinkKeepsTheLink) {
    const std::string real = (dir_ / "real.ini").string();
    {
        std::ofstream out(real, std::ios::binary);
        out << "[Communication]\r\nSpeed=4800\r\n";
    }
    fs::create_symlink("real.ini", path_);
    SettingsFile file(path_);
    ASSERT_TRUE(file.WriteSpeed("9600"));
    EXPECT_TRUE(fs::is_symlink(path_));
    EXPECT_EQ(SettingsFile(real).Read("Communication", "Speed", ""), "9600");
}

}  // namespace
// Where the window keeps the file: beside it in the current directory when one is there already,
// else in the user's configuration folder. "@" stands for the test's own scratch folder.
TEST_F(SettingsFileTest, SettingsDirectoryPrefersAnExistingFileThenTheConfigurationFolder) {
    const struct {
        bool fileInCurrentDir;
        const char* xdgConfigHome;
        const char* home;
        const char* expected;
    } cases[] = {
        {true, "/x/config", "/home/e", "@/"},
        {false, "/x/config", "/home/e", "/x/config/orvanta/"},
        {false, "/x/config/", "/home/e", "/x/config/orvanta/"},
        {false, "", "/home/e", "/home/e/.config/orvanta/"},
        {false, "relative/config", "/home/e/", "/home/e/.config/orvanta/"},
        {false, "", "", "@/"},
        {false, "", "e", "@/"},
    };
    const auto expand = [this](std::string text) {
        if (!text.empty() && text[0] == '@') text.replace(0, 1, dir_.string());
        return text;
    };
    for (const auto& c : cases) {
        fs::remove(path_);
        if (c.fileInCurrentDir) Put("");
        EXPECT_EQ(SettingsDirectory(dir_.string(), c.xdgConfigHome, c.home), expand(c.expected))
            << c.fileInCurrentDir << " '" << c.xdgConfigHome << "' '" << c.home << "'";
    }
    // Only the settings file counts, not a folder of its name.
    fs::remove(path_);
    fs::create_directory(path_);
    EXPECT_EQ(SettingsDirectory(dir_.string(), "/x/config", ""), "/x/config/orvanta/");
}

// The first store into a configuration folder that does not exist yet makes it, private to the
// user; folders that exist keep their permissions.
TEST_F(SettingsFileTest, StoresCreateTheMissingFoldersForTheOwnerAlone) {
    const fs::path config = dir_ / "config";
    const std::string path = SettingsFilePath(SettingsDirectory(dir_.string(), config.string(), ""));
    ::chmod(dir_.c_str(), 0755);
    SettingsFile created(path);
    ASSERT_TRUE(created.EnsureCreated("/home"));
    EXPECT_EQ(created.Read("Communication", "Speed", ""), "4800");
    for (const fs::path& folder : {config, config / "orvanta"}) {
        struct stat status {};
        ASSERT_EQ(::stat(folder.c_str(), &status), 0) << folder;
        EXPECT_EQ(status.st_mode & 0777, 0700u) << folder;
    }
    struct stat status {};
    ASSERT_EQ(::stat(dir_.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0755u);

    fs::remove_all(config);
    ASSERT_TRUE(SettingsFile(path).WriteSpeed("9600"));
    EXPECT_EQ(SettingsFile(path).Read("Communication", "Speed", ""), "9600");
}

}  // namespace orvanta::settings
