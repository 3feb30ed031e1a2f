#include "sim/catalog.h"

#include <algorithm>
#include <array>
#include <vector>

#include "orvanta/logo.h"
#include "orvanta/reports.h"
#include "reports/report_plan.h"

namespace orvanta::sim {

namespace {

using K = TableKind;
using tables::Page;

// What the register holds in a page's table, with a short description.
struct PageContent {
    Page page;
    TableKind kind;
    std::string_view what;
};

constexpr std::array<PageContent, 21> kPageContents = {{
    {Page::Goods, K::Goods, "goods"},
    {Page::Operators, K::Operators, "operators"},
    {Page::PaymentTypes, K::PaymentTypes, "payment types"},
    {Page::Departments, K::Departments, "departments"},
    {Page::HeaderTexts, K::HeaderText, "header and advertising text"},
    {Page::RegisterParameters, K::Parameters, "register parameters"},
    {Page::ReceiptParameters, K::Parameters, "receipt parameters"},
    {Page::Service, K::Parameters, "service parameters"},
    {Page::ServiceTypes, K::Parameters, "service type"},
    {Page::ReceiptKinds, K::Parameters, "receipt look"},
    {Page::HeaderTextsMP5043, K::HeaderText, "header and advertising text"},
    {Page::ServiceMP5043, K::Parameters, "service parameters"},
    {Page::ReceiptParametersNeonW, K::Parameters, "receipt parameters"},
    {Page::WeightBarcodes, K::WeightBarcodes, "weight barcode formats"},
    {Page::Ports, K::Parameters, "port parameters"},
    {Page::Refunds, K::RefundOperations, "refund operations"},
    {Page::PcLink, K::Parameters, "PC link parameters"},
    {Page::Acquirer, K::Parameters, "acquirer parameters"},
    {Page::Gprs, K::Parameters, "GPRS parameters"},
    {Page::Ethernet, K::Parameters, "Ethernet parameters"},
    {Page::Barcodes, K::BarcodeParameters, "barcode parameters"},
}};

constexpr std::array<std::string_view, reports::kReportCount> kReportWhat = {
    "turnover by articles", "turnover by departments",   "turnover by goods groups", "turnover by operators",
    "turnover by taxes",    "turnover by payment types", "operations of the shift",
};

// The largest logo a Neon-W takes is 192 by 999 dots, a byte stream of that many 24-byte records.
constexpr int kNeonWLogoRecords = 999;

int LastRecord(const tables::PageTable& table) {
    int last = std::max(table.written.last, table.read.last);
    if (table.cleared) last = std::max(last, table.cleared->last);
    return last;
}

// The tables of a model, built from the page tables: every page the model's window shows holds a
// table of the register, with as many records as a write, a read or a clear goes over. The turnover
// reports and the logo table follow.
std::vector<TableEntry> BuildModelTables(tables::DeviceModel model) {
    std::vector<TableEntry> entries;
    for (const PageContent& content : kPageContents) {
        const tables::PageTable* table = tables::FindPageTable(content.page, model);
        if (table == nullptr) continue;
        // The Datecs MP-50.43 hides the payment types page, but keeps the table: a clear writes
        // the default payment types into it.
        const bool kept = model == tables::DeviceModel::MP5043 && content.page == Page::PaymentTypes;
        if (!tables::ShownForModel(content.page, model) && !kept) continue;
        entries.push_back({table->table, LastRecord(*table), content.kind, content.what});
    }
    for (const reports::ReportInfo& report : reports::kReports) {
        entries.push_back({report.table, reports::ReportRecordCount(report.kind, model), K::Report,
                           kReportWhat[reports::IndexOf(report.kind)]});
    }
    if (model == tables::DeviceModel::NeonW) {
        entries.push_back({kLogoTable, kNeonWLogoRecords, K::Logo, "logo, a stream of 24-byte records"});
    } else {
        entries.push_back({kLogoTable, logo::kLogoReadRows, K::Logo, "logo, one dot row of 192 dots a record"});
    }
    std::sort(entries.begin(), entries.end(),
              [](const TableEntry& a, const TableEntry& b) { return a.table < b.table; });
    return entries;
}

}  // namespace

std::span<const TableEntry> ModelTables(int model) {
    static const auto all = [] {
        std::array<std::vector<TableEntry>, kModelCount> built;
        for (int m = 0; m < kModelCount; ++m) {
            built[static_cast<std::size_t>(m)] = BuildModelTables(static_cast<tables::DeviceModel>(m));
        }
        return built;
    }();
    if (model < 0 || model >= kModelCount) return {};
    return all[static_cast<std::size_t>(model)];
}

const TableEntry* FindTable(int model, int table) {
    const auto tables = ModelTables(model);
    const auto found = std::lower_bound(tables.begin(), tables.end(), table,
                                        [](const TableEntry& entry, int number) { return entry.table < number; });
    if (found == tables.end() || found->table != table) {
        return nullptr;
    }
    return &*found;
}

}  // namespace orvanta::sim
