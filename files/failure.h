// A failed file command, as the window reports it: one modal message box.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvanta::files {

enum class MessageButtons { Ok, OkCancel };

struct FileFailure {
    std::string text;   // the message, UTF-8; "\n" breaks the line
    std::string title;  // the box's title, UTF-8
    // The save failures offer OK and Cancel; the answer is not used.
    MessageButtons buttons = MessageButtons::Ok;
    // Windows-1251 bytes quoted from the file, shown directly after `text` (the first character of a
    // bad line). They stay bytes here and are converted by whoever shows the message, as cells are.
    std::string quotedBytes;
};

// A file to be read cannot be opened.
FileFailure OpenFailure();
// A file to be saved cannot be created.
FileFailure CreateFailure();
// Writing a file to be saved failed.
FileFailure WriteFailure();
// A grid file ended, or had an empty line, before `expected` lines were read.
FileFailure RecordCountFailure(int linesRead, int expected);
// A one-line file is empty or its line is empty; also a sales file that ends early.
FileFailure EndOfFileFailure();
// A grid file line with fewer fields than the kind expects; `line` is that line.
FileFailure FieldCountFailure(std::string_view line);
// A table file line, number `line` from 1, longer than `longest` bytes before its line end.
FileFailure LongLineFailure(int line, std::size_t longest);
// A table file that is not text in Windows-1251: one with a NUL byte in line `line` (a binary
// file), one that starts with the byte order mark of UTF-16, and one written in UTF-8.
FileFailure BinaryFileFailure(int line);
FileFailure Utf16FileFailure();
FileFailure Utf8FileFailure();

// Whether a failure is the early end of a file (no line, or an empty one, where one was expected),
// after which the lines read before it are whole, rather than a line that could not be read.
bool IsEarlyEnd(const FileFailure& failure);

}  // namespace orvanta::files
