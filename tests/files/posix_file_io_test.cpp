// Reading files and replacing them on disk, with the failures a save can meet.
#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "orvanta/files.h"
#include "orvanta/status.h"

namespace orvanta::files {
namespace {

namespace fs = std::filesystem;

// Gives each test a new folder of its own, so that a test can list the folder and find just what
// it made itself.
class FileIo : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen letters over the X's in place, so it needs a string it may
        // change, and the folder's name is known only after the call.
        std::string pattern = (fs::path(::testing::TempDir()) / "orvanta-files-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // The flag goes first, because an immutable folder refuses removal even by root. In tests
        // that make no "card" folder the open fails and nothing happens. The calls below take an
        // error code so that a failed cleanup does not throw.
        SetImmutable(dir_ / "card", false);
        std::error_code ignored;
        fs::permissions(dir_, fs::perms::owner_all, ignored);
        fs::remove_all(dir_, ignored);
    }

    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before the caller's next step.
    static void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    // A failed read is recorded and gives an empty text, so the calling test goes on to its own
    // comparison.
    static std::string Get(const fs::path& path) {
        const auto bytes = ReadFileBytes(path);
        EXPECT_TRUE(bytes.has_value()) << path;
        return bytes.value_or("");
    }
    // Only the file given: no temporary file was left beside it.
    void ExpectOnlyFile(const fs::path& path) const {
        // An empty folder passes too, so the tests also read the file they expect to find.
        for (const auto& entry : fs::directory_iterator(dir_)) EXPECT_EQ(entry.path(), path);
    }

    // Sets or clears the file system's immutable flag of a directory: no entry can be made in it,
    // whoever asks. False where the file system or the user cannot set it.
    static bool SetImmutable(const fs::path& path, bool on) {
        // O_DIRECTORY makes the open fail on a plain file, so the flag can be set on folders only.
        const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        // The flags are written only when the state must change. Clearing a flag that is not set
        // therefore succeeds without the privilege that FS_IOC_SETFLAGS needs here, and the
        // folder's other flags are kept.
        if (done && ((flags & FS_IMMUTABLE_FL) != 0) != on) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }
    // Whether a new file can still be made in the directory.
    bool CanCreateIn(const fs::path& directory) const {
        // Trying it is the sure test: permission bits alone say nothing about root or about the
        // immutable flag.
        const auto probe = directory / "probe";
        // The probe stream closes with this condition, before the file is removed.
        if (!std::ofstream(probe).is_open()) return false;
        fs::remove(probe);
        return true;
    }

    fs::path dir_;
};

// Compares words and kind but not the detail, since a real failure carries the system's reason
// there and the expected one is built without it.
void ExpectFailure(const std::optional<FileFailure>& failure, const FileFailure& expected) {
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(DescribeFileFailure(*failure).text, DescribeFileFailure(expected).text);
    EXPECT_EQ(DescribeFileFailure(*failure).title, DescribeFileFailure(expected).title);
    EXPECT_EQ(failure->kind, expected.kind);
}

TEST_F(FileIo, ReplacesAndCreates) {
    const auto path = dir_ / "goods.art";
    // ReplaceFile returns the failure, so an empty result means success. The first call meets no
    // file and creates it, the second meets the one just made.
    EXPECT_FALSE(ReplaceFile(path, "first;\r\n").has_value());
    EXPECT_EQ(Get(path), "first;\r\n");
    EXPECT_FALSE(ReplaceFile(path, "second;\r\n").has_value());
    EXPECT_EQ(Get(path), "second;\r\n");
    ExpectOnlyFile(path);
}

TEST_F(FileIo, ReplacedFileKeepsItsPermissions) {
    const auto path = dir_ / "goods.art";
    Put(path, "old");
    // Mode 0640 is neither the 0600 of a file made by mkstemp nor the 0644 usual under a umask of
    // 022, so it can only come from the old file.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_FALSE(ReplaceFile(path, "new").has_value());
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(FileIo, ReplacingThroughALinkKeepsTheLink) {
    const auto real = dir_ / "real.art";
    const auto link = dir_ / "link.art";
    Put(real, "old");
    fs::create_symlink(real, link);
    ASSERT_FALSE(ReplaceFile(link, "new").has_value());
    // A rename onto the link's own name would leave a plain file there and the old text in the
    // real one; both are checked.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Get(real), "new");
}

TEST_F(FileIo, DeviceIsWrittenNotReplaced) {
    EXPECT_FALSE(ReplaceFile("/dev/null", "x;\r\n").has_value());
    // Renaming a new file over the device, which root may do, would turn it into a plain file.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(FileIo, NameThatCannotBeCreated) {
    const auto plain = dir_ / "plain";
    Put(plain, "a file, not a directory");
    // In turn: the parent is a plain file, the parent does not exist, and the target is itself a
    // folder.
    const fs::path cases[] = {plain / "goods.art", dir_ / "missing" / "goods.art", dir_};
    for (const auto& path : cases) {
        SCOPED_TRACE(path.string());
        ExpectFailure(ReplaceFile(path, "x"), CreateFailure());
    }
    EXPECT_EQ(Get(plain), "a file, not a directory");
    // This also shows that the "missing" folder was not created on the way.
    ExpectOnlyFile(plain);
}

TEST_F(FileIo, LongNameStillLeavesRoomForTheNewFile) {
    // The usual Linux file systems allow names of 255 bytes. A temporary name made of these 250
    // letters and more than five others would be refused.
    const auto path = dir_ / std::string(250, 'g');
    EXPECT_FALSE(ReplaceFile(path, "x").has_value());
    EXPECT_EQ(Get(path), "x");
}

// A write that fails part way, made to fail by the file size limit, which binds root as well.
TEST_F(FileIo, FailedWriteLeavesTheOldFileIntact) {
    const auto path = dir_ / "goods.art";
    Put(path, "old contents;\r\n");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. Once it is ignored, the write returns an error that
    // ReplaceFile can report.
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so that any user can raise it again afterwards.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The 100000 bytes pass the limit of 4096 part way. Limit and handler hold for the whole
    // process, so both are restored before the checks, which may write output of their own.
    const auto failure = ReplaceFile(path, std::string(100000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, oldHandler);

    ExpectFailure(failure, WriteFailure());
    EXPECT_EQ(DescribeFileFailure(*failure).text, "Ошибка записи данных в файл");
    EXPECT_EQ(Get(path), "old contents;\r\n");
    ExpectOnlyFile(path);
}

TEST_F(FileIo, ReadOnlyDirectoryLeavesTheOldFileIntact) {
    const auto inner = dir_ / "card";
    fs::create_directory(inner);
    const auto path = inner / "goods.art";
    Put(path, "old");
    // Permission bits stop an ordinary user; root is stopped only by the immutable flag.
    fs::permissions(inner, fs::perms::owner_read | fs::perms::owner_exec);
    if (CanCreateIn(inner)) SetImmutable(inner, true);
    // The second probe decides: if neither the bits nor the flag stopped this user, the save would
    // succeed and the test would prove nothing.
    if (CanCreateIn(inner)) {
        SetImmutable(inner, false);
        GTEST_SKIP() << "no way to make a directory read-only for this user here";
    }
    const auto failure = ReplaceFile(path, "new");
    // The flag is cleared before the permissions, because an immutable folder refuses a change of
    // mode as well.
    SetImmutable(inner, false);
    fs::permissions(inner, fs::perms::owner_all);

    ExpectFailure(failure, CreateFailure());
    EXPECT_EQ(Get(path), "old");
    // The test folder itself holds "card", so the search for leftovers is made in the inner
    // folder.
    for (const auto& entry : fs::directory_iterator(inner)) EXPECT_EQ(entry.path(), path);
}

// A failed save names the system's reason, in the programs' words, on a line of its own after the
// fixed words: the fixed title and text stay as they are.
TEST_F(FileIo, FailuresCarryTheSystemsReason) {
    const auto plain = dir_ / "plain";
    Put(plain, "a file, not a directory");
    struct Case {
        fs::path path;
        const char* reason;
    };
    // "/dev/full" opens normally and fails on writing, while the other three fail before a byte is
    // written. The reason must come through from both stages.
    const Case cases[] = {
        {"/dev/full", "нет места на диске"},
        {dir_, "это папка, а не файл"},
        {dir_ / "missing" / "goods.art", "нет такого файла или папки"},
        {plain / "goods.art", "часть пути не является папкой"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        const auto failure = ReplaceFile(c.path, "x;\r\n");
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->detail, c.reason);
        const Message shown = Describe(*failure);
        EXPECT_EQ(shown.text, DescribeFileFailure(*failure).text + "\n" + c.reason);
    }
}

TEST_F(FileIo, ReadingWhatCannotBeRead) {
    EXPECT_FALSE(ReadFileBytes(dir_ / "missing.art").has_value());
    // Linux lets a folder be opened for reading and fails only at the read, which must not pass
    // for an empty file.
    EXPECT_FALSE(ReadFileBytes(dir_).has_value());
    EXPECT_EQ(DescribeFileFailure(OpenFailure()).text, "Ошибка открытия файла");
    EXPECT_EQ(DescribeFileFailure(OpenFailure()).title, "Файл отсутствует или неверный формат");
}

TEST_F(FileIo, EveryByteSurvivesASaveAndAnOpen) {
    std::string high;
    for (int b = 0x80; b <= 0xFF; ++b) high.push_back(static_cast<char>(b));
    const auto kind = TableFileKindOfPage(tables::Page::HeaderTexts).value();
    // Twelve lines of one field, plus row 0 and column 0. The texts go into the first and the last
    // line, so the read has to get through the whole file.
    Grid grid(13, 2);
    grid.SetCell(1, 1, high);
    grid.SetCell(12, 1, "\xC7\xE0\xE3\xEE\xEB\xEE\xE2\xEE\xEA " + high);
    const auto path = dir_ / "header.hft";
    ASSERT_FALSE(ReplaceFile(path, WriteTableFile(kind, tables::DeviceModel::Neon, grid)).has_value());
    const auto bytes = ReadFileBytes(path);
    ASSERT_TRUE(bytes.has_value());
    Grid back(13, 2);
    ASSERT_FALSE(ReadTableFile(kind, tables::DeviceModel::Neon, *bytes, back).failure.has_value());
    EXPECT_EQ(back.Cell(1, 1), grid.Cell(1, 1));
    EXPECT_EQ(back.Cell(12, 1), grid.Cell(12, 1));
}

}  // namespace
}  // namespace orvanta::files
