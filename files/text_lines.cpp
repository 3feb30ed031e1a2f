/*
 * Cuts a file into lines and lines into fields as views, copying nothing, and appends fields when
 * a file is written.
 */
#include "files/text_lines.h"

namespace orvanta::files {

std::optional<std::string_view> LineReader::Next() {
    // A line end closes a line and opens no new one, so "a" with CR LF is one line, while an empty
    // line in between is returned as an empty view.
    if (rest_.empty()) return std::nullopt;
    ++lineNumber_;
    const auto end = rest_.find('\n');
    std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    if (end != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::string_view TrimLineEndCharacters(std::string_view field) {
    for (int i = 0; i < 2 && !field.empty() && (field.back() == '\r' || field.back() == '\n'); ++i) {
        field.remove_suffix(1);
    }
    return field;
}

bool SplitFields(std::string_view line, std::span<std::string_view> fields) {
    for (std::size_t c = 0; c < fields.size(); ++c) {
        const auto end = line.find(';');
        // Only the last field may lack its ";". For two fields, "a;b" and "a;" both pass, the
        // latter with an empty second field, but "a" fails.
        if (end == std::string_view::npos) {
            if (c + 1 != fields.size()) return false;
            fields[c] = TrimLineEndCharacters(line);
            return true;
        }
        fields[c] = TrimLineEndCharacters(line.substr(0, end));
        line.remove_prefix(end + 1);
    }
    return true;
}

void AppendField(std::string& out, std::string_view text) {
    out.append(text);
    out.push_back(';');
}

}  // namespace orvanta::files
