// Whole-register profiles: every table page of a register kept as one folder of table files with a
// checksummed manifest, read from a register, written back into one, or compared with one.
//
// A profile folder holds one table file per page the model has, under a fixed name per page (the
// page's file kind and extension where it has one, so that the window's Open takes it; the common
// line format otherwise), and "profile.ini", the manifest: the model, the register number it came
// from, when, the program version, and for each file its page, record count and SHA-256.
//
// Every page goes through the same table transfer engine as a single page does, so its records,
// cuts, prevalidation and error prompt are exactly those of the single-page write and read.
//
// Part of the public surface of the Orvanta core library; everything here is plain C++ with no
// toolkit header.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvanta/files.h"
#include "orvanta/status.h"
#include "orvanta/tables.h"
#include "orvanta/transfer.h"

// ------------------------------------------------------------------------------------------------
// SHA-256 of a file's bytes, as the manifest keeps it.

namespace orvanta::profile {

std::array<std::uint8_t, 32> Sha256(std::string_view bytes);
// The digest as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace orvanta::profile

// ------------------------------------------------------------------------------------------------
// The folder layout and the manifest.

namespace orvanta::profile {

inline constexpr std::string_view kManifestName = "profile.ini";

// The pages of a model's profile, in the order a restore writes them: every page the model shows
// with a register table, the goods last, so that the departments and the receipt parameters (taxes)
// its records refer to are in the register before them.
std::vector<tables::Page> ProfilePages(tables::DeviceModel model);

// Restricts the profile pages to a list such as "0,3,5" or "0-4,12": the pages in restore order.
// A range takes the profile pages within it and passes over the others. Nothing, with `error` set,
// when an entry is not a number or not a profile page of the model, or a range is out of order,
// outside the pages or holds no profile page.
std::optional<std::vector<tables::Page>> ParsePageList(std::string_view list, tables::DeviceModel model,
                                                       std::string& error);

// The file name of a page in a profile: "page00.art" for a page with a file kind (its extension),
// "page07.txt" for a page in the common line format.
std::string ProfileFileName(tables::Page page);

// The records a page's file holds: its grid's lines, or 1 for a parameter page.
int ProfileRecordCount(tables::Page page, tables::DeviceModel model);

struct ManifestFile {
    tables::Page page = tables::Page::Goods;
    std::string name;  // the file name inside the folder
    int records = 0;
    std::string sha256;  // 64 lower-case hexadecimal digits
};

struct Manifest {
    tables::DeviceModel model = tables::DeviceModel::MP550T;
    int registerNumber = 0;
    std::string created;  // "YYYY-MM-DD HH:MM:SS", local time
    std::string version;  // the program version that wrote it
    std::vector<ManifestFile> files;

    const ManifestFile* FileOf(tables::Page page) const;
};

// The manifest as its file holds it: Windows-1251 text in INI sections, CR LF line ends.
std::string WriteManifest(const Manifest& manifest);
// A manifest read back; nothing when a required key is missing or malformed.
std::optional<Manifest> ReadManifest(std::string_view bytes);

}  // namespace orvanta::profile

// ------------------------------------------------------------------------------------------------
// Reading a profile back, with everything that refuses it before a single record is sent.

namespace orvanta::profile {

enum class Refusal {
    NoManifest,       // the folder has no readable profile.ini
    BadManifest,      // profile.ini cannot be read as a manifest
    OtherModel,       // the profile was taken from another model
    MissingFile,      // a page asked for has no file in the profile
    ChecksumDiffers,  // a file's bytes are not those the manifest records
    FileRefused,      // a file is refused as a table file (the single-page write's file messages)
    BadData,          // a row cannot become a record (the single-page write's prevalidation)
    OtherPage,        // a file is another page's (files::CheckFileForPage), and anyFile is not set
};

struct ProfileRefusal {
    Refusal reason = Refusal::NoManifest;
    std::optional<tables::Page> page{};
    std::filesystem::path path;                     // the file refused
    tables::DeviceModel profileModel{};             // OtherModel: the model the profile is for
    std::optional<files::FileFailure> fileFailure;  // FileRefused, OtherPage
    Outcome outcome;                                // BadData: the single-page write's refusal
};

// The refusal as a result of the profile block.
Status RefusalStatus(Refusal reason);

// The refusal in words, UTF-8, one message a line; the file failures and bad data as the single
// page write words them.
std::vector<std::string> DescribeRefusal(const ProfileRefusal& refusal);

struct ProfilePage {
    tables::Page page = tables::Page::Goods;
    std::string name;
    files::PageTexts texts;
    int records = 0;
};

struct LoadedProfile {
    Manifest manifest;
    std::vector<ProfilePage> pages;  // in restore order
    std::optional<ProfileRefusal> refusal;

    bool Ok() const { return !refusal.has_value(); }
};

struct LoadRequest {
    tables::DeviceModel model = tables::DeviceModel::MP550T;
    bool dosEncoding = false;
    // The pages asked for, in restore order; every page of the model when not given.
    std::optional<std::vector<tables::Page>> pages;
    // The files were edited by hand: their checksums are not compared; they are still read as
    // table files and every record is still built before anything is sent.
    bool trustFiles = false;
    // A file that CheckFileForPage takes for another page's is read all the same.
    bool anyFile = false;
};

// Reads the profile in `folder` and checks all of it; sends nothing.
LoadedProfile LoadProfile(const std::filesystem::path& folder, const LoadRequest& request);

}  // namespace orvanta::profile

// ------------------------------------------------------------------------------------------------
// The runs: backup, restore and comparison, page after page, with progress over the whole run.

namespace orvanta::profile {

struct ProfileProgress {
    tables::Page page = tables::Page::Goods;  // the page under way
    int pagesDone = 0;
    int pagesTotal = 0;
    long recordsDone = 0;
    long recordsTotal = 0;
    // The time left, from the pace measured since the run started; nothing before the first record.
    std::optional<double> secondsLeft;
};

class ProfileView {
public:
    virtual ~ProfileView() = default;
    virtual void PageStarted(const ProfileProgress& progress) = 0;
    // After each record, and after each page.
    virtual void Progress(const ProfileProgress& progress) = 0;
    // Called between two records and before each page: where Stop can act (ProfileRun::Stop).
    virtual void ProcessEvents() = 0;
};

// A record whose texts differ between the register and the profile: the file lines of both
// (Windows-1251 bytes, every field followed by ";").
struct Difference {
    tables::Page page = tables::Page::Goods;
    int record = 0;
    std::string registerText;
    std::string profileText;
};

// Which of the three runs a result is of: the closing words say "read", "written" or "compared".
enum class RunKind { Backup, Restore, Diff };

enum class RunEnd {
    Done,        // every page went through
    Stopped,     // Stop: the run ended before its next record
    PageFailed,  // a page did not go through (the page outcome says why)
    FileFailed,  // the backup folder could not be written
};

// How a run ended, as a result of the profile block.
Status RunEndStatus(RunEnd end);

// What is at a backup's folder: nothing there yet or an empty folder, which a backup may take; a
// profile (a folder with its profile.ini), which a backup replaces only when told to; or anything a
// backup never replaces: a file, a folder holding other things, a mount point, a folder whose
// parent folder does not exist.
enum class BackupTarget { Free, Profile, Refused };
struct BackupTargetCheck {
    BackupTarget kind = BackupTarget::Free;
    // Which of the profile block's backup results: BackupFree, BackupHoldsProfile, or why the
    // folder is refused (BackupParentMissing, BackupParentNotFolder, BackupNotFolder,
    // BackupMountPoint, BackupForeignFolder).
    Status status = Status::BackupFree;
    // The folder the words name: the parent folder for the parent's refusals, the folder itself
    // otherwise.
    std::filesystem::path path{};
};

// The check in words, UTF-8; empty for a free folder.
std::string DescribeBackupTarget(const BackupTargetCheck& check);

struct ProfileResult {
    RunKind kind = RunKind::Restore;
    RunEnd end = RunEnd::Done;
    std::vector<tables::Page> completed;  // the pages that went through, in run order
    // The page under way when the run ended early and its outcome: what of it reached the register.
    // Nothing when the run ended between two pages.
    std::optional<tables::Page> failedPage{};
    std::optional<Outcome> pageOutcome;
    std::optional<files::FileFailure> fileFailure;
    std::filesystem::path failedPath;
    // Backup: the profile's folder, and why it was refused before anything was read (nothing when
    // it was not).
    std::filesystem::path folder;
    std::optional<BackupTargetCheck> refusal;
    // Backup: work folders of this folder left by an earlier backup that never ended, removed.
    std::vector<std::filesystem::path> staleRemoved;
    int recordsGivenUp = 0;  // restore: records given up at the prompt with its skip
    std::vector<Difference> differences;
};

// The words of a run's end, UTF-8, one message a line: the work folders of an earlier backup that
// were removed, the pages that went through (their count of those asked, then their numbers; a
// backup that was not saved says they were read rather than done), the page under way with the
// records of it that reached the register or came from it (the page's number and caption, the
// count and the interval), then how the run
// ended: the done or the stopped text, the file that could not be written with the system's
// reason on a line of its own, or the page's outcome as the single-page run words it; a backup that
// was not saved ends with saying so. `pagesAsked` counts the pages the run was given.
std::vector<std::string> DescribeProfileResult(const ProfileResult& result, std::size_t pagesAsked);

// The closing words of a comparison that went through: that there are no differences, or the
// number of records that differ.
std::string DescribeDifferenceCount(std::size_t differences);

// One record that differs as a line of the comparison: its page, its record number, the register's
// text and the profile's, separated by tabs. Windows-1251 bytes, without a line end.
std::string DifferenceLine(const Difference& difference);

BackupTargetCheck InspectBackupTarget(const std::filesystem::path& folder);

// Whether a backup may be written to `folder`: refused when InspectBackupTarget refuses it, and
// when it holds a profile, unless `force`; BackupTargetRefusal gives the check, CheckBackupTarget
// its words (UTF-8).
std::optional<BackupTargetCheck> BackupTargetRefusal(const std::filesystem::path& folder, bool force);
std::optional<std::string> CheckBackupTarget(const std::filesystem::path& folder, bool force);

struct RunRequest {
    tables::DeviceModel model = tables::DeviceModel::MP550T;
    int registerNumber = 0;
    bool dosEncoding = false;
};

class ProfileRun {
public:
    // Everything must outlive the run; `view` may be null.
    ProfileRun(transfer::RecordLink& link, transfer::ErrorPrompt& prompt, transfer::TransferFlags& flags,
               ProfileView* view = nullptr);

    // Reads `pages` (restore order, ProfilePages or ParsePageList) into a new profile at `folder`.
    // It is written into a hidden work folder beside `folder` and renamed into place only when
    // every page was read whole; any other end removes the work folder and leaves what was under
    // the name as it was. Before the first record is read, the work folder is made, a file the
    // size of the smallest profile is written into it, and a folder already under the name is
    // moved aside and back, so that a profile that could not be stored is found out before the
    // register is read, with the system's reason. Work folders of the same name left by a backup
    // that never ended are removed first. A page with a record given up ends the backup: a profile
    // with an empty record would later write it over the register's.
    // `force` replaces a profile at `folder`; nothing else is ever replaced (InspectBackupTarget).
    ProfileResult Backup(const RunRequest& request, const std::vector<tables::Page>& pages,
                         const std::filesystem::path& folder, bool force);
    // Writes every page of a loaded profile, in its order, as the single-page write does; with
    // `clearFirst` the pages that can be cleared get their default records first, goods first.
    ProfileResult Restore(const RunRequest& request, const LoadedProfile& profile, bool clearFirst = false);
    // Reads every page of the profile from the register and lists the records that differ.
    ProfileResult Diff(const RunRequest& request, const LoadedProfile& profile);

    // A second view that follows the progress of the runs as well (the window of the runs, beside
    // the main window's progress row); it is not asked to process events. May be null.
    void SetWatcher(ProfileView* watcher) { watcher_ = watcher; }

    // Stop: the run ends before its next record.
    void Stop();

private:
    class Adapter;
    transfer::RecordLink& link_;
    transfer::ErrorPrompt& prompt_;
    transfer::TransferFlags& flags_;
    ProfileView* view_;
    ProfileView* watcher_ = nullptr;
    bool stopRequested_ = false;
    transfer::TableTransfer* engine_ = nullptr;
};

}  // namespace orvanta::profile
