// The Linux link platform.
//
// Scheduling on Linux belongs to each thread: sched_* with pid 0 and setpriority with PRIO_PROCESS 0
// both mean "this thread" there. Raising and restoring act on the calling thread, and what a raise
// saved is kept per thread, so that links running on several threads at once (a run on a list of
// registers) each raise and restore their own thread. The link nests raises (CheckPresence raises
// and then StopLink raises again inside it), so only a thread's outermost raise saves and only its
// matching outermost restore puts back.
//
// Keeping the memory resident is the process's, asked for by every open link: the first lock makes
// it resident and only the last unlock ends that.
#include <sched.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <mutex>

#include "orvanta/link.h"

namespace orvanta::link {
namespace {

// SCHED_FIFO 40: high among user real-time priorities, yet below the kernel's threaded interrupt
// handlers (50), so the serial driver's own interrupt work is never held back by the link.
constexpr int kRealTimePriority = 40;
constexpr int kLowestNice = -20;

// What the calling thread's outermost raise saved and changed.
struct ThreadRaise {
    int depth = 0;
    bool raisedRealTime = false;
    bool loweredNice = false;
    int savedPolicy = SCHED_OTHER;
    sched_param savedParam{};
    int savedNice = 0;
};

thread_local ThreadRaise t_raise;

class PosixPlatform final : public LinkPlatform {
public:
    void RaisePriority() override {
        ThreadRaise& raise = t_raise;
        if (raise.depth++ > 0) {
            return;
        }
        raise.raisedRealTime = false;
        raise.loweredNice = false;
        if (!Save(raise)) {
            return;  // nothing known to put back, so nothing is changed
        }
        const int policy = raise.savedPolicy & ~SCHED_RESET_ON_FORK;
        const int current = policy == SCHED_FIFO || policy == SCHED_RR ? raise.savedParam.sched_priority : 0;
        // The chosen priority first; without privilege, RLIMIT_RTPRIO may still allow a lower one.
        // The fallback is only worked out when the chosen one is refused: a run raises and
        // restores around every record, so the usual path keeps to the fewest system calls.
        const int chosen = ClampedRealTimePriority();
        for (int attempt = 0; attempt < 2; ++attempt) {
            const int priority = attempt == 0 ? chosen : std::min(chosen - 1, RealTimeLimit());
            if (priority < FifoMinimum()) {
                continue;
            }
            if (priority <= current) {
                return;  // already at least as high: raising must never lower
            }
            if (SetRealTime(raise, priority)) {
                raise.raisedRealTime = true;
                return;
            }
        }
        raise.loweredNice = LowerNice(raise);
    }

    void RestorePriority() override {
        ThreadRaise& raise = t_raise;
        if (raise.depth == 0 || --raise.depth > 0) {
            return;
        }
        // Leaving SCHED_FIFO keeps the thread's nice value, and raising nice back is always
        // permitted, so both restores succeed whatever the privileges.
        if (raise.raisedRealTime) {
            sched_setscheduler(0, raise.savedPolicy, &raise.savedParam);
            raise.raisedRealTime = false;
        }
        if (raise.loweredNice) {
            setpriority(PRIO_PROCESS, 0, raise.savedNice);
            raise.loweredNice = false;
        }
    }

    void LockResident() override {
        std::lock_guard lock(mutex_);
        if (lockers_++ == 0) {
            locked_ = mlockall(MCL_CURRENT) == 0;
        }
    }

    // An unlock without a lock changes nothing.
    void UnlockResident() override {
        std::lock_guard lock(mutex_);
        if (lockers_ == 0 || --lockers_ > 0) {
            return;
        }
        if (locked_) {
            munlockall();
            locked_ = false;
        }
    }

    void SleepMs(int milliseconds) override {
        if (milliseconds <= 0) {
            return;
        }
        timespec left{milliseconds / 1000, static_cast<long>(milliseconds % 1000) * 1000000L};
        while (nanosleep(&left, &left) < 0 && errno == EINTR) {
        }
    }

private:
    // The policy (with its reset-on-fork flag), the real-time priority and the nice value.
    static bool Save(ThreadRaise& raise) {
        raise.savedPolicy = sched_getscheduler(0);
        if (raise.savedPolicy < 0 || sched_getparam(0, &raise.savedParam) < 0) {
            return false;
        }
        errno = 0;  // -1 is a valid nice value: only errno tells a failure
        raise.savedNice = getpriority(PRIO_PROCESS, 0);
        return !(raise.savedNice == -1 && errno != 0);
    }

    // The system's bounds of SCHED_FIFO never change while the program runs.
    static int FifoMinimum() {
        static const int low = sched_get_priority_min(SCHED_FIFO);
        return low;
    }

    static int ClampedRealTimePriority() {
        static const int clamped = [] {
            const int low = FifoMinimum();
            const int high = sched_get_priority_max(SCHED_FIFO);
            if (low < 0 || high < 0) {
                return kRealTimePriority;
            }
            return kRealTimePriority < low ? low : kRealTimePriority > high ? high : kRealTimePriority;
        }();
        return clamped;
    }

    // The reset-on-fork flag is kept as it was: without privilege it could not be cleared again,
    // and the restore would fail.
    static bool SetRealTime(const ThreadRaise& raise, int priority) {
        sched_param param{};
        param.sched_priority = priority;
        return sched_setscheduler(0, SCHED_FIFO | (raise.savedPolicy & SCHED_RESET_ON_FORK), &param) == 0;
    }

    // The highest real-time priority RLIMIT_RTPRIO allows without privilege (0: none).
    static int RealTimeLimit() {
        rlimit limit{};
        if (getrlimit(RLIMIT_RTPRIO, &limit) != 0) {
            return 0;
        }
        return limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > 99 ? 99 : static_cast<int>(limit.rlim_cur);
    }

    // Lowers the nice value as far as allowed: -20 with the privilege, otherwise the bound of
    // RLIMIT_NICE (whose value n allows nice down to 20 - n). True when the value was changed.
    static bool LowerNice(const ThreadRaise& raise) {
        if (raise.savedNice <= kLowestNice) {
            return false;
        }
        if (setpriority(PRIO_PROCESS, 0, kLowestNice) == 0) {
            return true;
        }
        rlimit limit{};
        if (getrlimit(RLIMIT_NICE, &limit) != 0) {
            return false;
        }
        const int allowed = limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= 40
                                ? kLowestNice
                                : 20 - static_cast<int>(limit.rlim_cur);
        return allowed < raise.savedNice && setpriority(PRIO_PROCESS, 0, allowed) == 0;
    }

    std::mutex mutex_;
    int lockers_ = 0;  // the links that asked for residency and have not ended the request
    bool locked_ = false;
};

}  // namespace

LinkPlatform& SystemPlatform() {
    static PosixPlatform platform;
    return platform;
}

}  // namespace orvanta::link
