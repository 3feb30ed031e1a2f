// A settings file the window may not read, made so with the POSIX permission bits.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "files_test_support.h"
#include "settings_test_support.h"
#include "window_harness.h"

namespace orvanta::app::test {
namespace {

// A settings file the user may not read: the defaults, no message, and the file untouched by the
// start and by a connect, which would otherwise replace it by one of four entries.
TEST(BadSettingsInTheWindow, UnreadableFileGivesTheDefaultsAndIsKept) {
    HarnessOptions options;
    options.activate = false;
    options.settings = kSavedChoices;
    WindowHarness h(options);
    ASSERT_EQ(::chmod(h.SettingsPath().c_str(), 0), 0);
    // The permission bits do not bind the superuser, so as root the start runs as "nobody", in a
    // folder that "nobody" may enter and write.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chmod(h.directory.path().toLocal8Bit().constData(), 0777), 0);
        ASSERT_EQ(::seteuid(65534), 0);
    }
    h.window->StartUp();
    const Shown shown = ShownBy(h);
    h.ConnectAs(2);
    const int connected = h.window->state.Connected;
    if (root) {
        ASSERT_EQ(::seteuid(0), 0);
    }
    ::chmod(h.SettingsPath().c_str(), 0600);

    EXPECT_EQ(shown.speed, QStringLiteral("4800"));
    EXPECT_EQ(shown.model, QStringLiteral("Datecs MP-550T"));
    EXPECT_EQ(shown.art, QStringLiteral("RepArt.dat"));
    EXPECT_EQ(connected, 1);
    EXPECT_TRUE(Messages(*h.interaction).empty());
    EXPECT_EQ(h.SettingsText(), kSavedChoices);
}

}  // namespace
}  // namespace orvanta::app::test
