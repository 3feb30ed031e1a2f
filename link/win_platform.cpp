// The Windows link platform.
//
// Priority on Windows is a class of the process and a level of each thread. The raise asks for
// the real-time class, which the system grants only to a user with the privilege to raise the
// scheduling priority, and otherwise quietly turns into the high class; the class it actually got
// is read back and, when neither was given, the high class is asked for outright. The link's
// thread is then made time-critical within its class. As on Linux, raises nest (CheckPresence
// raises and StopLink raises again inside it), so only the outermost raise saves and only the
// matching outermost restore puts back.
//
// Links may run on several threads at once (a run on a list of registers). The class belongs to the
// process, so it is counted across the threads: the first raise of any thread raises it and the
// last restore puts it back. The level belongs to the thread, and what a thread's raise saved is
// kept per thread.
//
// Memory locking has no counterpart that fits: VirtualLock pins given pages up to the working-set
// size rather than the whole process, so it is left out and the calls do nothing.
#include <windows.h>

#include <mutex>

#include "orvanta/link.h"

namespace orvanta::link {
namespace {

// Higher first; a class is never lowered by a raise.
int ClassRank(DWORD priorityClass) {
    switch (priorityClass) {
        case REALTIME_PRIORITY_CLASS: return 5;
        case HIGH_PRIORITY_CLASS: return 4;
        case ABOVE_NORMAL_PRIORITY_CLASS: return 3;
        case NORMAL_PRIORITY_CLASS: return 2;
        case BELOW_NORMAL_PRIORITY_CLASS: return 1;
        default: return 0;
    }
}

// What the calling thread's outermost raise saved and changed.
struct ThreadRaise {
    int depth = 0;
    bool raisedThread = false;
    int savedThread = THREAD_PRIORITY_NORMAL;
};

thread_local ThreadRaise t_raise;

class WindowsPlatform final : public LinkPlatform {
public:
    void RaisePriority() override {
        ThreadRaise& raise = t_raise;
        if (raise.depth++ > 0) return;
        RaiseClass();
        raise.raisedThread = false;
        const HANDLE thread = GetCurrentThread();
        raise.savedThread = GetThreadPriority(thread);
        if (raise.savedThread == THREAD_PRIORITY_ERROR_RETURN) return;  // nothing known to put back
        if (raise.savedThread < THREAD_PRIORITY_TIME_CRITICAL) {
            raise.raisedThread = SetThreadPriority(thread, THREAD_PRIORITY_TIME_CRITICAL) != 0;
        }
    }

    void RestorePriority() override {
        ThreadRaise& raise = t_raise;
        if (raise.depth == 0 || --raise.depth > 0) return;
        if (raise.raisedThread) {
            SetThreadPriority(GetCurrentThread(), raise.savedThread);
            raise.raisedThread = false;
        }
        RestoreClass();
    }

    void LockResident() override {}
    void UnlockResident() override {}

    void SleepMs(int milliseconds) override {
        if (milliseconds > 0) Sleep(static_cast<DWORD>(milliseconds));
    }

private:
    // The first of the threads' outermost raises saves and raises the class.
    void RaiseClass() {
        std::lock_guard lock(mutex_);
        if (raisers_++ > 0) return;
        raisedClass_ = false;
        const HANDLE process = GetCurrentProcess();
        savedClass_ = GetPriorityClass(process);
        if (savedClass_ == 0) return;  // nothing known to put back, so nothing is changed
        if (ClassRank(savedClass_) < ClassRank(HIGH_PRIORITY_CLASS)) {
            SetPriorityClass(process, REALTIME_PRIORITY_CLASS);
            if (ClassRank(GetPriorityClass(process)) < ClassRank(HIGH_PRIORITY_CLASS)) {
                SetPriorityClass(process, HIGH_PRIORITY_CLASS);
            }
            raisedClass_ = GetPriorityClass(process) != savedClass_;
        }
    }

    // The last of the threads' outermost restores puts the class back.
    void RestoreClass() {
        std::lock_guard lock(mutex_);
        if (raisers_ == 0 || --raisers_ > 0) return;
        if (raisedClass_) {
            SetPriorityClass(GetCurrentProcess(), savedClass_);
            raisedClass_ = false;
        }
    }

    std::mutex mutex_;
    int raisers_ = 0;  // the threads inside a raise
    bool raisedClass_ = false;
    DWORD savedClass_ = NORMAL_PRIORITY_CLASS;
};

}  // namespace

LinkPlatform& SystemPlatform() {
    static WindowsPlatform platform;
    return platform;
}

}  // namespace orvanta::link
