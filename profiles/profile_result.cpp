/*
 * Turns the end of a profile run or the reason for a refused load into the status reported for it,
 * and a found difference into one line of tab-separated text.
 */
#include <string>

#include "orvanta/profile.h"

namespace orvanta::profile {

Status RunEndStatus(RunEnd end) {
    switch (end) {
        case RunEnd::Done: return Status::ProfileDone;
        case RunEnd::Stopped: return Status::ProfileStopped;
        case RunEnd::PageFailed: return Status::ProfilePageFailed;
        case RunEnd::FileFailed: return Status::ProfileFileFailed;
    }
    // Reached only by a value outside the cases above, which then counts as a file failure.
    return Status::ProfileFileFailed;
}

Status RefusalStatus(Refusal reason) {
    switch (reason) {
        case Refusal::NoManifest: return Status::ProfileNoManifest;
        case Refusal::BadManifest: return Status::ProfileBadManifest;
        case Refusal::OtherModel: return Status::ProfileOtherModel;
        case Refusal::MissingFile: return Status::ProfileMissingFile;
        case Refusal::ChecksumDiffers: return Status::ProfileChecksumDiffers;
        case Refusal::FileRefused: return Status::ProfileFileRefused;
        case Refusal::BadData: return Status::ProfileBadData;
        case Refusal::OtherPage: return Status::ProfileOtherPage;
    }
    return Status::ProfileBadManifest;
}

std::string DifferenceLine(const Difference& difference) {
    // Page index 3 and record 12 start the line as 3, a tab, 12; the register's text comes before
    // the profile's.
    return std::to_string(tables::PageIndex(difference.page)) + "\t" + std::to_string(difference.record) + "\t" +
           difference.registerText + "\t" + difference.profileText;
}

}  // namespace orvanta::profile
