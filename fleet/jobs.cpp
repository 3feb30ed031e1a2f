// The jobs run on a list of registers: connecting, the profile runs and the single-page runs.
#include <map>
#include <mutex>

#include "catalog/texts.h"
#include "orvanta/catalog.h"
#include "orvanta/fleet.h"
#include "orvanta/status.h"

namespace orvanta::fleet {

namespace {

// Each factory below returns a job whose Run takes one register's link and gives back a JobResult.
// Profile jobs go through RunProfile to a ProfileRun, page jobs through PageJob::Run to a
// TableTransfer. Both paths build their flags, link calls, prompt and progress view as locals, so
// no register's run shares them with another's. The view is made first and told of its run
// afterwards; through it progress goes out to the JobContext and a stop request comes in.
// SystemConnector makes the links, and the three functions before it keep the registers' files
// apart by name.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        // Empty lines are left out before the blank is added, so "a", "", "b" gives "a b" with a
        // single blank.
        if (line.empty()) continue;
        text += (text.empty() ? "" : " ") + line;
    }
    // A message's own line breaks join as its lines do: the result is one line of the report.
    for (char& c : text) {
        // One blank for each character: a CR LF inside a message leaves two blanks.
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

std::string JoinMessages(const std::vector<Message>& messages) {
    std::vector<std::string> lines;
    lines.reserve(messages.size());
    for (const Message& message : messages) lines.push_back(message.text);
    return JoinLines(lines);
}

// Here `done` is the place of the page being worked on, counted from 1, not the number finished:
// with 2 of 5 pages done the caller passes 3 and 5.
std::string PageStep(tables::Page page, int done, int total) {
    return catalog::Say(catalog::kCliProgressPage,
                        {std::to_string(tables::PageIndex(page)), std::string(tables::ShownCaption(page)),
                         std::to_string(done), std::to_string(total)});
}

// The error prompt of a job: the answer fixed beforehand, but "finish" once the run is stopped or
// the port is gone for good, where retrying or skipping would only go round without end.
class JobPrompt final : public transfer::ErrorPrompt {
public:
    // The link and the context are kept by reference and looked at on each question, so both must
    // outlive the prompt.
    JobPrompt(transfer::PromptChoice choice, const link::RegisterLink& link, const JobContext& context)
        : choice_(choice), link_(link), context_(context) {}
    transfer::PromptChoice Ask(const transfer::FailedRecord&) override {
        // A run stopped while a record was failing ends as the user's stop, not as the link's failure.
        answeredItself_ = !context_.StopRequested();
        // Two ways lead to Finish and AnsweredItself tells them apart: false after a stop request,
        // true when the port is closed with no stop asked for. With an open port and no stop, the
        // fixed choice is given every time, however often the same record fails.
        if (!answeredItself_ || !link_.IsOpen()) return transfer::PromptChoice::Finish;
        return choice_;
    }
    bool AnsweredItself() const override { return answeredItself_; }

private:
    // True from the start, so a run that never had to ask does not look like one the user stopped.
    bool answeredItself_ = true;
    transfer::PromptChoice choice_;
    const link::RegisterLink& link_;
    const JobContext& context_;
};

// A profile run's progress to the job's context, and the run's stop when the fleet is stopped.
class ProfileProgressView final : public profile::ProfileView {
public:
    explicit ProfileProgressView(JobContext& context) : context_(context) {}
    // The run takes the view's address when it is built, so the view can learn of the run only
    // afterwards. Until then ProcessEvents passes no stop on.
    void SetRun(profile::ProfileRun* run) { run_ = run; }
    void PageStarted(const profile::ProfileProgress& p) override {
        // The step text is made once a page and kept for the Progress calls that follow. pagesDone
        // does not count the page just starting, hence the 1 added.
        step_ = PageStep(p.page, p.pagesDone + 1, p.pagesTotal);
        Report(p);
    }
    void Progress(const profile::ProfileProgress& p) override { Report(p); }
    void ProcessEvents() override {
        // Stop is called once, however often events are processed after the request. While run_ is
        // still null stopped_ stays false, so a request that comes that early is not lost but
        // passed on at a later call.
        if (context_.StopRequested() && !stopped_ && run_ != nullptr) {
            stopped_ = true;
            run_->Stop();
        }
    }

private:
    void Report(const profile::ProfileProgress& p) {
        context_.Progress(JobProgress{p.pagesDone, p.pagesTotal, p.recordsDone, p.recordsTotal, step_});
    }
    JobContext& context_;
    profile::ProfileRun* run_ = nullptr;
    std::string step_;
    bool stopped_ = false;
};

// Turns the end of a profile run into a job's result. pagesAsked goes only into the wording; the
// verdict comes from how the run ended and from the records given up.
JobResult ProfileJobResult(const profile::ProfileResult& result, std::size_t pagesAsked) {
    JobResult job;
    job.pagesDone = result.completed;
    job.text = JoinLines(profile::DescribeProfileResult(result, pagesAsked));
    job.status = profile::RunEndStatus(result.end);
    switch (result.end) {
        // A run that reached its end but gave up records along the way is still a failure: with
        // all pages completed and 1 record given up the verdict is Failed, while the status stays
        // that of a finished run.
        case profile::RunEnd::Done: job.verdict = result.recordsGivenUp > 0 ? Verdict::Failed : Verdict::Ok; break;
        case profile::RunEnd::Stopped: job.verdict = Verdict::Stopped; break;
        case profile::RunEnd::PageFailed:
        case profile::RunEnd::FileFailed: job.verdict = Verdict::Failed; break;
    }
    // pagesWritten tells which pages of the register may have changed, which is more than
    // pagesDone. If two pages were completed and a third failed after 10 records, pagesDone holds
    // two pages and pagesWritten three. A page that failed with no record done is not added.
    if (result.kind == profile::RunKind::Restore) {
        job.pagesWritten = result.completed;
        if (result.failedPage && result.pageOutcome && result.pageOutcome->recordsDone > 0) {
            job.pagesWritten.push_back(*result.failedPage);
        }
    }
    return job;
}

using ProfileBody = std::function<profile::ProfileResult(profile::ProfileRun&, const profile::RunRequest&)>;

// The frame shared by backup, restore and comparison; `body` picks the call to make on the run.
// The locals are destroyed in reverse order, so the run goes before the view, prompt and calls it
// was given. Body must therefore keep no reference to the run once it returns.
JobResult RunProfile(const ProfileJobOptions& options, const Target& target, link::RegisterLink& link,
                     JobContext& context, std::size_t pagesAsked, const ProfileBody& body) {
    transfer::TransferFlags flags;
    transfer::RegisterLinkCalls calls(link);
    JobPrompt prompt(options.onError, link, context);
    ProfileProgressView view(context);
    profile::ProfileRun run(calls, prompt, flags, &view);
    view.SetRun(&run);
    return ProfileJobResult(body(run, {options.model, target.number, options.dosEncoding}), pagesAsked);
}

// Sends nothing itself: it is handed a link that the connector has already connected, and reaching
// Run is the success it reports. The model in the text is the one the job was built with, not one
// read from the register.
class Probe final : public FleetJob {
public:
    explicit Probe(tables::DeviceModel model) : model_(model) {}
    JobResult Run(const Target&, link::RegisterLink&, JobContext&) override {
        JobResult result;
        result.verdict = Verdict::Ok;
        result.status = Status::Connected;
        result.text = catalog::Say(catalog::kCliConnected, {tables::ModelName(model_)});
        return result;
    }

private:
    tables::DeviceModel model_;
};

class Backup final : public FleetJob {
public:
    Backup(const ProfileJobOptions& options, std::vector<tables::Page> pages, std::filesystem::path folder, bool force)
        : options_(options), pages_(std::move(pages)), folder_(std::move(folder)), force_(force) {}
    JobResult Run(const Target& target, link::RegisterLink& link, JobContext& context) override {
        // Each register gets a folder of its own under the common one, so the same page backed up
        // from two registers does not land in one file.
        const std::filesystem::path folder = TargetFolder(folder_, target);
        return RunProfile(options_, target, link, context, pages_.size(),
                          [&](profile::ProfileRun& run, const profile::RunRequest& request) {
                              return run.Backup(request, pages_, folder, force_);
                          });
    }

private:
    ProfileJobOptions options_;
    std::vector<tables::Page> pages_;
    std::filesystem::path folder_;
    bool force_;
};

class Restore final : public FleetJob {
public:
    Restore(const ProfileJobOptions& options, const profile::LoadedProfile& loaded, bool clearFirst)
        : options_(options), loaded_(loaded), clearFirst_(clearFirst) {}
    JobResult Run(const Target& target, link::RegisterLink& link, JobContext& context) override {
        return RunProfile(options_, target, link, context, loaded_.pages.size(),
                          [&](profile::ProfileRun& run, const profile::RunRequest& request) {
                              return run.Restore(request, loaded_, clearFirst_);
                          });
    }

private:
    ProfileJobOptions options_;
    // A reference, not a copy: the loaded profile must stay alive and unchanged until the job has
    // run on the last register.
    const profile::LoadedProfile& loaded_;
    bool clearFirst_;
};

class Diff final : public FleetJob {
public:
    Diff(const ProfileJobOptions& options, const profile::LoadedProfile& loaded) : options_(options), loaded_(loaded) {}
    JobResult Run(const Target& target, link::RegisterLink& link, JobContext& context) override {
        // Carried out of the body by reference, because the JobResult that RunProfile returns has
        // no count of differences.
        std::size_t differences = 0;
        JobResult result = RunProfile(options_, target, link, context, loaded_.pages.size(),
                                      [&](profile::ProfileRun& run, const profile::RunRequest& request) {
                                          profile::ProfileResult ran = run.Diff(request, loaded_);
                                          differences = ran.differences.size();
                                          return ran;
                                      });
        // A run that was stopped, failed or gave up records keeps its own text and verdict, since
        // its count would cover only part of the profile.
        if (result.verdict != Verdict::Ok) return result;
        // A comparison that went through says whether the register holds the profile.
        result.text = profile::DescribeDifferenceCount(differences);
        // Differences count as a failure of the job although the run itself went through: 0 gives
        // Ok, 3 gives Failed, and the status is left as the run set it.
        if (differences > 0) result.verdict = Verdict::Failed;
        return result;
    }

private:
    ProfileJobOptions options_;
    const profile::LoadedProfile& loaded_;
};

// A single-page run's progress to the job's context, and the engine's stop when the fleet is
// stopped.
class PageProgressView final : public transfer::RunView, public transfer::EventPump {
public:
    // One object serves the engine both as the view of the run and as the pump of its events, so
    // the stop is looked for by the same object that reports progress.
    PageProgressView(JobContext& context, tables::Page page) : context_(context), page_(page) {}
    void SetEngine(transfer::TableTransfer* engine) { engine_ = engine; }
    void RunStarted(const transfer::RunStart& start) override {
        total_ = start.progressMaximum;
        // The position is taken from the engine rather than assumed to be 0, so the first report
        // already fits the run's own scale.
        done_ = start.progressPosition;
        Report();
    }
    void RecordFinished(const transfer::RunStep& step) override {
        done_ = step.progressPosition;
        Report();
    }
    void ProcessEvents() override {
        // As in the profile view, the stop is passed on once, and not before the engine is known.
        if (context_.StopRequested() && !stopped_ && engine_ != nullptr) {
            stopped_ = true;
            engine_->Stop();
        }
    }

private:
    // A single-page job stands at 0 of 1 pages for its whole length; only the record figures move.
    void Report() { context_.Progress(JobProgress{0, 1, done_, total_, PageStep(page_, 1, 1)}); }
    JobContext& context_;
    tables::Page page_;
    transfer::TableTransfer* engine_ = nullptr;
    long total_ = 0;
    long done_ = 0;
    bool stopped_ = false;
};

// Turns the engine's outcome into a job's result. `writes` says whether the run changes the
// register; a read passes false, so its pagesWritten stays empty.
JobResult PageJobResult(const Outcome& outcome, tables::Page page, bool writes) {
    JobResult job;
    job.status = outcome.status;
    job.text = JoinMessages(Describe(outcome));
    const bool through = outcome.status == Status::TableDone || outcome.status == Status::ParametersDone;
    // The status alone does not make it the user's stop: the same status with another stop reason
    // ends as Failed.
    const bool stopped = (outcome.status == Status::TableStopped || outcome.status == Status::ParametersGivenUp) &&
                         outcome.stop == RunStop::User;
    // Ok needs both a run that went through and no record given up. A finished run with 2 records
    // given up is not `stopped` either, so it falls to Failed, yet its page still enters pagesDone
    // below.
    job.verdict = through && outcome.recordsGivenUp == 0 ? Verdict::Ok : stopped ? Verdict::Stopped : Verdict::Failed;
    if (through) job.pagesDone.push_back(page);
    // One written record is enough, whatever the verdict: a write the user stops after 12 records
    // gives Stopped, an empty pagesDone and the page in pagesWritten.
    if (writes && outcome.recordsDone > 0) job.pagesWritten.push_back(page);
    return job;
}

// Run is final and sets up the engine and the page's settings in the same way for write, read and
// clear; a derived job supplies only RunPage.
class PageJob : public FleetJob {
public:
    explicit PageJob(const PageJobOptions& options) : options_(options) {}
    JobResult Run(const Target& target, link::RegisterLink& link, JobContext& context) final {
        transfer::TransferFlags flags;
        transfer::RegisterLinkCalls calls(link);
        JobPrompt prompt(options_.run.onError, link, context);
        transfer::AlwaysYes yes;
        PageProgressView view(context, options_.page);
        // The view is passed twice, once for each of its two interfaces. SetEngine must follow
        // before RunPage starts the engine, or a stop request would never reach it.
        transfer::TableTransfer engine(calls, prompt, yes, flags, &view, &view);
        view.SetEngine(&engine);
        transfer::PageRun run;
        run.page = options_.page;
        run.model = options_.run.model;
        run.registerNumber = target.number;
        run.dosEncoding = options_.run.dosEncoding;
        run.interval = options_.interval;
        return RunPage(target, engine, run);
    }

protected:
    // The engine and the run settings are locals of Run, so an implementation must be finished
    // with both when it returns.
    virtual JobResult RunPage(const Target& target, transfer::TableTransfer& engine, const transfer::PageRun& run) = 0;
    PageJobOptions options_;
};

class WritePage final : public PageJob {
public:
    WritePage(const PageJobOptions& options, const files::PageTexts& texts) : PageJob(options), texts_(texts) {}

protected:
    JobResult RunPage(const Target&, transfer::TableTransfer& engine, const transfer::PageRun& run) override {
        // Each register's run gets its own copy: the engine writes through the grid it is given.
        files::PageTexts texts = texts_;
        // Built from this run's own copy as well, so neither the grid nor the edits handed to the
        // engine belong to the texts shared by all registers.
        transfer::EditMap edits(texts.edits);
        return PageJobResult(engine.Write(run, {&texts.grid, &edits}), run.page, true);
    }

private:
    // Held by reference: the caller's texts must outlive the job. They are only read here, each
    // run copying them first.
    const files::PageTexts& texts_;
};

class ReadPage final : public PageJob {
public:
    ReadPage(const PageJobOptions& options, std::filesystem::path folder)
        : PageJob(options), folder_(std::move(folder)) {}

protected:
    JobResult RunPage(const Target& target, transfer::TableTransfer& engine, const transfer::PageRun& run) override {
        files::PageTexts texts = files::EmptyPageTexts(run.page, run.model);
        transfer::EditMap edits;
        // Ok is stricter than having reached the end: a read that gave up even one record is
        // Failed, and so leaves no file either.
        JobResult result = PageJobResult(engine.Read(run, {&texts.grid, &edits}), run.page, false);
        // A read that ended early leaves rows unread, which a file would later write over the
        // register's own: only a whole read is kept.
        if (result.verdict != Verdict::Ok) return result;
        // The engine filled the separate edit map, not texts.edits, so the edits must be put back
        // before the page is turned into file text.
        texts.edits = edits.Texts();
        const std::filesystem::path path = TargetPageFile(folder_, target, run.page);
        // ReplaceFile returns a value only on failure. The page was read but not kept, so the
        // result already made is turned round: failed, with no page done, and a text that names
        // the path.
        if (const auto failure = files::ReplaceFile(path, files::WritePageFile(run.page, run.model, texts))) {
            result.verdict = Verdict::Failed;
            result.status = Status::ReportFileNotWritten;
            result.pagesDone.clear();
            result.text = JoinLines({Describe(*failure).text, files::PathToUtf8(path)});
        }
        return result;
    }

private:
    std::filesystem::path folder_;
};

class ClearPage final : public PageJob {
public:
    ClearPage(const PageJobOptions& options, std::string password) : PageJob(options), password_(std::move(password)) {}

protected:
    JobResult RunPage(const Target&, transfer::TableTransfer& engine, const transfer::PageRun& run) override {
        // Clearing counts as writing, so the page is listed in pagesWritten once any record is
        // done.
        return PageJobResult(engine.Clear(run, password_), run.page, true);
    }

private:
    std::string password_;
};

}  // namespace

// For number 7 on port COM3 this is the folder "COM3-7" inside `folder`.
std::filesystem::path TargetFolder(const std::filesystem::path& folder, const Target& target) {
    return folder / files::PathFromUtf8(TargetFileName(target));
}

std::filesystem::path TargetPageFile(const std::filesystem::path& folder, const Target& target, tables::Page page) {
    return folder / files::PathFromUtf8(TargetFileName(target) + "-" + profile::ProfileFileName(page));
}

// Puts the register's name between the stem and the extension and keeps the directory:
// "logs/trace.txt" for number 7 on COM3 becomes "logs/trace-COM3-7.txt". With one shared path the
// registers would share one trace.
std::string TargetTracePath(const std::string& tracePath, const Target& target) {
    const std::filesystem::path path = files::PathFromUtf8(tracePath);
    std::filesystem::path named = path;
    named.replace_filename(files::PathFromUtf8(files::PathToUtf8(path.stem()) + "-" + TargetFileName(target) +
                                               files::PathToUtf8(path.extension())));
    return files::PathToUtf8(named);
}

// The platform is captured by reference and must outlive the connector and the links it makes.
// `program` is copied into a string, because the view passed in may be gone by the time a register
// is connected.
Connector SystemConnector(link::PortOpener opener, link::LinkPlatform& platform, tables::DeviceModel model,
                          const std::string& tracePath, std::string_view program) {
    // The trace of each register is opened once, at its first attempt; its retries go on in it.
    struct Traces {
        std::mutex mutex;
        std::map<std::string, std::shared_ptr<link::WireTrace>> open;
    };
    // Shared ownership lets every copy of the returned function use the same lock and the same
    // open traces.
    auto traces = std::make_shared<Traces>();
    return [opener = std::move(opener), &platform, model, tracePath, program = std::string(program),
            traces](const Target& target) {
        Connection connection;
        link::PortOpener portOpener = opener;
        if (!tracePath.empty()) {
            const std::string path = TargetTracePath(tracePath, target);
            std::shared_ptr<link::WireTrace> trace;
            {
                // The lock covers both the lookup and the opening, so two calls for one path
                // cannot open it twice. It is released before connecting, so a slow register does
                // not hold up the others.
                std::lock_guard lock(traces->mutex);
                auto& kept = traces->open[path];
                // A trace that could not be opened leaves an empty entry, and the next attempt for
                // that register tries to open it again.
                if (!kept) kept = link::OpenWireTrace(path, program);
                trace = kept;
            }
            // When a trace was asked for but cannot be made, the attempt ends here, before any
            // port is opened.
            if (!trace) {
                connection.status = Status::ReportFileNotCreated;
                connection.failure = catalog::Say(catalog::kCliTraceNotCreated, {path});
                return connection;
            }
            const std::string note =
                catalog::Say(catalog::kCliTraceRegister, {std::to_string(target.number), tables::ModelName(model)});
            // Each open notes the same words: a copy of them.
            portOpener = link::TracedOpener(opener, trace, [note] { return std::string(note); });
        }
        auto registerLink = std::make_unique<link::RegisterLink>(portOpener, platform);
        const link::ConnectResult connected =
            link::ConnectRegister(*registerLink, target.port, target.speed, target.number);
        if (connected.status != Status::Connected) {
            connection.status = connected.status;
            // The failure line is made from the link, so it is built while the link still exists;
            // returning destroys it, and connection.link stays unset.
            connection.failure = JoinLines({link::ConnectFailureLine(connected, *registerLink)});
            return connection;
        }
        connection.link = std::move(registerLink);
        return connection;
    };
}

std::unique_ptr<FleetJob> ProbeJob(tables::DeviceModel model) { return std::make_unique<Probe>(model); }

// Pages and folder are taken by value and moved into the job, so unlike a loaded profile they need
// not outlive this call.
std::unique_ptr<FleetJob> BackupJob(const ProfileJobOptions& options, std::vector<tables::Page> pages,
                                    std::filesystem::path folder, bool force) {
    return std::make_unique<Backup>(options, std::move(pages), std::move(folder), force);
}

// The job keeps a reference to `loaded`, so a temporary must not be passed; DiffJob has the same
// rule.
std::unique_ptr<FleetJob> RestoreJob(const ProfileJobOptions& options, const profile::LoadedProfile& loaded,
                                     bool clearFirst) {
    return std::make_unique<Restore>(options, loaded, clearFirst);
}

std::unique_ptr<FleetJob> DiffJob(const ProfileJobOptions& options, const profile::LoadedProfile& loaded) {
    return std::make_unique<Diff>(options, loaded);
}

// `texts` is kept by reference and must live until the job has run on every register.
std::unique_ptr<FleetJob> WritePageJob(const PageJobOptions& options, const files::PageTexts& texts) {
    return std::make_unique<WritePage>(options, texts);
}

std::unique_ptr<FleetJob> ReadPageJob(const PageJobOptions& options, std::filesystem::path folder) {
    return std::make_unique<ReadPage>(options, std::move(folder));
}

std::unique_ptr<FleetJob> ClearPageJob(const PageJobOptions& options, std::string password) {
    return std::make_unique<ClearPage>(options, std::move(password));
}

}  // namespace orvanta::fleet
