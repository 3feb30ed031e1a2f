/*
 * Translates between pages and sheet names by a linear search of one constant table, so both
 * directions rest on the same rows. The table's length is tables::kPageCount: when that grows, a
 * row left out here becomes an entry with an empty sheet name.
 */
#include "ui/page_sheets.h"

#include <array>

namespace orvanta::ui {

namespace {

using tables::Page;

struct PageSheet {
    Page page;
    std::string_view sheet;
};

// One row a page, in page order.
constexpr std::array<PageSheet, tables::kPageCount> kSheets = {{
    {Page::Goods, "TabSheet1"},
    {Page::Operators, "TabSheet2"},
    {Page::PaymentTypes, "TabSheet3"},
    {Page::Departments, "TabSheet4"},
    {Page::HeaderTexts, "TabSheet5"},
    {Page::RegisterParameters, "TabSheet6"},
    {Page::ReceiptParameters, "TabSheet7"},
    {Page::Service, "TabSheet8"},
    {Page::Logo, "TabSheet9"},
    {Page::Spare, "TabSheet11"},
    {Page::ServiceTypes, "TabSheet12"},
    {Page::ReceiptKinds, "TabSheet13"},
    {Page::HeaderTextsMP5043, "TabSheet14"},
    {Page::ServiceMP5043, "TabSheet15"},
    {Page::ReceiptParametersNeonW, "TabSheet16"},
    {Page::WeightBarcodes, "TabSheet17"},
    {Page::Ports, "TabSheet18"},
    {Page::Refunds, "TabSheet19"},
    {Page::PcLink, "TabSheet20"},
    {Page::Acquirer, "TabSheet21"},
    {Page::Gprs, "TabSheet22"},
    {Page::Ethernet, "TabSheet23"},
    {Page::Reports, "TabSheet10"},
    {Page::Barcodes, "TabSheet24"},
}};

}  // namespace

// The view points at a string literal and stays valid for the whole run. It is empty when no row
// holds the page.
std::string_view SheetOfPage(Page page) {
    for (const PageSheet& entry : kSheets) {
        if (entry.page == page) return entry.sheet;
    }
    return {};
}

// Compares the whole name, case included: "TabSheet10" gives Page::Reports, "tabsheet10" gives
// nothing.
std::optional<Page> PageOfSheet(std::string_view sheet) {
    for (const PageSheet& entry : kSheets) {
        if (entry.sheet == sheet) return entry.page;
    }
    return std::nullopt;
}

}  // namespace orvanta::ui
