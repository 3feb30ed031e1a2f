/*
 * Routes a page's texts to one of two line formats, and checks beforehand whether a file can
 * belong to the page. Reading, writing and both counts look for the page's table file kind first
 * and fall back to its page line layout; they must keep that same order to agree on one format. A
 * page with neither gives an empty result or 0. CheckFileForPage() takes the largest counts over
 * the models, since it is not told which one is selected.
 */
#include "orvanta/files.h"

#include <algorithm>
#include <cctype>

#include "files/page_lines.h"
#include "orvanta/tables.h"

namespace orvanta::files {

PageTexts EmptyPageTexts(tables::Page page, tables::DeviceModel model) {
    PageTexts texts;
    if (const tables::PageTable* table = tables::FindPageTable(page, model);
        table != nullptr && table->kind == tables::PageKind::Grid) {
        // Row 0 is the header, so a `last` of 100 needs 101 rows. For a page that is not a grid
        // the texts stay as constructed.
        texts.grid.SetShape(table->read.last + 1, table->gridColumns);
    }
    return texts;
}

files::TableFileRead ReadPageFile(tables::Page page, tables::DeviceModel model, std::string_view bytes,
                                  PageTexts& texts) {
    if (const auto kind = files::TableFileKindOfPage(page)) {
        return kind->IsGrid() ? files::ReadTableFile(*kind, model, bytes, texts.grid)
                              : files::ReadTableFile(*kind, model, bytes, texts.edits);
    }
    const auto layout = files::PageLineLayoutOf(page, model);
    // The default result is returned and `texts` is left untouched.
    if (!layout) return {};
    return layout->IsGrid() ? files::ReadPageLines(*layout, bytes, texts.grid)
                            : files::ReadPageLines(*layout, bytes, texts.edits);
}

int PageFileLines(tables::Page page, tables::DeviceModel model) {
    if (const auto kind = files::TableFileKindOfPage(page)) return files::LinesReadOf(*kind, model);
    const auto layout = files::PageLineLayoutOf(page, model);
    if (!layout) return 0;
    // A page of edits keeps them all on a single line.
    return layout->IsGrid() ? layout->lines : 1;
}

std::string WritePageFile(tables::Page page, tables::DeviceModel model, const PageTexts& texts) {
    if (const auto kind = files::TableFileKindOfPage(page)) {
        return kind->IsGrid() ? files::WriteTableFile(*kind, model, texts.grid)
                              : files::WriteTableFile(*kind, model, texts.edits);
    }
    const auto layout = files::PageLineLayoutOf(page, model);
    if (!layout) return {};
    return layout->IsGrid() ? files::WritePageLines(*layout, texts.grid) : files::WritePageLines(*layout, texts.edits);
}

namespace {

int FieldsFor(tables::Page page, tables::DeviceModel model) {
    if (const auto kind = TableFileKindOfPage(page)) {
        return kind->IsGrid() ? GridShapeOf(*kind, model).fields
                              : static_cast<int>(EditLayoutOf(*kind, model).written.size());
    }
    const auto layout = PageLineLayoutOf(page, model);
    if (!layout) return 0;
    return layout->IsGrid() ? layout->fields : static_cast<int>(layout->edits.size());
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast matters for Cyrillic bytes in a name: where char is signed they are negative, and
    // tolower is undefined for such values.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The fields of a line: every field is followed by ";", and text after the last one is a field too.
int FieldsOfLine(std::string_view line) {
    // The CR goes first, or "a;b;\r" would count it as a third field. Without it, "a;b;" and "a;b"
    // both give 2.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto separators = static_cast<int>(std::count(line.begin(), line.end(), ';'));
    const bool trailing = !line.empty() && line.back() != ';';
    return separators + (trailing ? 1 : 0);
}

}  // namespace

int PageFileFields(tables::Page page) {
    int most = 0;
    // The cast relies on the models being numbered from 0 to kModelCount - 1 without gaps.
    for (int m = 0; m < tables::kModelCount; ++m) most = std::max(most, FieldsFor(page, static_cast<DeviceModel>(m)));
    return most;
}

std::optional<FileFailure> CheckFileForPage(tables::Page page, std::string_view fileName, std::string_view bytes) {
    const std::size_t dot = fileName.find_last_of('.');
    const std::size_t slash = fileName.find_last_of("/\\");
    // A dot before the last slash belongs to a folder: "v1.2/goods" has no extension and goes
    // straight to the field check.
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) {
        const std::string extension = Lower(fileName.substr(dot + 1));
        const auto own = TableFileKindOfPage(page);
        for (const TableFileKind& kind : AllTableFileKinds()) {
            // An extension no kind uses is no ground for refusal. A page without a kind of its own
            // refuses the extension of every kind. The name was lowered, so only extensions listed
            // in lower case can match.
            if (kind.extension != extension || (own && own->kind == kind.kind)) continue;
            FileFailure failure{Status::FileOtherPage};
            failure.page = page;
            failure.otherPage = kind.page;
            failure.name = extension;
            return failure;
        }
    }
    const int most = PageFileFields(page);
    int lines = 0;
    for (int m = 0; m < tables::kModelCount; ++m) {
        lines = std::max(lines, PageFileLines(page, static_cast<DeviceModel>(m)));
    }
    // A file that is no table text at all (binary, another code page) is the reader's to refuse, in
    // its own words; so is a line too long for any table, and every line after it.
    if (CheckTableText(bytes, lines)) return std::nullopt;
    std::size_t start = 0;
    for (int number = 1; number <= lines && start < bytes.size(); ++number) {
        // A last line without a line end runs to the end of the bytes; `start` then lands past the
        // end and the loop stops.
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        const std::string_view line = bytes.substr(start, end - start);
        // The extra byte leaves room for a CR, which is still part of the line here.
        if (line.size() > kLongestTableLine + 1) break;
        const int fields = FieldsOfLine(line);
        // Only too many fields count against the page: with `most` at 11, a line of 12 is refused,
        // while a shorter one is left for the reader to judge.
        if (most > 0 && fields > most) {
            FileFailure failure{Status::FileTooManyFields};
            failure.line = number;
            failure.count = fields;
            failure.limit = most;
            failure.page = page;
            return failure;
        }
        start = end + 1;
    }
    return std::nullopt;
}

}  // namespace orvanta::files
