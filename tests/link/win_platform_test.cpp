// The Windows link platform: a raise lifts the process's class and the thread's level, nested
// raises keep them, and the outermost restore puts back exactly what was there.
#include <windows.h>

#include <gtest/gtest.h>

#include "orvanta/link.h"

namespace orvanta::link {
namespace {

TEST(WindowsPlatform, RaiseLiftsClassAndThreadAndTheOutermostRestorePutsThemBack) {
    const HANDLE process = GetCurrentProcess();
    const HANDLE thread = GetCurrentThread();
    ASSERT_TRUE(SetPriorityClass(process, NORMAL_PRIORITY_CLASS));
    ASSERT_TRUE(SetThreadPriority(thread, THREAD_PRIORITY_BELOW_NORMAL));

    LinkPlatform& platform = SystemPlatform();
    platform.RaisePriority();
    const DWORD raised = GetPriorityClass(process);
    EXPECT_TRUE(raised == REALTIME_PRIORITY_CLASS || raised == HIGH_PRIORITY_CLASS) << raised;
    EXPECT_EQ(GetThreadPriority(thread), THREAD_PRIORITY_TIME_CRITICAL);

    platform.RaisePriority();
    platform.RestorePriority();
    EXPECT_EQ(GetPriorityClass(process), raised);
    EXPECT_EQ(GetThreadPriority(thread), THREAD_PRIORITY_TIME_CRITICAL);

    platform.RestorePriority();
    EXPECT_EQ(GetPriorityClass(process), static_cast<DWORD>(NORMAL_PRIORITY_CLASS));
    EXPECT_EQ(GetThreadPriority(thread), THREAD_PRIORITY_BELOW_NORMAL);

    // A restore without a raise changes nothing.
    platform.RestorePriority();
    EXPECT_EQ(GetThreadPriority(thread), THREAD_PRIORITY_BELOW_NORMAL);
    SetThreadPriority(thread, THREAD_PRIORITY_NORMAL);
}

TEST(WindowsPlatform, AProcessAlreadyHighIsNeverLowered) {
    const HANDLE process = GetCurrentProcess();
    ASSERT_TRUE(SetPriorityClass(process, HIGH_PRIORITY_CLASS));
    LinkPlatform& platform = SystemPlatform();
    platform.RaisePriority();
    EXPECT_EQ(GetPriorityClass(process), static_cast<DWORD>(HIGH_PRIORITY_CLASS));
    platform.RestorePriority();
    EXPECT_EQ(GetPriorityClass(process), static_cast<DWORD>(HIGH_PRIORITY_CLASS));
    SetPriorityClass(process, NORMAL_PRIORITY_CLASS);
}

}  // namespace
}  // namespace orvanta::link
