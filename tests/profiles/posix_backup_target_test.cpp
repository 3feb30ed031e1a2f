// A backup that cannot be stored is found out before the register is read, with the system's
// reason: a full file system, a read-only one, a folder that cannot be replaced, a mount point.
// The file systems are small tmpfs mounts made for the test; where this user may not mount, or set
// the immutable flag, the cases that need it are skipped.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "orvanta/profile.h"
#include "support/temp_dir.h"
#include "transfer/transfer_harness.h"

namespace orvanta::profile {
namespace {

namespace fs = std::filesystem;
using M = tables::DeviceModel;
using transfer::testing::Bench;

// A tmpfs mounted on a folder for as long as it lives.
class Mount {
public:
    Mount(const fs::path& where, const std::string& options, unsigned long flags = 0) : where_(where) {
        fs::create_directories(where);
        mounted_ = ::mount("tmpfs", where.c_str(), "tmpfs", flags, options.c_str()) == 0;
    }
    ~Mount() {
        if (mounted_) ::umount2(where_.c_str(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }

private:
    fs::path where_;
    bool mounted_ = false;
};

bool SetImmutable(const fs::path& path, bool on) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// Everything beside the folders given, in `where`: a backup that failed leaves no work folder.
std::vector<std::string> Entries(const fs::path& where) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(where)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class BackupTarget : public ::testing::Test {
protected:
    ProfileResult Backup(const fs::path& folder) {
        ProfileRun run(bench.log, bench.prompt, bench.flags);
        return run.Backup({model, 1, false}, ProfilePages(model), folder, false);
    }
    const M model = M::MP550T;
    orvanta::testing::TempDir dir{"backup-target"};
    Bench bench{model};
};

// A full file system and a read-only one: refused before a record is read, with the reason on
// the line after the fixed words, and the folder named as given.
TEST_F(BackupTarget, AFullOrReadOnlyFileSystemIsFoundOutBeforeTheRegisterIsRead) {
    const struct {
        const char* what;
        const char* options;
        unsigned long flags;
        const char* reason;
    } cases[] = {
        {"full", "size=8k", 0, "нет места на диске"},
        {"read-only", "size=1m", MS_RDONLY, "файловая система только для чтения"},
    };
    for (const auto& c : cases) {
        const fs::path media = dir.Path() / c.what;
        Mount mount(media, c.options, c.flags);
        if (!mount.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
        const fs::path folder = media / "profile";
        const ProfileResult result = Backup(folder);
        ASSERT_EQ(result.end, RunEnd::FileFailed) << c.what;
        EXPECT_TRUE(bench.log.calls.empty()) << c.what;
        const auto lines = DescribeProfileResult(result, ProfilePages(model).size());
        ASSERT_GE(lines.size(), 3u) << c.what;
        EXPECT_EQ(lines[lines.size() - 3].find(folder.string()) != std::string::npos, true) << lines[lines.size() - 3];
        EXPECT_EQ(lines[lines.size() - 2], c.reason) << c.what;
        EXPECT_EQ(lines.back(), "Профиль в папку " + folder.string() + " не сохранён");
        EXPECT_TRUE(Entries(media).empty()) << c.what;
    }
}

// A mount point cannot be renamed over: it is refused, with a folder inside it suggested, even
// empty; the folder inside it is taken.
TEST_F(BackupTarget, AMountPointIsRefusedAndAFolderInsideItIsSuggested) {
    const fs::path usb = dir.Path() / "media" / "usb";
    Mount mount(usb, "size=4m");
    if (!mount.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
    const BackupTargetCheck check = InspectBackupTarget(usb);
    EXPECT_EQ(check.kind, profile::BackupTarget::Refused);
    const std::string words = DescribeBackupTarget(check);
    EXPECT_EQ(check.status, Status::BackupMountPoint);
    EXPECT_NE(words.find("точка подключения"), std::string::npos) << words;
    EXPECT_NE(words.find((usb / "profile").string()), std::string::npos) << words;
    EXPECT_TRUE(CheckBackupTarget(usb, true).has_value());
    EXPECT_EQ(Backup(usb).end, RunEnd::FileFailed);
    EXPECT_TRUE(bench.log.calls.empty());
    EXPECT_EQ(InspectBackupTarget(usb / "profile").kind, profile::BackupTarget::Free);
}

// A folder that cannot be replaced (the immutable flag holds even against root) is found out by
// moving it aside and back before the register is read; it stays as it was.
TEST_F(BackupTarget, AFolderThatCannotBeReplacedIsFoundOutFirst) {
    const fs::path folder = dir.Path() / "locked";
    fs::create_directories(folder);
    if (!SetImmutable(folder, true)) GTEST_SKIP() << "the immutable flag cannot be set here";
    const ProfileResult result = Backup(folder);
    SetImmutable(folder, false);
    ASSERT_EQ(result.end, RunEnd::FileFailed);
    EXPECT_TRUE(bench.log.calls.empty());
    ASSERT_TRUE(result.fileFailure);
    EXPECT_EQ(result.fileFailure->detail, "нет прав доступа");
    EXPECT_EQ(result.failedPath, folder);
    EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"locked"});
}

}  // namespace
}  // namespace orvanta::profile
