// The words of a profile run's end, of a refused profile or backup folder, and of a comparison,
// the same for every client: the command line prints them, the window shows them in its message
// boxes and comparison table.
#include <string>

#include "catalog/texts.h"
#include "orvanta/profile.h"
#include "orvanta/text.h"

namespace orvanta::profile {

namespace {

using catalog::Say;

// What of the page under way reached the register or came from it, after the page's name.
std::string PageRecords(const Outcome& outcome, RunKind kind) {
    // A page of a restore is written or, with --clear-first, cleared; a backup or a comparison reads.
    const catalog::Text* none = &catalog::kProfileNoneRead;
    const catalog::PluralText* some = &catalog::kProfileRead;
    if (kind == RunKind::Restore && outcome.transfer == tables::Transfer::Clear) {
        none = &catalog::kProfileNoneCleared;
        some = &catalog::kProfileCleared;
    } else if (kind == RunKind::Restore) {
        none = &catalog::kProfileNoneWritten;
        some = &catalog::kProfileWritten;
    }
    const long count = outcome.recordsDone;
    if (count <= 0 || outcome.firstRecordDone <= 0) return Say(*none);
    std::string text = Say(*some, count, {std::to_string(count)}) + " (" + std::to_string(outcome.firstRecordDone);
    if (outcome.lastRecordDone > outcome.firstRecordDone) text += "–" + std::to_string(outcome.lastRecordDone);
    // The records given up inside the interval; a long list is cut after the first few.
    constexpr std::size_t kListed = 10;
    std::vector<int> inside;
    for (const int record : outcome.recordsSkipped) {
        if (record > outcome.firstRecordDone && record < outcome.lastRecordDone) inside.push_back(record);
    }
    std::string listed;
    for (std::size_t i = 0; i < inside.size() && i < kListed; ++i) {
        listed += (i == 0 ? "" : ", ") + std::to_string(inside[i]);
    }
    if (!listed.empty()) text += Say(catalog::kProfileExcept, {listed});
    if (inside.size() > kListed) text += Say(catalog::kProfileMore, {std::to_string(inside.size() - kListed)});
    text += ")";
    // A comparison compares a page only once it was read whole.
    if (kind == RunKind::Diff) text += Say(catalog::kProfileNotCompared);
    return text;
}

}  // namespace

std::string DescribeBackupTarget(const BackupTargetCheck& check) {
    const std::string path = files::PathToUtf8(check.path);
    switch (check.status) {
        case Status::BackupParentMissing: return Say(catalog::kBackupParentMissing, {path});
        case Status::BackupParentNotFolder: return Say(catalog::kBackupParentNotFolder, {path});
        case Status::BackupNotFolder: return Say(catalog::kBackupNotFolder, {path});
        case Status::BackupMountPoint:
            return Say(catalog::kBackupMountPoint, {path, files::PathToUtf8(check.path / "profile")});
        case Status::BackupForeignFolder: return Say(catalog::kBackupForeignFolder, {path, kManifestName});
        case Status::BackupHoldsProfile: return Say(catalog::kBackupHoldsProfile, {path});
        default: return {};
    }
}

std::vector<std::string> DescribeRefusal(const ProfileRefusal& refusal) {
    const std::string path = files::PathToUtf8(refusal.path);
    switch (refusal.reason) {
        case Refusal::NoManifest: return {Say(catalog::kProfileNoManifest, {path})};
        case Refusal::BadManifest: return {Say(catalog::kProfileBadManifest, {path})};
        case Refusal::OtherModel: return {Say(catalog::kProfileOtherModel, {tables::ModelName(refusal.profileModel)})};
        case Refusal::MissingFile:
            // A file is missing only for a page that was asked for, so the refusal always names it.
            return {Say(catalog::kProfileMissingFile,
                        {std::to_string(tables::PageIndex(*refusal.page)), tables::ShownCaption(*refusal.page), path})};
        case Refusal::ChecksumDiffers: return {Say(catalog::kProfileChecksumDiffers, {path})};
        case Refusal::FileRefused:
        case Refusal::OtherPage: {
            // The fixed words name the file; what they leave out follows on a line of its own.
            const files::FileFailureWords words = files::DescribeFileFailure(*refusal.fileFailure);
            std::vector<std::string> lines = {words.text + " (" + path + ")"};
            if (!words.detail.empty()) lines.push_back(words.detail);
            return lines;
        }
        case Refusal::BadData: {
            std::vector<std::string> lines;
            for (const Message& message : Describe(refusal.outcome)) lines.push_back(message.text);
            if (!lines.empty()) lines.back() += " (" + path + ")";
            return lines;
        }
    }
    return {};
}

std::vector<std::string> DescribeProfileResult(const ProfileResult& result, std::size_t pagesAsked) {
    std::vector<std::string> lines;
    for (const auto& stale : result.staleRemoved) {
        lines.push_back(Say(catalog::kProfileStaleRemoved, {files::PathToUtf8(stale)}));
    }
    // The pages a backup read are kept only when the whole profile is: until then they were read,
    // not done.
    const bool unsaved = result.kind == RunKind::Backup && result.end != RunEnd::Done;
    std::string done = Say(unsaved ? catalog::kProfilePagesRead : catalog::kProfilePagesDone,
                           {std::to_string(result.completed.size()), std::to_string(pagesAsked)});
    for (const tables::Page page : result.completed) done += " " + std::to_string(tables::PageIndex(page));
    lines.push_back(std::move(done));
    // A backup ends at a page that went through with records given up at the prompt: the
    // single-page read would call that a success, but the profile was not written.
    const bool givenUp =
        result.end == RunEnd::PageFailed && result.pageOutcome && result.pageOutcome->recordsGivenUp > 0 &&
        (result.pageOutcome->status == Status::TableDone || result.pageOutcome->status == Status::ParametersDone);
    if ((result.end == RunEnd::Stopped || result.end == RunEnd::PageFailed) && result.failedPage &&
        result.pageOutcome) {
        const tables::Page page = *result.failedPage;
        const std::string records = PageRecords(*result.pageOutcome, result.kind);
        const std::string number = std::to_string(tables::PageIndex(page));
        lines.push_back(Say(catalog::kProfilePageNamed, {number, tables::ShownCaption(page), records}));
    }
    switch (result.end) {
        case RunEnd::Done: lines.emplace_back(catalog::Words(catalog::kRunGridDone)); break;
        case RunEnd::Stopped: lines.emplace_back(catalog::Words(catalog::kRunStopped)); break;
        case RunEnd::FileFailed: {
            if (result.refusal) {
                lines.push_back(DescribeBackupTarget(*result.refusal));
                return lines;
            }
            // The fixed words and the file, then the system's reason on a line of its own.
            const files::FileFailureWords words =
                files::DescribeFileFailure(result.fileFailure.value_or(files::WriteFailure()));
            std::string line = words.text;
            if (!result.failedPath.empty()) line += " (" + files::PathToUtf8(result.failedPath) + ")";
            lines.push_back(std::move(line));
            if (!words.detail.empty()) lines.push_back(words.detail);
            break;
        }
        case RunEnd::PageFailed:
            if (givenUp) {
                lines.push_back(
                    Say(catalog::kProfileRecordsGivenUp, {std::to_string(result.pageOutcome->recordsGivenUp)}));
                return lines;
            }
            // The outcome's messages, as the single-page run of that page ends with them.
            if (result.pageOutcome) {
                for (const Message& message : Describe(*result.pageOutcome)) lines.push_back(message.text);
            }
            break;
    }
    if (unsaved) lines.push_back(Say(catalog::kProfileNotSaved, {files::PathToUtf8(result.folder)}));
    return lines;
}

std::string DescribeDifferenceCount(std::size_t differences) {
    if (differences == 0) return Say(catalog::kProfileNoDifferences);
    return Say(catalog::kProfileDifferences, {std::to_string(differences)});
}

}  // namespace orvanta::profile
