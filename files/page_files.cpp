#include "orvanta/files.h"

#include "files/page_lines.h"
#include "orvanta/tables.h"

namespace orvanta::files {

PageTexts EmptyPageTexts(int page, tables::DeviceModel model) {
    PageTexts texts;
    if (const tables::PageTable* table = tables::FindPageTable(page, model);
        table != nullptr && table->kind == tables::PageKind::Grid) {
        texts.grid.SetShape(table->read.last + 1, table->gridColumns);
    }
    return texts;
}

files::TableFileRead ReadPageFile(int page, tables::DeviceModel model, std::string_view bytes, PageTexts& texts) {
    if (const auto kind = files::TableFileKindOfPage(page)) {
        return kind->IsGrid() ? files::ReadTableFile(*kind, model, bytes, texts.grid)
                              : files::ReadTableFile(*kind, model, bytes, texts.edits);
    }
    const auto layout = files::PageLineLayoutOf(page, model);
    if (!layout) return {};
    return layout->IsGrid() ? files::ReadPageLines(*layout, bytes, texts.grid)
                            : files::ReadPageLines(*layout, bytes, texts.edits);
}

int PageFileLines(int page, tables::DeviceModel model) {
    if (const auto kind = files::TableFileKindOfPage(page)) return files::LinesReadOf(*kind, model);
    const auto layout = files::PageLineLayoutOf(page, model);
    if (!layout) return 0;
    return layout->IsGrid() ? layout->lines : 1;
}

std::string WritePageFile(int page, tables::DeviceModel model, const PageTexts& texts) {
    if (const auto kind = files::TableFileKindOfPage(page)) {
        return kind->IsGrid() ? files::WriteTableFile(*kind, model, texts.grid)
                              : files::WriteTableFile(*kind, model, texts.edits);
    }
    const auto layout = files::PageLineLayoutOf(page, model);
    if (!layout) return {};
    return layout->IsGrid() ? files::WritePageLines(*layout, texts.grid) : files::WritePageLines(*layout, texts.edits);
}

}  // namespace orvanta::files
