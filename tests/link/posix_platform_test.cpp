// The Linux link platform: raising and restoring the scheduling, residency, sleep.
#include <sched.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <semaphore>
#include <string>
#include <thread>

#include "orvanta/link.h"

namespace orvanta::link {
namespace {

// Exercises the Linux link platform against the running kernel and checks that its raise, lock and
// sleep calls undo themselves. The scheduling tests snapshot the calling thread with
// Scheduling::Now, pair RaisePriority with RestorePriority, and compare snapshots by value. A
// raise the system refuses leaves equal snapshots, so those tests pass without privilege too.
// Locked memory is read back from /proc instead. Scheduling and locked memory outlive a single
// test, so each test has to balance its own calls.
struct Scheduling {
    int policy = -1;
    int priority = -1;
    int nice = 0;

    static Scheduling Now() {
        Scheduling s;
        // Pid 0 means the calling thread; on Linux the nice value below is per thread as well, so
        // a snapshot describes only the thread that takes it.
        s.policy = sched_getscheduler(0);
        sched_param param{};
        sched_getparam(0, &param);
        s.priority = param.sched_priority;
        errno = 0;
        s.nice = getpriority(PRIO_PROCESS, 0);
        return s;
    }
    // Compares all fields, so a field added to the struct joins each before/after check.
    bool operator==(const Scheduling&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Scheduling.
void PrintTo(const Scheduling& s, std::ostream* out) {
    *out << "policy " << s.policy << ", priority " << s.priority << ", nice " << s.nice;
}

TEST(Platform, RestoreBringsBackTheSchedulingOfBeforeTheRaise) {
    LinkPlatform& platform = SystemPlatform();
    const Scheduling before = Scheduling::Now();
    platform.RaisePriority();
    const Scheduling raised = Scheduling::Now();
    platform.RestorePriority();
    EXPECT_EQ(Scheduling::Now(), before);
    // Raising is best effort; when it did anything, it went up.
    if (!(raised == before)) {
        // The kernel may report the policy with the reset-on-fork flag set, so it is masked off
        // before comparing. A lower nice value means a higher priority.
        EXPECT_TRUE((raised.policy & ~SCHED_RESET_ON_FORK) == SCHED_FIFO || raised.nice < before.nice);
    }
}

TEST(Platform, NestedRaisesRestoreOnlyAtTheOutermostLevel) {
    LinkPlatform& platform = SystemPlatform();
    const Scheduling before = Scheduling::Now();
    platform.RaisePriority();
    const Scheduling raised = Scheduling::Now();
    platform.RaisePriority();
    // The inner raise must neither climb further nor replace the saved state with the raised one.
    EXPECT_EQ(Scheduling::Now(), raised);
    platform.RestorePriority();
    EXPECT_EQ(Scheduling::Now(), raised);  // still inside the outer raise
    platform.RestorePriority();
    EXPECT_EQ(Scheduling::Now(), before);
}

TEST(Platform, RestoreKeepsANiceValueSetBeforeTheRaise) {
    LinkPlatform& platform = SystemPlatform();
    const Scheduling original = Scheduling::Now();
    // Raising nice is always allowed; lowering it back needs privilege, so the value stays.
    ASSERT_EQ(setpriority(PRIO_PROCESS, 0, original.nice < 5 ? 5 : original.nice), 0);
    // Taken after the change: from an original nice of 0 this holds 5, so a restore to a default
    // of 0 would fail.
    const Scheduling before = Scheduling::Now();
    platform.RaisePriority();
    platform.RestorePriority();
    EXPECT_EQ(Scheduling::Now(), before);
    setpriority(PRIO_PROCESS, 0, original.nice);  // best effort
}

TEST(Platform, ARaiseNeverLowersAHigherRealTimePriority) {
    const Scheduling original = Scheduling::Now();
    sched_param high{};
    // With Linux's FIFO maximum of 99 this asks for 98; the check below needs the platform's own
    // level to be no higher.
    high.sched_priority = sched_get_priority_max(SCHED_FIFO) - 1;
    if (sched_setscheduler(0, SCHED_FIFO, &high) != 0) {
        GTEST_SKIP() << "real-time scheduling not permitted here";
    }
    LinkPlatform& platform = SystemPlatform();
    const Scheduling before = Scheduling::Now();
    platform.RaisePriority();
    EXPECT_EQ(Scheduling::Now(), before);
    platform.RestorePriority();
    EXPECT_EQ(Scheduling::Now(), before);
    sched_param back{};
    // Ordinary policies accept only priority 0, which is what the first snapshot holds for them.
    back.sched_priority = original.priority;
    sched_setscheduler(0, original.policy, &back);
}

TEST(Platform, ARestoreWithoutARaiseChangesNothing) {
    LinkPlatform& platform = SystemPlatform();
    const Scheduling before = Scheduling::Now();
    platform.RestorePriority();
    EXPECT_EQ(Scheduling::Now(), before);
    // Nor does it unbalance the next pair.
    platform.RaisePriority();
    platform.RestorePriority();
    EXPECT_EQ(Scheduling::Now(), before);
}

// Links on several threads (a run on a list of registers): each thread's restore puts back its own
// scheduling, whichever thread raised first or restores last.
TEST(Platform, ThreadsRaiseAndRestoreTheirOwnScheduling) {
    LinkPlatform& platform = SystemPlatform();
    // All start at 0, forcing the order: first raises, second raises, first restores, second
    // restores. Without them the two raises might never overlap.
    std::binary_semaphore firstRaised(0), secondRaised(0), firstRestored(0);
    Scheduling firstBefore, firstAfter, secondBefore, secondAfter;
    std::thread first([&] {
        firstBefore = Scheduling::Now();
        platform.RaisePriority();
        firstRaised.release();
        secondRaised.acquire();
        platform.RestorePriority();  // restored first, raised first
        firstAfter = Scheduling::Now();
        firstRestored.release();
    });
    std::thread second([&] {
        firstRaised.acquire();
        secondBefore = Scheduling::Now();
        platform.RaisePriority();
        secondRaised.release();
        firstRestored.acquire();
        platform.RestorePriority();
        secondAfter = Scheduling::Now();
    });
    first.join();
    second.join();
    // The joins make the snapshots written by the threads readable here without a lock.
    EXPECT_EQ(firstAfter, firstBefore);
    EXPECT_EQ(secondAfter, secondBefore);
}

// The memory locked while any link is open: this process's locked size, from /proc.
long LockedKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // Skips the six characters of the label; stol passes over the blanks and stops at the
        // unit, so "VmLck:   132 kB" gives 132.
        if (line.starts_with("VmLck:")) return std::stol(line.substr(6));
    }
    // No such line counts as nothing locked, which makes the residency test skip.
    return -1;
}

TEST(Platform, ResidencyEndsOnlyWithTheLastLinkThatAskedForIt) {
    LinkPlatform& platform = SystemPlatform();
    platform.LockResident();
    if (LockedKilobytes() <= 0) {
        // The skip returns from the test, so the lock request is balanced first.
        platform.UnlockResident();
        GTEST_SKIP() << "locking memory not permitted here";
    }
    platform.LockResident();    // a second link opens
    platform.UnlockResident();  // and one of the two closes
    EXPECT_GT(LockedKilobytes(), 0);
    platform.UnlockResident();
    EXPECT_EQ(LockedKilobytes(), 0);
}

TEST(Platform, ResidencyIsBestEffortAndCanBeRepeated) {
    LinkPlatform& platform = SystemPlatform();
    platform.LockResident();
    platform.LockResident();
    platform.UnlockResident();
    platform.UnlockResident();
    // One unlock more than there were locks; the test asks only that the calls return.
    platform.UnlockResident();
}

TEST(Platform, SleepWaitsAtLeastTheTimeAsked) {
    LinkPlatform& platform = SystemPlatform();
    const auto start = std::chrono::steady_clock::now();
    platform.SleepMs(120);
    const auto slept = std::chrono::steady_clock::now() - start;
    EXPECT_GE(slept, std::chrono::milliseconds(120));
    // Loose enough for a busy machine, yet 120 taken as seconds would fail.
    EXPECT_LT(slept, std::chrono::seconds(10));
    platform.SleepMs(0);
    // Must return at once: -5 turned into an unsigned 32-bit count would be 4294967291 ms, about
    // 49 days.
    platform.SleepMs(-5);
}

}  // namespace
}  // namespace orvanta::link
