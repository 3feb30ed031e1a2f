// The words of failed file commands.
#include <string>
#include <system_error>

#include "catalog/texts.h"
#include "orvanta/files.h"
#include "orvanta/status.h"
#include "orvanta/tables.h"
#include "orvanta/text.h"

namespace orvanta::files {

namespace {

using namespace catalog;

// Words the failures of file commands for the user. One function turns a failure's kind into a
// title, a text and an optional detail, filling in line numbers, counts and page names; the other
// turns a system error code into a reason. Neither calls the other, and both take their fixed
// words from the catalog.
std::string PageName(std::optional<tables::Page> page) {
    // An unknown page still fills the template, with a blank number and caption.
    if (!page) return Say(kFilePageName, {std::string(), std::string()});
    return Say(kFilePageName, {std::to_string(tables::PageIndex(*page)), tables::ShownCaption(*page)});
}

std::string Number(long long value) { return std::to_string(value); }

}  // namespace

// The switch picks the words by kind; the quoted bytes and the failure's own detail are added
// after it, so they reach the result whatever the kind.
FileFailureWords DescribeFileFailure(const FileFailure& failure) {
    FileFailureWords words;
    // Stays the title of each kind that sets no other, such as a wrong field count, an over-long
    // line or a UTF-16 file.
    const Text* title = &kFileBadFormatTitle;
    switch (failure.kind) {
        case Status::FileNotOpened:
            title = &kFileMissingTitle;
            words.text = Say(kFileNotOpened);
            break;
        case Status::FileNotCreated:
            title = &kFileWorkTitle;
            // The same words as for a file that did not open; only the title tells the two apart.
            words.text = Say(kFileNotOpened);
            break;
        case Status::FileNotWritten:
            title = &kFileWorkTitle;
            words.text = Say(kFileNotWritten);
            break;
        case Status::FileRecordCount:
            title = &kFileEarlyEndTitle;
            words.text = Say(kFileRecordCount, {Number(failure.line), Number(failure.count)});
            break;
        case Status::FileEnded:
            title = &kFileEarlyEndTitle;
            words.text = Say(kFileEnded);
            break;
        case Status::FileFieldCount:
            words.text = Say(kFileFieldCount);
            // The line number goes into the detail, not the text, so a caller that shows only the
            // text loses it.
            words.detail = Say(kFileFieldCountLine, {Number(failure.line)});
            break;
        case Status::FileLineTooLong:
            words.text = Say(kFileLineTooLong, {Number(failure.line), Number(failure.count)});
            break;
        case Status::FileBinary: words.text = Say(kFileBinary, {Number(failure.line)}); break;
        case Status::FileUtf16: words.text = Say(kFileUtf16); break;
        case Status::FileUtf8: words.text = Say(kFileUtf8); break;
        case Status::FileOtherPage:
            // The other page goes before the failure's own page; swapping them would still compile
            // but name the pages the wrong way round.
            words.text = Say(kFileOtherPage, {failure.name, PageName(failure.otherPage), PageName(failure.page)});
            break;
        case Status::FileTooManyFields:
            words.text = Say(kFileTooManyFields, {Number(failure.line), Number(failure.count), PageName(failure.page),
                                                  Number(failure.limit)});
            break;
        case Status::CardFileNotOpened:
            title = &kFileMissingTitle;
            words.text = Say(kCardFileNotOpened, {failure.name});
            break;
        case Status::CardFileBadLine:
            title = &kFileEarlyEndTitle;
            words.text = Say(kCardFileBadLine, {Number(failure.line), failure.name});
            break;
        // An unlisted kind gets no words here, so its text holds only the quoted bytes, if there
        // are any.
        default: break;
    }
    words.title = Say(*title);
    // The bytes are converted from CP1251 because the words around them are UTF-8. No separator is
    // put in between.
    words.text += text::Cp1251ToUtf8(failure.quotedBytes);
    // The line break is added only after a detail set above: a field count failure with detail "X"
    // gives its line sentence, then "X" below it, while other kinds give just "X".
    if (!failure.detail.empty()) words.detail += (words.detail.empty() ? "" : "\n") + failure.detail;
    return words;
}

std::string DescribeSystemError(const std::error_code& error) {
    // The portable condition, so that a Windows error code and errno name the same reasons.
    const std::error_condition condition = error.default_error_condition();
    // A code with no portable equivalent keeps its own category, and its number must not be read
    // as an errno: 5 is access denied in Windows but an I/O error in errno.
    if (condition.category() == std::generic_category()) {
        switch (static_cast<std::errc>(condition.value())) {
            case std::errc::no_space_on_device: return Say(kSystemNoSpace);
            case std::errc::read_only_file_system: return Say(kSystemReadOnly);
            case std::errc::permission_denied:
            case std::errc::operation_not_permitted: return Say(kSystemNoRights);
            case std::errc::no_such_file_or_directory: return Say(kSystemNoSuchFile);
            case std::errc::not_a_directory: return Say(kSystemNotFolder);
            case std::errc::is_a_directory: return Say(kSystemIsFolder);
            case std::errc::file_exists: return Say(kSystemExists);
            case std::errc::directory_not_empty: return Say(kSystemNotEmpty);
            case std::errc::device_or_resource_busy: return Say(kSystemBusy);
            case std::errc::io_error: return Say(kSystemIo);
            case std::errc::filename_too_long: return Say(kSystemNameTooLong);
            case std::errc::too_many_files_open:
            case std::errc::too_many_files_open_in_system: return Say(kSystemTooManyOpen);
            case std::errc::cross_device_link: return Say(kSystemCrossDevice);
            case std::errc::file_too_large: return Say(kSystemTooLarge);
            case std::errc::no_such_device:
            case std::errc::no_such_device_or_address: return Say(kSystemNoDevice);
            default: break;
        }
    }
    // Reached by codes without a portable equivalent and by conditions not listed above; this text
    // comes from the system, not from the catalog.
    return error.message();
}

}  // namespace orvanta::files
