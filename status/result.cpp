/*
 * Gives each listed result a fixed text key and tells which results count as success. One constant
 * table pairs statuses with keys: AllStatuses() hands out the whole of it and StatusKey() searches
 * it, so both work from the same lines. Succeeded() does not read the table but keeps its own
 * list. A new result therefore needs a line in the table and, when it means success, an entry in
 * Succeeded() too; the compiler demands neither. Nothing here changes at run time, so the
 * functions can be called in any order.
 */
#include "orvanta/result.h"

#include <array>

#include "status/result_list.h"

namespace orvanta {

namespace {

// One line a result, in the order of the list; a new result adds its line here.
constexpr std::array kStatuses{
    StatusEntry{Status::TableDone, "table-done"},
    StatusEntry{Status::ParametersDone, "parameters-done"},
    StatusEntry{Status::TableStopped, "table-stopped"},
    StatusEntry{Status::ClearIncomplete, "clear-incomplete"},
    StatusEntry{Status::Declined, "declined"},
    StatusEntry{Status::ParametersGivenUp, "parameters-given-up"},
    StatusEntry{Status::NotConnected, "not-connected"},
    StatusEntry{Status::NoTable, "no-table"},
    StatusEntry{Status::BadInterval, "bad-interval"},
    StatusEntry{Status::BadData, "bad-data"},
    StatusEntry{Status::BadPassword, "bad-password"},
    StatusEntry{Status::BadAnswer, "bad-answer"},
    StatusEntry{Status::LogoDone, "logo-done"},
    StatusEntry{Status::LogoFailed, "logo-failed"},
    StatusEntry{Status::LogoBadRepeats, "logo-bad-repeats"},
    StatusEntry{Status::LogoNothingToWrite, "logo-nothing-to-write"},
    StatusEntry{Status::ReportsDone, "reports-done"},
    StatusEntry{Status::ReportsBusy, "reports-busy"},
    StatusEntry{Status::ReportFileNotCreated, "report-file-not-created"},
    StatusEntry{Status::ReportFileNotWritten, "report-file-not-written"},
    StatusEntry{Status::ReportsEnded, "reports-ended"},
    StatusEntry{Status::PortBadSpeed, "port-bad-speed"},
    StatusEntry{Status::PortNotOpened, "port-not-opened"},
    StatusEntry{Status::PortSettingsRefused, "port-settings-refused"},
    StatusEntry{Status::LinkNotOpen, "link-not-open"},
    StatusEntry{Status::LinkCloseFailed, "link-close-failed"},
    StatusEntry{Status::BadRegisterNumber, "bad-register-number"},
    StatusEntry{Status::NoAttention, "no-attention"},
    StatusEntry{Status::NoIdentify, "no-identify"},
    StatusEntry{Status::BadMode, "bad-mode"},
    StatusEntry{Status::RequestTooLong, "request-too-long"},
    StatusEntry{Status::BrokenOff, "broken-off"},
    StatusEntry{Status::AnswerTooLong, "answer-too-long"},
    StatusEntry{Status::RecordRefused, "record-refused"},
    StatusEntry{Status::BadCheck, "bad-check"},
    StatusEntry{Status::PortLost, "port-lost"},
    StatusEntry{Status::RegisterNotFound, "register-not-found"},
    StatusEntry{Status::Connected, "connected"},
    StatusEntry{Status::LinkDone, "link-done"},
    StatusEntry{Status::ExchangeFailed, "exchange-failed"},
    StatusEntry{Status::FileNotOpened, "file-not-opened"},
    StatusEntry{Status::FileNotCreated, "file-not-created"},
    StatusEntry{Status::FileNotWritten, "file-not-written"},
    StatusEntry{Status::FileRecordCount, "file-record-count"},
    StatusEntry{Status::FileEnded, "file-ended"},
    StatusEntry{Status::FileFieldCount, "file-field-count"},
    StatusEntry{Status::FileLineTooLong, "file-line-too-long"},
    StatusEntry{Status::FileBinary, "file-binary"},
    StatusEntry{Status::FileUtf16, "file-utf16"},
    StatusEntry{Status::FileUtf8, "file-utf8"},
    StatusEntry{Status::FileOtherPage, "file-other-page"},
    StatusEntry{Status::FileTooManyFields, "file-too-many-fields"},
    StatusEntry{Status::CardFileNotOpened, "card-file-not-opened"},
    StatusEntry{Status::CardFileBadLine, "card-file-bad-line"},
    StatusEntry{Status::ProfileNoManifest, "profile-no-manifest"},
    StatusEntry{Status::ProfileBadManifest, "profile-bad-manifest"},
    StatusEntry{Status::ProfileOtherModel, "profile-other-model"},
    StatusEntry{Status::ProfileMissingFile, "profile-missing-file"},
    StatusEntry{Status::ProfileChecksumDiffers, "profile-checksum-differs"},
    StatusEntry{Status::ProfileFileRefused, "profile-file-refused"},
    StatusEntry{Status::ProfileBadData, "profile-bad-data"},
    StatusEntry{Status::ProfileOtherPage, "profile-other-page"},
    StatusEntry{Status::ProfileDone, "profile-done"},
    StatusEntry{Status::ProfileStopped, "profile-stopped"},
    StatusEntry{Status::ProfilePageFailed, "profile-page-failed"},
    StatusEntry{Status::ProfileFileFailed, "profile-file-failed"},
    StatusEntry{Status::BackupFree, "backup-free"},
    StatusEntry{Status::BackupHoldsProfile, "backup-holds-profile"},
    StatusEntry{Status::BackupParentMissing, "backup-parent-missing"},
    StatusEntry{Status::BackupParentNotFolder, "backup-parent-not-folder"},
    StatusEntry{Status::BackupNotFolder, "backup-not-folder"},
    StatusEntry{Status::BackupMountPoint, "backup-mount-point"},
    StatusEntry{Status::BackupForeignFolder, "backup-foreign-folder"},
    StatusEntry{Status::SearchFound, "search-found"},
    StatusEntry{Status::SearchNoneFound, "search-none-found"},
    StatusEntry{Status::SearchStopped, "search-stopped"},
};

}  // namespace

// The span looks straight into kStatuses, which has static storage, so it stays usable after the
// call and no entry is copied. The array's size is deduced from its entries, so no count has to be
// kept in step when a line is added.
std::span<const StatusEntry> AllStatuses() { return kStatuses; }

// True for the eight statuses named here and false for every other value, so a new status counts
// as not succeeded until it is added. False need not mean that something broke: SearchFound gives
// true, while SearchNoneFound and BackupFree give false.
bool Succeeded(Status status) {
    return status == Status::TableDone || status == Status::ParametersDone || status == Status::LogoDone ||
           status == Status::ReportsDone || status == Status::Connected || status == Status::LinkDone ||
           status == Status::ProfileDone || status == Status::SearchFound;
}

// Walks the table from the top and returns the key of the first line that matches; were a status
// listed twice, its later key would never be returned here. The view points at a string literal,
// so the caller may keep it.
std::string_view StatusKey(Status status) {
    for (const StatusEntry& entry : kStatuses) {
        if (entry.status == status) return entry.key;
    }
    // Reached for a status that has no line in the table. No listed key has this text, so it
    // cannot be taken for a listed result.
    return "unknown";
}

}  // namespace orvanta
