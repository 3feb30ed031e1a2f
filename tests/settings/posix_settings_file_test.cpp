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
}  // namespace orvanta::settings
