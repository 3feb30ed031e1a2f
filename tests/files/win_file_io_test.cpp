// The Windows files layer: Cyrillic names given as UTF-8 reach the system as they were typed, a
// replacement leaves the bytes exactly as given (CR LF untouched) and nothing of its own behind,
// a file or name that refuses writing keeps what it had, and a failed save names its reason.
#include <windows.h>
// <windows.h> names its own ReplaceFileW call ReplaceFile through a macro, which would rename the
// library's files::ReplaceFile in the declarations below.
#undef ReplaceFile

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "orvanta/files.h"
#include "support/temp_dir.h"

namespace orvanta::files {
namespace {

namespace fs = std::filesystem;

std::vector<std::wstring> Names(const fs::path& dir) {
    std::vector<std::wstring> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().wstring());
    return names;
}

TEST(WindowsFiles, ACyrillicNameIsCreatedReplacedAndReadBackByteForByte) {
    const testing::TempDir dir("orvanta-win-files");
    const std::string utf8Name = "Товары склад.txt";
    const fs::path path = dir.Path() / PathFromUtf8(utf8Name);
    const std::string first = "1;\xD5\xEB\xE5\xE1;10.00;\r\n2;\x98\xFF;0.50;\r\n";
    ASSERT_FALSE(ReplaceFile(path, first).has_value());
    ASSERT_FALSE(ReplaceFile(path, first + "3;;;\r\n").has_value());

    EXPECT_EQ(Names(dir.Path()), std::vector<std::wstring>{L"Товары склад.txt"});
    EXPECT_EQ(PathToUtf8(path.filename()), utf8Name);
    EXPECT_EQ(ReadFileBytes(PathFromUtf8(PathToUtf8(path))), first + "3;;;\r\n");
    EXPECT_EQ(ReadFileLines(path, 1, 100), "1;\xD5\xEB\xE5\xE1;10.00;\r\n");
}

TEST(WindowsFiles, AReadOnlyFileAndADirectoryRefuseTheSaveAndKeepWhatTheyHad) {
    const testing::TempDir dir("orvanta-win-files");
    const fs::path locked = dir / "locked.txt";
    ASSERT_FALSE(ReplaceFile(locked, "old\r\n").has_value());
    ASSERT_TRUE(SetFileAttributesW(locked.c_str(), FILE_ATTRIBUTE_READONLY));
    const auto refused = ReplaceFile(locked, "new\r\n");
    SetFileAttributesW(locked.c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(DescribeFileFailure(*refused).text, DescribeFileFailure(CreateFailure()).text);
    EXPECT_EQ(ReadFileBytes(locked), "old\r\n");

    fs::create_directory(dir / "folder");
    EXPECT_TRUE(ReplaceFile(dir / "folder", "x").has_value());
    EXPECT_FALSE(ReadFileBytes(dir / "folder").has_value());
    EXPECT_EQ(Names(dir.Path()).size(), 2u);
}

// A save below a missing folder, or below a file standing where a folder should be, names its
// reason as the POSIX systems name it: Windows says only that the path was not found for both.
TEST(WindowsFiles, AFileWhereAFolderShouldBeIsNamedSo) {
    const testing::TempDir dir("orvanta-win-files");
    ASSERT_FALSE(ReplaceFile(dir / "plain", "a file, not a folder").has_value());
    const struct {
        fs::path path;
        const char* reason;
    } cases[] = {
        {dir / "missing" / "goods.art", "нет такого файла или папки"},
        {dir / "plain" / "goods.art", "часть пути не является папкой"},
        {dir / "plain" / "deeper" / "goods.art", "часть пути не является папкой"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        const auto failure = ReplaceFile(c.path, "x;\r\n");
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->detail, c.reason);
    }
    EXPECT_EQ(ReadFileBytes(dir / "plain"), "a file, not a folder");
}

}  // namespace
}  // namespace orvanta::files
