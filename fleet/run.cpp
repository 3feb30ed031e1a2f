// The run on a list of registers: a thread per port, the registers of a port one after another.
#include <chrono>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <thread>

#include "catalog/texts.h"
#include "orvanta/catalog.h"
#include "orvanta/fleet.h"

namespace orvanta::fleet {

namespace {

// At most a given number of ports at work at once.
class Slots {
public:
    // With a count of 0 the first Take would wait forever, so Run passes at least 1.
    explicit Slots(std::size_t count) : free_(count) {}
    void Take() {
        std::unique_lock lock(mutex_);
        // The condition is checked under the lock, so a spurious wakeup takes no slot and one
        // freed before the wait is still seen.
        freed_.wait(lock, [this] { return free_ > 0; });
        --free_;
    }
    void Give() {
        {
            std::lock_guard lock(mutex_);
            ++free_;
        }
        // Called after the lock is released, so the woken thread need not wait for it. One freed
        // slot can serve only one waiter.
        freed_.notify_one();
    }

private:
    std::mutex mutex_;
    std::condition_variable freed_;
    std::size_t free_;
};

// Ties a running job to its register: progress goes to the view, if there is one, together with
// the target, and stop requests are answered by the run. It borrows all three, so it must not
// outlive the attempt in RunTarget that creates it.
class TargetContext final : public JobContext {
public:
    TargetContext(const Target& target, FleetView* view, const FleetRun& run)
        : target_(target), view_(view), run_(run) {}
    void Progress(const JobProgress& progress) override {
        if (view_ != nullptr) view_->Progress(target_, progress);
    }
    bool StopRequested() const override { return run_.StopRequested(); }

private:
    const Target& target_;
    FleetView* view_;
    const FleetRun& run_;
};

JobResult NotStarted() {
    JobResult result;
    // Keeps a register that was never tried apart from a failed one in the report;
    // ReadFailedTargets picks up both.
    result.verdict = Verdict::Stopped;
    result.status = Status::TableStopped;
    result.text = catalog::Say(catalog::kFleetNotStarted);
    return result;
}

}  // namespace

// ReadFailedTargets compares against these words, so changing one makes reports already written
// with it unreadable.
std::string_view VerdictWord(Verdict verdict) {
    switch (verdict) {
        case Verdict::Ok: return "ok";
        case Verdict::Stopped: return "stopped";
        case Verdict::Failed: break;
    }
    return "failed";
}

FleetRun::FleetRun(Connector connector, FleetJob& job, FleetView* view)
    : connector_(std::move(connector)), job_(job), view_(view) {}

TargetResult FleetRun::RunTarget(const Target& target, const RunOptions& options) {
    TargetResult outcome;
    outcome.target = target;
    const auto start = std::chrono::steady_clock::now();
    // Retries come on top of the first attempt: 2 allows three attempts, and a negative value
    // still allows one.
    for (int attempt = 1; attempt <= 1 + std::max(options.retries, 0); ++attempt) {
        // A retry is not begun once the run is stopped: the last attempt's failure stands.
        if (attempt > 1 && StopRequested()) break;
        outcome.attempts = attempt;
        if (view_ != nullptr) view_->Started(target, attempt);
        try {
            Connection connection = connector_(target);
            if (!connection.link) {
                // Starts from a fresh result so that nothing from an earlier attempt, such as its
                // finished pages, is carried over.
                outcome.result = JobResult{};
                outcome.result.verdict = Verdict::Failed;
                outcome.result.status = connection.status;
                outcome.result.text = connection.failure;
            } else {
                TargetContext context(target, view_, *this);
                outcome.result = job_.Run(target, *connection.link, context);
                // The job may already have closed the link itself.
                if (connection.link->IsOpen()) connection.link->CloseLink();
            }
        } catch (const std::exception& error) {
            // A job's failure on one register must not end the program with the others' runs.
            outcome.result = JobResult{};
            outcome.result.verdict = Verdict::Failed;
            outcome.result.status = Status::ExchangeFailed;
            outcome.result.text = error.what();
        }
        // Only a failure is retried; success and a stop both end the loop.
        if (outcome.result.verdict != Verdict::Failed) break;
    }
    // Covers all attempts, connecting included, on a clock that changes to the system time do not
    // affect.
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return outcome;
}

std::vector<TargetResult> FleetRun::Run(const std::vector<Target>& targets, const RunOptions& options) {
    // Sized before the threads start, so each writes its own elements without a lock and the
    // results keep the list order.
    std::vector<TargetResult> results(targets.size());
    // The registers of each port, in list order; the ports in the order of their first register.
    std::vector<std::vector<std::size_t>> ports;
    std::map<std::string, std::size_t> portIndex;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // An already known port keeps its index. Registers on ports A, B, A give the groups {0, 2}
        // and {1}.
        const auto [at, added] = portIndex.emplace(targets[i].port, ports.size());
        if (added) ports.emplace_back();
        ports[at->second].push_back(i);
    }
    // A jobs value of 0 or less gives every port its own slot. An empty list then yields 0, which
    // the next line raises to 1.
    const std::size_t allowed = options.jobs > 0 ? static_cast<std::size_t>(options.jobs) : ports.size();
    Slots slots(std::max<std::size_t>(allowed, 1));
    std::vector<std::thread> threads;
    threads.reserve(ports.size());
    for (const std::vector<std::size_t>& port : ports) {
        // The group is copied into the thread; the rest is captured by reference, which holds
        // because Run joins every thread before returning.
        threads.emplace_back([&, port] {
            // The slot is held for the whole port, not for one register. View, job and connector
            // are called from these threads without a lock here, so they must cope with
            // simultaneous calls.
            slots.Take();
            for (const std::size_t i : port) {
                if (StopRequested()) {
                    results[i].target = targets[i];
                    results[i].result = NotStarted();
                } else {
                    results[i] = RunTarget(targets[i], options);
                }
                // Also reported for registers skipped by a stop, which had no Started call.
                if (view_ != nullptr) view_->Ended(results[i]);
            }
            slots.Give();
        });
    }
    for (std::thread& thread : threads) thread.join();
    return results;
}

// An empty list counts as all ok, while a stopped register does not.
bool AllOk(const std::vector<TargetResult>& results) {
    for (const TargetResult& result : results) {
        if (result.result.verdict != Verdict::Ok) return false;
    }
    return true;
}

}  // namespace orvanta::fleet
