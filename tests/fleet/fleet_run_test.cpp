// The run on a list of registers with jobs that only note what they were given and when they ran:
// ports at the same time, a shared port one register after another, the limit of ports at once,
// retries, stop, and the report of it all.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "orvanta/fleet.h"

namespace orvanta::fleet {
namespace {

// No register is ever opened: the jobs below never touch their link.
class IdlePlatform final : public link::LinkPlatform {
public:
    void RaisePriority() override {}
    void RestorePriority() override {}
    void LockResident() override {}
    void UnlockResident() override {}
    void SleepMs(int) override {}
};

IdlePlatform g_platform;

Connection IdleLink(const Target&) {
    Connection connection;
    connection.link =
        std::make_unique<link::RegisterLink>([](const std::string&, int) { return link::OpenedPort{}; }, g_platform);
    return connection;
}

// A job whose every call runs `body`, noting how many registers are at work at once, overall and
// per port, and in which order each port's registers ran.
class NotingJob final : public FleetJob {
public:
    using Body = std::function<JobResult(const Target&, JobContext&, int attempt)>;
    explicit NotingJob(Body body) : body_(std::move(body)) {}

    JobResult Run(const Target& target, link::RegisterLink&, JobContext& context) override {
        int attempt = 0;
        {
            std::lock_guard lock(mutex_);
            ++active_;
            ++activeOnPort_[target.port];
            mostActive_ = std::max(mostActive_, active_);
            mostOnOnePort_ = std::max(mostOnOnePort_, activeOnPort_[target.port]);
            order_[target.port].push_back(target.number);
            attempt = ++attempts_[target.number];
        }
        changed_.notify_all();
        JobResult result = body_(target, context, attempt);
        {
            std::lock_guard lock(mutex_);
            --active_;
            --activeOnPort_[target.port];
        }
        changed_.notify_all();
        return result;
    }

    // Waits until `ready` holds of the number of registers at work; false when it never does.
    bool WaitFor(const std::function<bool(int active, int entered)>& ready) {
        std::unique_lock lock(mutex_);
        // A bound only so that a broken run fails rather than hangs; the cases never come near it.
        return changed_.wait_for(lock, std::chrono::seconds(60), [&] {
            int entered = 0;
            for (const auto& [number, count] : attempts_) entered += count;
            return ready(active_, entered);
        });
    }

    int MostActive() const { return mostActive_; }
    int MostOnOnePort() const { return mostOnOnePort_; }
    std::map<std::string, std::vector<int>> Order() const { return order_; }

private:
    Body body_;
    std::mutex mutex_;
    std::condition_variable changed_;
    int active_ = 0;
    int mostActive_ = 0;
    int mostOnOnePort_ = 0;
    std::map<std::string, int> activeOnPort_;
    std::map<std::string, std::vector<int>> order_;
    std::map<int, int> attempts_;
};

JobResult Ended(Verdict verdict, std::string text = "done") {
    JobResult result;
    result.verdict = verdict;
    result.text = std::move(text);
    return result;
}

// Collects what the view is told, from whichever thread tells it.
class NotingView final : public FleetView {
public:
    void Started(const Target& target, int attempt) override {
        std::lock_guard lock(mutex_);
        started_.push_back(target.port + "/" + std::to_string(target.number) + "#" + std::to_string(attempt));
    }
    void Ended(const TargetResult& result) override {
        std::lock_guard lock(mutex_);
        ended_.insert(result.target.number);
        ++endings_;
    }
    std::vector<std::string> started_;
    std::set<int> ended_;
    int endings_ = 0;

private:
    std::mutex mutex_;
};

TEST(FleetRun, RunsRegistersOfDifferentPortsAtTheSameTime) {
    const std::vector<Target> targets = {{"A", 4800, 1}, {"B", 4800, 2}, {"C", 4800, 3}};
    NotingJob* self = nullptr;
    NotingJob job([&](const Target&, JobContext&, int) {
        // Every register waits until all three are at work: only a run that starts the ports at
        // the same time gets past here.
        const bool together = self->WaitFor([](int, int entered) { return entered == 3; });
        return Ended(together ? Verdict::Ok : Verdict::Failed);
    });
    self = &job;
    FleetRun run(IdleLink, job);
    const auto results = run.Run(targets, {});
    EXPECT_TRUE(AllOk(results));
    EXPECT_EQ(job.MostActive(), 3);
}

TEST(FleetRun, RunsTheRegistersOfOnePortOneAfterAnotherInListOrder) {
    const std::vector<Target> targets = {{"A", 4800, 1}, {"B", 4800, 2}, {"A", 4800, 3},
                                         {"B", 4800, 4}, {"A", 4800, 5}, {"C", 4800, 6}};
    NotingJob job([](const Target&, JobContext&, int) { return Ended(Verdict::Ok); });
    FleetRun run(IdleLink, job);
    const auto results = run.Run(targets, {});
    EXPECT_EQ(job.MostOnOnePort(), 1);
    const std::map<std::string, std::vector<int>> order = {{"A", {1, 3, 5}}, {"B", {2, 4}}, {"C", {6}}};
    EXPECT_EQ(job.Order(), order);
    // The results keep the list's order whatever order the registers ended in.
    ASSERT_EQ(results.size(), targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i) {
        EXPECT_EQ(results[i].target, targets[i]);
        EXPECT_EQ(results[i].attempts, 1);
    }
}

TEST(FleetRun, KeepsToTheLimitOfPortsAtOnce) {
    const std::vector<Target> targets = {{"A", 4800, 1}, {"B", 4800, 2}, {"C", 4800, 3},
                                         {"D", 4800, 4}, {"E", 4800, 5}, {"F", 4800, 6}};
    for (const int jobs : {1, 2, 4}) {
        NotingJob* self = nullptr;
        NotingJob job([&](const Target&, JobContext&, int) {
            // Each register stays at work until as many as the limit are, or every register has
            // begun: a run that starts more than the limit is seen starting them meanwhile.
            self->WaitFor([&](int active, int entered) { return active >= jobs || entered == 6; });
            return Ended(Verdict::Ok);
        });
        self = &job;
        FleetRun run(IdleLink, job);
        EXPECT_TRUE(AllOk(run.Run(targets, {jobs, 0})));
        EXPECT_EQ(job.MostActive(), jobs) << "--jobs " << jobs;
    }
}

TEST(FleetRun, TriesAFailedRegisterAgainButNeverAStoppedOne) {
    const struct {
        const char* name;
        int retries;
        int failuresBeforeSuccess;  // -1: it always fails
        Verdict last;               // what its last attempt returns when it does not succeed
        Verdict verdict;
        int attempts;
    } cases[] = {
        {"no retries", 0, 1, Verdict::Failed, Verdict::Failed, 1},
        {"succeeds at its retry", 2, 1, Verdict::Failed, Verdict::Ok, 2},
        {"succeeds at its last retry", 2, 2, Verdict::Failed, Verdict::Ok, 3},
        {"fails at every retry", 3, -1, Verdict::Failed, Verdict::Failed, 4},
        {"stopped", 3, -1, Verdict::Stopped, Verdict::Stopped, 1},
        {"succeeds at once", 3, 0, Verdict::Failed, Verdict::Ok, 1},
    };
    for (const auto& c : cases) {
        NotingJob job([&](const Target&, JobContext&, int attempt) {
            const bool succeeds = c.failuresBeforeSuccess >= 0 && attempt > c.failuresBeforeSuccess;
            return Ended(succeeds ? Verdict::Ok : c.last, "attempt " + std::to_string(attempt));
        });
        NotingView view;
        FleetRun run(IdleLink, job, &view);
        const auto results = run.Run({{"A", 4800, 1}}, {0, c.retries});
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].result.verdict, c.verdict) << c.name;
        EXPECT_EQ(results[0].attempts, c.attempts) << c.name;
        EXPECT_EQ(results[0].result.text, "attempt " + std::to_string(c.attempts)) << c.name;
        EXPECT_EQ(view.started_.size(), static_cast<std::size_t>(c.attempts)) << c.name;
        EXPECT_EQ(view.endings_, 1) << c.name;
    }
}

TEST(FleetRun, ARegisterThatFailsLeavesTheOthersToGoOn) {
    const std::vector<Target> targets = {{"A", 4800, 1}, {"A", 4800, 2}, {"B", 4800, 3}, {"C", 4800, 4}};
    NotingJob job([](const Target& target, JobContext&, int) {
        if (target.number == 1) throw std::runtime_error("the job broke down");
        return Ended(target.number == 3 ? Verdict::Failed : Verdict::Ok);
    });
    FleetRun run(IdleLink, job);
    const auto results = run.Run(targets, {0, 1});
    std::vector<Verdict> verdicts;
    for (const auto& result : results) verdicts.push_back(result.result.verdict);
    EXPECT_EQ(verdicts, (std::vector<Verdict>{Verdict::Failed, Verdict::Ok, Verdict::Failed, Verdict::Ok}));
    EXPECT_EQ(results[0].result.text, "the job broke down");
    EXPECT_EQ(results[0].attempts, 2);
    EXPECT_FALSE(AllOk(results));
}

TEST(FleetRun, ARegisterThatCannotBeConnectedFailsWithTheConnectorsWordsAndIsRetried) {
    int connects = 0;
    std::mutex mutex;
    const Connector refusing = [&](const Target& target) {
        std::lock_guard lock(mutex);
        ++connects;
        if (target.number != 2) return IdleLink(target);
        Connection connection;
        connection.status = Status::RegisterNotFound;
        connection.failure = "nobody answered";
        return connection;
    };
    NotingJob job([](const Target&, JobContext&, int) { return Ended(Verdict::Ok); });
    FleetRun run(refusing, job);
    const auto results = run.Run({{"A", 4800, 1}, {"A", 4800, 2}}, {0, 2});
    EXPECT_EQ(results[0].result.verdict, Verdict::Ok);
    EXPECT_EQ(results[1].result.verdict, Verdict::Failed);
    EXPECT_EQ(results[1].result.status, Status::RegisterNotFound);
    EXPECT_EQ(results[1].result.text, "nobody answered");
    EXPECT_EQ(results[1].attempts, 3);
    EXPECT_EQ(connects, 4);
}

TEST(FleetRun, StopEndsTheRegistersAtWorkAndStartsNoMore) {
    // Port A: the first register goes through, the second stops the run and ends at its next record
    // as a stopped job does, the third never begins. Port B's register is at work when the stop
    // comes and ends there too; a failed register is not tried again after a stop.
    const std::vector<Target> targets = {{"A", 4800, 1}, {"A", 4800, 2}, {"A", 4800, 3}, {"B", 4800, 4}};
    FleetRun* running = nullptr;
    NotingJob* self = nullptr;
    NotingJob job([&](const Target& target, JobContext& context, int) {
        if (target.number == 1) return Ended(Verdict::Ok);
        if (target.number == 2) {
            self->WaitFor([](int active, int) { return active == 2; });  // register 4 is at work
            running->Stop();
            return Ended(context.StopRequested() ? Verdict::Stopped : Verdict::Failed);
        }
        // Register 4 works until the stop, then fails its record, as a link would when stopped.
        self->WaitFor([&](int, int) { return context.StopRequested(); });
        return Ended(Verdict::Failed);
    });
    self = &job;
    NotingView view;
    FleetRun run(IdleLink, job, &view);
    running = &run;
    const auto results = run.Run(targets, {0, 5});
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0].result.verdict, Verdict::Ok);
    EXPECT_EQ(results[1].result.verdict, Verdict::Stopped);
    EXPECT_EQ(results[2].result.verdict, Verdict::Stopped);
    EXPECT_EQ(results[2].attempts, 0);
    EXPECT_EQ(results[2].target, targets[2]);
    EXPECT_FALSE(results[2].result.text.empty());
    EXPECT_EQ(results[3].result.verdict, Verdict::Failed);
    EXPECT_EQ(results[3].attempts, 1);
    EXPECT_EQ(view.ended_, (std::set<int>{1, 2, 3, 4}));
}

TEST(FleetRun, ProgressReachesTheViewWithItsRegister) {
    struct ProgressView final : FleetView {
        void Progress(const Target& target, const JobProgress& progress) override {
            std::lock_guard lock(mutex);
            seen[target.number].push_back(progress.step);
        }
        std::mutex mutex;
        std::map<int, std::vector<std::string>> seen;
    } view;
    NotingJob job([](const Target& target, JobContext& context, int) {
        for (int page = 0; page < target.number; ++page) {
            context.Progress(JobProgress{page, target.number, 0, 0, "page " + std::to_string(page)});
        }
        return Ended(Verdict::Ok);
    });
    FleetRun run(IdleLink, job, &view);
    run.Run({{"A", 4800, 1}, {"B", 4800, 2}}, {});
    const std::map<int, std::vector<std::string>> expected = {{1, {"page 0"}}, {2, {"page 0", "page 1"}}};
    EXPECT_EQ(view.seen, expected);
}

TargetResult Result(Target target, Verdict verdict, std::string text, std::vector<tables::Page> pages, double seconds) {
    TargetResult result;
    result.target = std::move(target);
    result.result.verdict = verdict;
    result.result.text = std::move(text);
    result.result.pagesDone = std::move(pages);
    result.seconds = seconds;
    result.attempts = 1;
    return result;
}

TEST(FleetReport, HoldsALinePerRegisterAndGivesBackThoseThatDidNotSucceed) {
    using P = tables::Page;
    const std::vector<TargetResult> results = {
        Result({"ttyUSB0", 57700, 42}, Verdict::Ok, "Операция завершена успешно", {P::Goods, P::Departments}, 12.34),
        Result({"tcp://10.0.0.5:2001", 4800, 1}, Verdict::Failed, "Касса не ответила, \"порт\" закрыт", {}, 0.05),
        Result({"ttyUSB1", 9600, 7}, Verdict::Stopped, "Операция прервана\nзаписано 3", {}, 1),
    };
    const std::string csv = WriteFleetReport(results);
    EXPECT_EQ(csv,
              "port,speed,number,result,text,pages,seconds\n"
              "ttyUSB0,57700,42,ok,Операция завершена успешно,0 3,12.3\n"
              "tcp://10.0.0.5:2001,4800,1,failed,\"Касса не ответила, \"\"порт\"\" закрыт\",,0.1\n"
              "ttyUSB1,9600,7,stopped,\"Операция прервана\nзаписано 3\",,1.0\n");
    const FleetList failed = ReadFailedTargets(csv);
    ASSERT_TRUE(failed.Ok()) << failed.refusal->message;
    EXPECT_EQ(failed.targets, (std::vector<Target>{{"tcp://10.0.0.5:2001", 4800, 1}, {"ttyUSB1", 9600, 7}}));
    // As a spreadsheet saves it again: a byte order mark and CR LF.
    std::string saved = "\xEF\xBB\xBF";
    for (const char c : csv) saved += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(ReadFailedTargets(saved).targets, failed.targets);
    EXPECT_TRUE(ReadFailedTargets(WriteFleetReport({results[0]})).targets.empty());
}

TEST(FleetReport, AReportThatIsNotOneIsRefusedAtItsLine) {
    const std::string header = "port,speed,number,result,text,pages,seconds\n";
    const struct {
        const char* name;
        std::string csv;
        int line;
    } cases[] = {
        {"empty", "", 1},
        {"a register list", "ttyUSB0 4800 1\n", 1},
        {"too few fields", header + "ttyUSB0,4800,1,failed,x,\n", 2},
        {"too many fields", header + "ttyUSB0,4800,1,ok,x,,1.0\nttyUSB0,4800,2,failed,x,,1.0,9\n", 3},
        {"bad speed", header + "ttyUSB0,57600,1,failed,x,,1.0\n", 2},
        {"bad number", header + "ttyUSB0,4800,100,failed,x,,1.0\n", 2},
        {"bad result", header + "ttyUSB0,4800,1,fine,x,,1.0\n", 2},
        {"no port", header + ",4800,1,failed,x,,1.0\n", 2},
        {"quote not closed", header + "ttyUSB0,4800,1,failed,\"x\n,,1.0\n", 2},
        {"after a quoted line break", header + "a,4800,1,failed,\"x\ny\",,1.0\nb,4800,0,failed,x,,1.0\n", 4},
    };
    for (const auto& c : cases) {
        const FleetList list = ReadFailedTargets(c.csv);
        ASSERT_FALSE(list.Ok()) << c.name;
        EXPECT_EQ(list.refusal->line, c.line) << c.name;
        EXPECT_TRUE(list.refusal->message.starts_with("Строка " + std::to_string(c.line) + " отчёта: "))
            << c.name << ": " << list.refusal->message;
    }
}

}  // namespace
}  // namespace orvanta::fleet
