#include "orvanta/files.h"

#include <array>

namespace orvanta::files {

namespace {

constexpr FileContent kRows = FileContent::GridRows;
constexpr FileContent kLine = FileContent::ParameterLine;

constexpr std::array<TableFileKind, 9> kKinds = {{
    {FileKind::Goods, tables::Page::Goods, "art", kRows},
    {FileKind::Operators, tables::Page::Operators, "opr", kRows},
    {FileKind::PaymentTypes, tables::Page::PaymentTypes, "opl", kRows},
    {FileKind::Departments, tables::Page::Departments, "otd", kRows},
    {FileKind::HeaderText, tables::Page::HeaderTexts, "hft", kRows},
    {FileKind::RegisterParameters, tables::Page::RegisterParameters, "pak", kLine},
    {FileKind::ReceiptParameters, tables::Page::ReceiptParameters, "pac", kLine},
    {FileKind::ServiceInformation, tables::Page::Service, "slu", kLine},
    {FileKind::HeaderText, tables::Page::HeaderTextsMP5043, "hft", kRows},
}};

}  // namespace

std::optional<TableFileKind> TableFileKindOfPage(tables::Page page) {
    for (const auto& kind : kKinds) {
        if (kind.page == page) return kind;
    }
    return std::nullopt;
}

std::span<const TableFileKind> AllTableFileKinds() { return kKinds; }

GridFileShape GridShapeOf(const TableFileKind& kind, DeviceModel model) {
    using enum DeviceModel;
    switch (kind.kind) {
        case FileKind::Goods: return {tables::GoodsRecordCount(model), model == MP5043 ? 11 : 10};
        case FileKind::Operators: return {model == MP5043 || model == NeonW ? 30 : 20, model == MP5043 ? 2 : 3};
        case FileKind::PaymentTypes: return {5, 5};
        case FileKind::Departments: return {model == NeonW ? 99 : 20, 1};
        case FileKind::HeaderText:
            // Page 12 is the 14-line grid of Datecs MP-50.43. On page 4 Neon-W keeps a width flag and
            // a text in each of its 20 lines, as its register table does.
            if (kind.page == tables::Page::HeaderTextsMP5043) return {14, 1};
            return model == NeonW ? GridFileShape{20, 2} : GridFileShape{12, 1};
        case FileKind::RegisterParameters:
        case FileKind::ReceiptParameters:
        case FileKind::ServiceInformation: break;
    }
    return {};
}

EditLineLayout EditLayoutOf(const TableFileKind& kind, DeviceModel model) {
    // A one-line file holds the fields of its page's record, as the record's layout lists them.
    const tables::PageTable* table = tables::FindPageTable(kind.page, model);
    if (table == nullptr || table->kind != tables::PageKind::Parameters) return {};
    EditLineLayout layout;
    switch (kind.kind) {
        case FileKind::RegisterParameters:
        case FileKind::ReceiptParameters:
            // Datecs MP-50.43 has no register parameters page once connected; a save made with it
            // selected writes the fields its register table takes, which its record layout holds.
            layout.written.assign(table->writtenFields.begin(), table->writtenFields.end());
            layout.reading.assign(table->readFields.begin(), table->readFields.end());
            break;
        case FileKind::ServiceInformation: {
            // The file keeps eleven fields whatever the record holds. Only Datecs MP-550T and
            // MP-50 Junior keep the eleventh in it; the other models write it empty, to keep the
            // line's length, and read ten.
            const bool eleventh = model == DeviceModel::MP550T || model == DeviceModel::MP50Junior;
            const auto kept = table->readFields.first(eleventh ? 11 : 10);
            layout.written.assign(kept.begin(), kept.end());
            layout.reading.assign(kept.begin(), kept.end());
            if (!eleventh) layout.written.emplace_back();
            break;
        }
        default: break;
    }
    return layout;
}

}  // namespace orvanta::files
