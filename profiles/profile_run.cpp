// The profile runs: backup, restore and comparison, each a series of single-page runs of the table
// transfer engine, with progress counted over the whole series.
#include <chrono>
#include <ctime>
#include <functional>
#include <random>
#include <system_error>

#include "text/local_time.h"
#include "files/file_system.h"
#include "orvanta/profile.h"
#include "orvanta/version.h"

namespace orvanta::profile {

namespace fs = std::filesystem;

namespace {

std::string LocalTime() {
    const std::time_t now = std::time(nullptr);
    // Runs on several registers go on several threads at once: each takes a local time of its own.
    const std::tm local = text::LocalTime(now);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

transfer::PageRun MakeRun(const RunRequest& request, tables::Page page) {
    transfer::PageRun run;
    run.page = page;
    run.model = request.model;
    run.registerNumber = request.registerNumber;
    run.dosEncoding = request.dosEncoding;
    return run;
}

long RecordsOf(tables::Page page, tables::DeviceModel model, tables::Transfer transfer) {
    const tables::PageTable* table = tables::FindPageTable(page, model);
    if (table == nullptr) return 0;
    if (table->kind == tables::PageKind::Parameters) return 1;
    return table->Records(transfer).Count();
}

Outcome StoppedOutcome() {
    Outcome outcome;
    outcome.status = Status::TableStopped;
    return outcome;
}

// The lines of a table file, without their line ends.
std::vector<std::string> FileLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (begin < bytes.size()) {
        std::size_t end = bytes.find('\n', begin);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(begin, end - begin);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        begin = end + 1;
    }
    return lines;
}

// The records a restore would send for the page's texts, at the index of their file line (record 1
// first); nothing for a record the page does not write or a row that cannot become a record. A grid
// row never written and a row of default fields give the same record, as they do in the register
// after a write.
std::vector<std::optional<std::string>> RecordTexts(tables::Page page, tables::DeviceModel model,
                                                    const files::PageTexts& texts) {
    std::vector<std::optional<std::string>> records;
    const tables::PageTable* table = tables::FindPageTable(page, model);
    if (table == nullptr) return records;
    const auto kept = [](tables::RecordResult built) {
        return built.Ok() ? std::optional<std::string>(std::move(built.text)) : std::nullopt;
    };
    if (table->kind == tables::PageKind::Parameters) {
        records.push_back(kept(tables::BuildParameterRecord(page, model, texts.edits)));
        return records;
    }
    const tables::RecordRange range = table->Records(tables::Transfer::Write);
    records.resize(static_cast<std::size_t>(std::max(range.last, 0)));
    for (int record = range.first; record <= range.last; ++record) {
        const tables::CellReader cells = [&texts, record](int column) {
            return std::string_view(texts.grid.Cell(record, column));
        };
        records[static_cast<std::size_t>(record - 1)] = kept(tables::BuildGridRecord(*table, cells, record, record));
    }
    return records;
}

// The folder a path names, without a trailing separator: "shop/" is the folder "shop", whose
// temporary sibling must be made beside it and not inside it.
fs::path FolderNamed(const fs::path& given) {
    fs::path folder = given.lexically_normal();
    if (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();
    return folder;
}

fs::path ParentOf(const fs::path& target) {
    return target.parent_path().empty() ? fs::path(".") : target.parent_path();
}

// The start of the hidden names a backup gives its folders beside `target`: ".shop.partial-".
std::string HiddenPrefix(const fs::path& target, std::string_view what) {
    return "." + files::PathToUtf8(target.filename()) + "." + std::string(what) + "-";
}

// A folder name beside `target` that nothing else uses.
fs::path BesideTarget(const fs::path& target, std::string_view what) {
    const fs::path parent = ParentOf(target);
    const std::string base = HiddenPrefix(target, what) + std::to_string(std::random_device{}()) + "-";
    for (int n = 0;; ++n) {
        fs::path candidate = parent / files::PathFromUtf8(base + std::to_string(n));
        std::error_code error;
        if (!fs::exists(candidate, error)) return candidate;
    }
}

// The work folders of `target` that a backup which never ended left beside it (".shop.partial-"
// followed by the digits BesideTarget gives), removed; the ones removed.
std::vector<fs::path> RemoveStaleWorkFolders(const fs::path& target) {
    std::vector<fs::path> removed;
    const std::string prefix = HiddenPrefix(target, "partial");
    std::error_code error;
    fs::directory_iterator entries(ParentOf(target), error);
    if (error) return removed;
    std::vector<fs::path> stale;
    for (const fs::directory_entry& entry : entries) {
        const std::string name = files::PathToUtf8(entry.path().filename());
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string rest = name.substr(prefix.size());
        if (rest.find_first_not_of("0123456789-") != std::string::npos) continue;
        std::error_code kind;
        if (!entry.is_directory(kind) || entry.is_symlink(kind)) continue;
        stale.push_back(entry.path());
    }
    for (const fs::path& folder : stale) {
        fs::remove_all(folder, error);
        if (!error) removed.push_back(folder);
    }
    return removed;
}

// The bytes of the smallest profile of these pages: every page file with empty records. Writing
// them before the register is read finds a full or read-only disk at once.
std::string SmallestProfile(const std::vector<tables::Page>& pages, tables::DeviceModel model) {
    std::string bytes;
    for (const tables::Page page : pages)
        bytes += files::WritePageFile(page, model, files::EmptyPageTexts(page, model));
    return bytes;
}

// One page of a profile run: the page and what is done to it.
struct PageStep {
    tables::Page page = tables::Page::Goods;
    tables::Transfer transfer = tables::Transfer::Read;
    const ProfilePage* kept = nullptr;  // the profile's texts of the page, for a restore or comparison
};

// How one page of the loop ended.
enum class PageEnd {
    Through,     // the page went through: all its records count, and the loop goes on
    PassedOver,  // the page did not go through, but the run goes on: its records count as far as they got
    Ended,       // the run ends at this page; its records count as far as they got
    EndedAsIs,   // the run ends at this page, and the progress is left as it was
};

// How the loop ended.
enum class LoopEnd {
    AllPages,    // every page was taken
    Stopped,     // a stop asked for between two pages; the next page was not started
    EndedAtPage  // a page ended the run
};

long TotalRecords(const std::vector<PageStep>& steps, tables::DeviceModel model) {
    long total = 0;
    for (const PageStep& step : steps) total += RecordsOf(step.page, model, step.transfer);
    return total;
}

// The page loop of every profile run. Before each page the events are handled, and a stop asked for
// meanwhile ends the loop there; the progress counts the page's records from its start, and as
// `runPage` tells once it has run the page.
template <typename Progress>
LoopEnd RunPages(Progress& progress, const bool& stopRequested, tables::DeviceModel model,
                 const std::vector<PageStep>& steps, const std::function<PageEnd(const PageStep&)>& runPage) {
    for (const PageStep& step : steps) {
        progress.ProcessEvents();
        if (stopRequested) return LoopEnd::Stopped;
        progress.StartPage(step.page, RecordsOf(step.page, model, step.transfer));
        const PageEnd end = runPage(step);
        if (end != PageEnd::EndedAsIs) progress.EndPage(end == PageEnd::Through);
        if (end == PageEnd::Ended || end == PageEnd::EndedAsIs) return LoopEnd::EndedAtPage;
    }
    return LoopEnd::AllPages;
}

}  // namespace

// Counts records and pages for the view, and passes the engine's event pump through to it.
class ProfileRun::Adapter final : public transfer::RunView, public transfer::EventPump {
public:
    Adapter(ProfileView* view, ProfileView* watcher, int pagesTotal, long recordsTotal)
        : view_(view), watcher_(watcher) {
        progress_.pagesTotal = pagesTotal;
        progress_.recordsTotal = recordsTotal;
    }
    void StartPage(tables::Page page, long records) {
        progress_.page = page;
        pageBase_ = progress_.recordsDone;
        pageRecords_ = records;
        if (view_ != nullptr) view_->PageStarted(progress_);
        if (watcher_ != nullptr) watcher_->PageStarted(progress_);
    }
    // A page that went through counts all its records, whatever the engine reported one by one; one
    // that did not counts only the records it got to.
    void EndPage(bool completed) {
        if (completed) {
            progress_.recordsDone = pageBase_ + pageRecords_;
            ++progress_.pagesDone;
        }
        Report();
    }
    void RunStarted(const transfer::RunStart&) override {}
    void RecordFinished(const transfer::RunStep&) override {
        ++progress_.recordsDone;
        Report();
    }
    void ProcessEvents() override {
        if (view_ != nullptr) view_->ProcessEvents();
    }

private:
    void Report() {
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
        if (progress_.recordsDone > 0) {
            progress_.secondsLeft = elapsed / static_cast<double>(progress_.recordsDone) *
                                    static_cast<double>(std::max(0L, progress_.recordsTotal - progress_.recordsDone));
        }
        if (view_ != nullptr) view_->Progress(progress_);
        if (watcher_ != nullptr) watcher_->Progress(progress_);
    }

    ProfileView* view_;
    ProfileView* watcher_;
    ProfileProgress progress_;
    long pageBase_ = 0;
    long pageRecords_ = 0;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

BackupTargetCheck InspectBackupTarget(const fs::path& given) {
    const fs::path folder = FolderNamed(given);
    const auto refused = [](Status why, const fs::path& named) {
        return BackupTargetCheck{BackupTarget::Refused, why, named};
    };
    std::error_code error;
    const fs::file_status status = fs::symlink_status(folder, error);
    if (!fs::exists(status)) {
        // The profile is made beside the folder's name: its parent folder must be there.
        const fs::path parent = ParentOf(folder);
        const fs::file_status above = fs::status(parent, error);
        if (!fs::exists(above)) {
            return refused(Status::BackupParentMissing, parent);
        }
        if (!fs::is_directory(above)) {
            return refused(Status::BackupParentNotFolder, parent);
        }
        return {};
    }
    // A link to a folder is followed; a link to anything else, or to nothing, is not a folder.
    if (!fs::is_directory(fs::status(folder, error))) {
        return refused(Status::BackupNotFolder, folder);
    }
    if (files::IsMountPoint(folder)) {
        return refused(Status::BackupMountPoint, folder);
    }
    if (fs::is_empty(folder, error) && !error) return {};
    if (fs::exists(folder / kManifestName, error)) return {BackupTarget::Profile, Status::BackupHoldsProfile, folder};
    return refused(Status::BackupForeignFolder, folder);
}

std::optional<BackupTargetCheck> BackupTargetRefusal(const fs::path& folder, bool force) {
    const BackupTargetCheck check = InspectBackupTarget(folder);
    if (check.kind == BackupTarget::Refused) return check;
    if (check.kind == BackupTarget::Free || force) return std::nullopt;
    return check;
}

std::optional<std::string> CheckBackupTarget(const fs::path& folder, bool force) {
    const std::optional<BackupTargetCheck> refusal = BackupTargetRefusal(folder, force);
    if (!refusal) return std::nullopt;
    return DescribeBackupTarget(*refusal);
}

ProfileRun::ProfileRun(transfer::RecordLink& link, transfer::ErrorPrompt& prompt, transfer::TransferFlags& flags,
                       ProfileView* view)
    : link_(link), prompt_(prompt), flags_(flags), view_(view) {}

void ProfileRun::Stop() {
    stopRequested_ = true;
    if (engine_ != nullptr) engine_->Stop();
}

ProfileResult ProfileRun::Backup(const RunRequest& request, const std::vector<tables::Page>& pages,
                                 const fs::path& given, bool force) {
    const fs::path folder = FolderNamed(given);
    ProfileResult result;
    result.kind = RunKind::Backup;
    result.folder = folder;
    stopRequested_ = false;
    // Checked again here, whatever the caller checked: a profile never lands on a folder in use.
    if (const std::optional<BackupTargetCheck> refusal = BackupTargetRefusal(folder, force)) {
        result.end = RunEnd::FileFailed;
        result.refusal = refusal;
        result.failedPath = folder;
        return result;
    }
    result.staleRemoved = RemoveStaleWorkFolders(folder);

    std::vector<PageStep> steps;
    steps.reserve(pages.size());
    for (const tables::Page page : pages) steps.push_back({page, tables::Transfer::Read, nullptr});
    Adapter adapter(view_, watcher_, static_cast<int>(steps.size()), TotalRecords(steps, request.model));
    transfer::AlwaysYes yes;
    transfer::TableTransfer engine(link_, prompt_, yes, flags_, &adapter, &adapter);
    engine_ = &engine;

    const fs::path partial = BesideTarget(folder, "partial");
    std::error_code error;
    const auto fail = [&](RunEnd end) {
        result.end = end;
        std::error_code ignored;
        fs::remove_all(partial, ignored);
        engine_ = nullptr;
        return result;
    };
    // A failure of the folders themselves names the profile's folder: the work folder beside it is
    // the program's own business.
    const auto folderFailed = [&](files::FileFailure failure, const std::error_code& reason) {
        result.fileFailure = files::WithSystemReason(std::move(failure), reason);
        result.failedPath = folder;
        return fail(RunEnd::FileFailed);
    };
    if (!fs::create_directory(partial, error)) {
        if (!error) error = std::make_error_code(std::errc::file_exists);
        return folderFailed(files::CreateFailure(), error);
    }
    // The register is read only once the profile is known to fit and to be able to take the
    // folder's name.
    const fs::path probe = partial / "probe.tmp";
    if (auto failure = files::ReplaceFile(probe, SmallestProfile(pages, request.model))) {
        result.fileFailure = std::move(failure);
        result.failedPath = folder;
        return fail(RunEnd::FileFailed);
    }
    fs::remove(probe, error);
    if (fs::exists(fs::symlink_status(folder, error))) {
        const fs::path aside = BesideTarget(folder, "old");
        fs::rename(folder, aside, error);
        if (error) return folderFailed(files::WriteFailure(), error);
        fs::rename(aside, folder, error);
        if (error) {
            // Out of its place and not back: named where it now is, so that nothing is lost.
            result.fileFailure = files::WithSystemReason(files::WriteFailure(), error);
            result.failedPath = aside;
            return fail(RunEnd::FileFailed);
        }
    }

    Manifest manifest;
    manifest.model = request.model;
    manifest.registerNumber = request.registerNumber;
    manifest.created = LocalTime();
    manifest.version = ProgramVersion();
    RunEnd failed = RunEnd::PageFailed;
    const LoopEnd loop = RunPages(adapter, stopRequested_, request.model, steps, [&](const PageStep& step) {
        const tables::Page page = step.page;
        files::PageTexts texts = files::EmptyPageTexts(page, request.model);
        transfer::EditMap edits;
        const Outcome outcome = engine.Read(MakeRun(request, page), {&texts.grid, &edits});
        const bool whole = (outcome.status == Status::TableDone || outcome.status == Status::ParametersDone) &&
                           outcome.recordsGivenUp == 0;
        if (!whole) {
            result.failedPage = page;
            result.pageOutcome = outcome;
            failed = stopRequested_ ? RunEnd::Stopped : RunEnd::PageFailed;
            return PageEnd::Ended;
        }
        texts.edits = edits.Texts();
        const std::string bytes = files::WritePageFile(page, request.model, texts);
        ManifestFile file;
        file.page = page;
        file.name = ProfileFileName(page);
        file.records = ProfileRecordCount(page, request.model);
        file.sha256 = Sha256Hex(bytes);
        if (const auto failure = files::ReplaceFile(partial / file.name, bytes)) {
            result.fileFailure = failure;
            result.failedPath = folder / file.name;
            failed = RunEnd::FileFailed;
            return PageEnd::EndedAsIs;
        }
        manifest.files.push_back(std::move(file));
        result.completed.push_back(page);
        return PageEnd::Through;
    });
    if (loop == LoopEnd::Stopped) return fail(RunEnd::Stopped);
    if (loop == LoopEnd::EndedAtPage) return fail(failed);
    if (const auto failure = files::ReplaceFile(partial / kManifestName, WriteManifest(manifest))) {
        result.fileFailure = failure;
        result.failedPath = folder / kManifestName;
        return fail(RunEnd::FileFailed);
    }

    // Into place: what was under the name is moved aside first and removed only once the new
    // profile has taken the name.
    const fs::path old = BesideTarget(folder, "old");
    const bool replacing = fs::exists(fs::symlink_status(folder, error));
    error.clear();
    if (replacing) fs::rename(folder, old, error);
    if (!error) fs::rename(partial, folder, error);
    if (error) {
        if (replacing) {
            std::error_code back;
            fs::rename(old, folder, back);
        }
        return folderFailed(files::WriteFailure(), error);
    }
    if (replacing) fs::remove_all(old, error);
    engine_ = nullptr;
    return result;
}

ProfileResult ProfileRun::Restore(const RunRequest& request, const LoadedProfile& profile, bool clearFirst) {
    ProfileResult result;
    result.kind = RunKind::Restore;
    stopRequested_ = false;
    std::vector<tables::Page> cleared;
    if (clearFirst) {
        // Goods first, so that no goods record is left pointing at a department already cleared.
        for (auto page = profile.pages.rbegin(); page != profile.pages.rend(); ++page) {
            const tables::PageTable* table = tables::FindPageTable(page->page, request.model);
            if (table != nullptr && table->cleared) cleared.push_back(page->page);
        }
    }
    // The pages cleared first, then every page of the profile written.
    std::vector<PageStep> steps;
    steps.reserve(cleared.size() + profile.pages.size());
    for (const tables::Page page : cleared) steps.push_back({page, tables::Transfer::Clear, nullptr});
    for (const ProfilePage& page : profile.pages) steps.push_back({page.page, tables::Transfer::Write, &page});
    Adapter adapter(view_, watcher_, static_cast<int>(steps.size()), TotalRecords(steps, request.model));
    transfer::AlwaysYes yes;
    transfer::TableTransfer engine(link_, prompt_, yes, flags_, &adapter, &adapter);
    engine_ = &engine;

    const LoopEnd loop = RunPages(adapter, stopRequested_, request.model, steps, [&](const PageStep& step) {
        const auto endAt = [&](const Outcome& outcome) {
            result.end = stopRequested_ ? RunEnd::Stopped : RunEnd::PageFailed;
            result.failedPage = step.page;
            result.pageOutcome = outcome;
            return PageEnd::Ended;
        };
        if (step.transfer == tables::Transfer::Clear) {
            const Outcome outcome = engine.Clear(MakeRun(request, step.page), tables::kDefaultClearPassword);
            return outcome.status == Status::TableDone ? PageEnd::Through : endAt(outcome);
        }
        const ProfilePage& page = *step.kept;
        files::Grid grid = page.texts.grid;
        transfer::EditMap edits(page.texts.edits);
        const Outcome outcome = engine.Write(MakeRun(request, page.page), {&grid, &edits});
        result.recordsGivenUp += outcome.recordsGivenUp;
        // A parameter record given up with the prompt's skip leaves the run going, as a grid record
        // does; its finish ends it.
        const bool skipped = outcome.status == Status::ParametersGivenUp && !flags_.StopRequested;
        if (skipped) ++result.recordsGivenUp;
        const bool through = outcome.status == Status::TableDone || outcome.status == Status::ParametersDone;
        if (through) {
            result.completed.push_back(page.page);
            return PageEnd::Through;
        }
        return skipped ? PageEnd::PassedOver : endAt(outcome);
    });
    if (loop == LoopEnd::Stopped) {
        result.end = RunEnd::Stopped;
        result.failedPage.reset();
        result.pageOutcome = StoppedOutcome();
    }
    engine_ = nullptr;
    return result;
}

ProfileResult ProfileRun::Diff(const RunRequest& request, const LoadedProfile& profile) {
    ProfileResult result;
    result.kind = RunKind::Diff;
    stopRequested_ = false;
    std::vector<PageStep> steps;
    for (const ProfilePage& page : profile.pages) steps.push_back({page.page, tables::Transfer::Read, &page});
    Adapter adapter(view_, watcher_, static_cast<int>(steps.size()), TotalRecords(steps, request.model));
    transfer::AlwaysYes yes;
    transfer::TableTransfer engine(link_, prompt_, yes, flags_, &adapter, &adapter);
    engine_ = &engine;

    const LoopEnd loop = RunPages(adapter, stopRequested_, request.model, steps, [&](const PageStep& step) {
        const ProfilePage& page = *step.kept;
        files::PageTexts texts = files::EmptyPageTexts(page.page, request.model);
        transfer::EditMap edits;
        const Outcome outcome = engine.Read(MakeRun(request, page.page), {&texts.grid, &edits});
        const bool whole = (outcome.status == Status::TableDone || outcome.status == Status::ParametersDone) &&
                           outcome.recordsGivenUp == 0;
        if (!whole) {
            result.end = stopRequested_ ? RunEnd::Stopped : RunEnd::PageFailed;
            result.failedPage = page.page;
            result.pageOutcome = outcome;
            return PageEnd::Ended;
        }
        texts.edits = edits.Texts();
        // Two records are the same when a restore would send the same record for both: a price kept
        // as "12.5" or a record never written and its default fields are no difference. What differs
        // is shown as the files would hold it, the lines a backup and the profile keep.
        const auto theirs = FileLines(files::WritePageFile(page.page, request.model, texts));
        const auto ours = FileLines(files::WritePageFile(page.page, request.model, page.texts));
        const auto theirRecords = RecordTexts(page.page, request.model, texts);
        const auto ourRecords = RecordTexts(page.page, request.model, page.texts);
        for (std::size_t i = 0; i < std::max(theirs.size(), ours.size()); ++i) {
            const std::string& inRegister = i < theirs.size() ? theirs[i] : std::string();
            const std::string& inProfile = i < ours.size() ? ours[i] : std::string();
            const bool sameRecord = i < theirRecords.size() && i < ourRecords.size() && theirRecords[i] &&
                                    ourRecords[i] && *theirRecords[i] == *ourRecords[i];
            if (inRegister != inProfile && !sameRecord) {
                result.differences.push_back({page.page, static_cast<int>(i) + 1, inRegister, inProfile});
            }
        }
        result.completed.push_back(page.page);
        return PageEnd::Through;
    });
    if (loop == LoopEnd::Stopped) result.end = RunEnd::Stopped;
    engine_ = nullptr;
    return result;
}

}  // namespace orvanta::profile
