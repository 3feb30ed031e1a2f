// The line format shared by the table files and the SD-card files: one record a line, every field
// followed by ";", lines written with CR LF and read with LF or CR LF.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orvanta::files {

// The line end every file of this program is written with.
inline constexpr std::string_view kLineEnd = "\r\n";

// Walks the lines of a file's bytes. A line ends at LF; a CR directly before that LF is part of the
// line end. The last line may lack its line end. A line is returned whole however long it is, so a
// long line never spills into a second one that would shift every record after it.
class LineReader {
public:
    explicit LineReader(std::string_view bytes) : rest_(bytes) {}

    // The next line without its line end, or nothing when the bytes are used up.
    std::optional<std::string_view> Next();
    // The number, from 1, of the line Next gave last; 0 before the first.
    int LineNumber() const { return lineNumber_; }

private:
    std::string_view rest_;
    int lineNumber_ = 0;
};

// Removes up to two CR or LF characters from the end of a field. A file written on one system and
// edited on another can carry a stray CR before a ";" or at the line end; it never belongs to the text.
std::string_view TrimLineEndCharacters(std::string_view field);

// Splits a line into fields.size() fields from the left: each field is the text up to the next ";".
// The last field alone may instead run to the end of the line. Text after the last field is ignored.
// Every field is trimmed by TrimLineEndCharacters. Returns false when a field before the last one
// has no ";" after it; the fields found before it are set, the others are left as they were.
bool SplitFields(std::string_view line, std::span<std::string_view> fields);

// Appends one field as the files store it: the text, then ";".
void AppendField(std::string& out, std::string_view text);

}  // namespace orvanta::files
