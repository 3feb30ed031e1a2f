#include <system_error>

#include "orvanta/files.h"

namespace orvanta::files {

FileFailure OpenFailure() { return {Status::FileNotOpened}; }

FileFailure CreateFailure() { return {Status::FileNotCreated}; }

FileFailure WriteFailure() { return {Status::FileNotWritten}; }

FileFailure RecordCountFailure(int linesRead, int expected) {
    FileFailure failure{Status::FileRecordCount};
    failure.line = linesRead;
    failure.count = expected;
    return failure;
}

FileFailure EndOfFileFailure() { return {Status::FileEnded}; }

FileFailure FieldCountFailure(std::string_view line, int number) {
    // The message quotes the line's first character; a line reaching this point is never empty. The
    // character alone rarely finds the line in a file of thousands, so its number follows.
    FileFailure failure{Status::FileFieldCount};
    failure.line = number;
    failure.quotedBytes = std::string(line.substr(0, 1));
    return failure;
}

FileFailure LongLineFailure(int line, std::size_t longest) {
    FileFailure failure{Status::FileLineTooLong};
    failure.line = line;
    failure.count = static_cast<int>(longest);
    return failure;
}

FileFailure BinaryFileFailure(int line) {
    FileFailure failure{Status::FileBinary};
    failure.line = line;
    return failure;
}

FileFailure Utf16FileFailure() { return {Status::FileUtf16}; }

FileFailure Utf8FileFailure() { return {Status::FileUtf8}; }

bool IsEarlyEnd(const FileFailure& failure) {
    return failure.kind == Status::FileRecordCount || failure.kind == Status::FileEnded ||
           failure.kind == Status::CardFileBadLine;
}

FileFailure WithSystemReason(FileFailure failure, const std::error_code& error) {
    if (error) failure.detail = DescribeSystemError(error);
    return failure;
}

}  // namespace orvanta::files
