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

class WindowsPlatform final : public LinkPlatform {
public:
    void RaisePriority() override {
        std::lock_guard lock(mutex_);
        if (depth_++ > 0) return;
        raisedClass_ = false;
        raisedThread_ = false;
        const HANDLE process = GetCurrentProcess();
        const HANDLE thread = GetCurrentThread();
        savedClass_ = GetPriorityClass(process);
        savedThread_ = GetThreadPriority(thread);
        if (savedClass_ == 0 || savedThread_ == THREAD_PRIORITY_ERROR_RETURN) {
            return;  // nothing known to put back, so nothing is changed
        }
        if (ClassRank(savedClass_) < ClassRank(HIGH_PRIORITY_CLASS)) {
            SetPriorityClass(process, REALTIME_PRIORITY_CLASS);
            if (ClassRank(GetPriorityClass(process)) < ClassRank(HIGH_PRIORITY_CLASS)) {
                SetPriorityClass(process, HIGH_PRIORITY_CLASS);
            }
            raisedClass_ = GetPriorityClass(process) != savedClass_;
        }
        if (savedThread_ < THREAD_PRIORITY_TIME_CRITICAL) {
            raisedThread_ = SetThreadPriority(thread, THREAD_PRIORITY_TIME_CRITICAL) != 0;
        }
    }

    void RestorePriority() override {
        std::lock_guard lock(mutex_);
        if (depth_ == 0 || --depth_ > 0) return;
        if (raisedThread_) {
            SetThreadPriority(GetCurrentThread(), savedThread_);
            raisedThread_ = false;
        }
        if (raisedClass_) {
            SetPriorityClass(GetCurrentProcess(), savedClass_);
            raisedClass_ = false;
        }
    }

    void LockResident() override {}
    void UnlockResident() override {}

    void SleepMs(int milliseconds) override {
        if (milliseconds > 0) Sleep(static_cast<DWORD>(milliseconds));
    }

private:
    std::mutex mutex_;
    int depth_ = 0;
    bool raisedClass_ = false;
    bool raisedThread_ = false;
    DWORD savedClass_ = NORMAL_PRIORITY_CLASS;
    int savedThread_ = THREAD_PRIORITY_NORMAL;
};

}  // namespace

LinkPlatform& SystemPlatform() {
    static WindowsPlatform platform;
    return platform;
}

}  // namespace orvanta::link
