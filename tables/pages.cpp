#include "orvanta/tables.h"

#include "catalog/texts.h"

namespace orvanta::tables {

namespace {

constexpr PageState S = PageState::Shown;
constexpr PageState H = PageState::Hidden;
constexpr PageState K = PageState::Kept;

// One row a page, in index order. The visibility columns are the models 0 to 4, then the
// disconnection; the Datecs models 0 to 2 share the window's full page set.
constexpr PageInfo Row(Page page, std::string_view sheet, const catalog::Text& caption, bool shownAtStart,
                       std::array<PageState, kModelCount> onConnect, PageState onDisconnect) {
    PageInfo info;
    info.page = page;
    info.sheet = sheet;
    info.caption = caption.source;
    info.shownAtStart = shownAtStart;
    info.onConnect = onConnect;
    info.onDisconnect = onDisconnect;
    const int index = PageIndex(page);
    info.clearable = index <= PageIndex(Page::HeaderTexts) || page == Page::HeaderTextsMP5043;
    info.clearKeptAfterRun = index <= PageIndex(Page::HeaderTexts);
    info.hasFiles =
        page != Page::Logo && page != Page::ServiceTypes && page != Page::ReceiptKinds && page != Page::Barcodes;
    info.writable = page != Page::Logo && page != Page::Barcodes;
    info.stopLinkAfterSkip = page == Page::Service || page == Page::ServiceMP5043;
    return info;
}

constexpr std::array<PageInfo, kPageCount> kPages = {{
    Row(Page::Goods, "TabSheet1", catalog::kPageGoods, true, {S, S, S, S, S}, S),
    Row(Page::Operators, "TabSheet2", catalog::kPageOperators, true, {S, S, S, S, S}, S),
    Row(Page::PaymentTypes, "TabSheet3", catalog::kPagePaymentTypes, true, {S, S, S, H, S}, S),
    Row(Page::Departments, "TabSheet4", catalog::kPageDepartments, true, {S, S, S, H, S}, S),
    Row(Page::HeaderTexts, "TabSheet5", catalog::kPageHeaderTexts, true, {S, S, S, H, K}, S),
    Row(Page::RegisterParameters, "TabSheet6", catalog::kPageRegisterParameters, true, {S, S, S, H, S}, S),
    Row(Page::ReceiptParameters, "TabSheet7", catalog::kPageReceiptParameters, true, {S, S, S, H, H}, S),
    Row(Page::Service, "TabSheet8", catalog::kPageService, true, {S, S, S, H, H}, S),
    Row(Page::Logo, "TabSheet9", catalog::kPageLogo, true, {S, S, S, H, S}, S),
    Row(Page::Spare, "TabSheet11", catalog::kPageServiceTypes, false, {H, H, H, H, H}, H),
    Row(Page::ServiceTypes, "TabSheet12", catalog::kPageServiceTypes, false, {H, H, H, S, H}, H),
    Row(Page::ReceiptKinds, "TabSheet13", catalog::kPageReceiptKinds, false, {H, H, H, S, H}, H),
    Row(Page::HeaderTextsMP5043, "TabSheet14", catalog::kPageHeaderTextsMP5043, false, {H, H, H, S, H}, H),
    Row(Page::ServiceMP5043, "TabSheet15", catalog::kPageService, false, {H, H, H, S, H}, H),
    Row(Page::ReceiptParametersNeonW, "TabSheet16", catalog::kPageReceiptParameters, true, {H, H, H, H, S}, K),
    Row(Page::WeightBarcodes, "TabSheet17", catalog::kPageWeightBarcodes, true, {H, H, H, H, S}, K),
    Row(Page::Ports, "TabSheet18", catalog::kPagePorts, true, {H, H, H, H, S}, K),
    Row(Page::Refunds, "TabSheet19", catalog::kPageRefunds, true, {H, H, H, H, S}, K),
    Row(Page::PcLink, "TabSheet20", catalog::kPagePcLink, true, {H, H, H, H, S}, K),
    Row(Page::Acquirer, "TabSheet21", catalog::kPageAcquirer, true, {H, H, H, H, S}, K),
    Row(Page::Gprs, "TabSheet22", catalog::kPageGprs, true, {H, H, H, H, S}, K),
    Row(Page::Ethernet, "TabSheet23", catalog::kPageEthernet, true, {H, H, H, H, S}, K),
    Row(Page::Reports, "TabSheet10", catalog::kPageReports, true, {S, S, S, H, S}, S),
    Row(Page::Barcodes, "TabSheet24", catalog::kPageBarcodes, true, {K, K, K, S, H}, K),
}};

}  // namespace

std::optional<Page> PageAt(int index) {
    if (index < 0 || index >= kPageCount) return std::nullopt;
    return static_cast<Page>(index);
}

std::span<const PageInfo> Pages() { return kPages; }

const PageInfo& InfoOf(Page page) { return kPages[static_cast<std::size_t>(PageIndex(page))]; }

std::optional<Page> PageOfSheet(std::string_view sheet) {
    for (const PageInfo& info : kPages) {
        if (info.sheet == sheet) return info.page;
    }
    return std::nullopt;
}

bool ShownForModel(Page page, DeviceModel model) {
    return InfoOf(page).onConnect[static_cast<std::size_t>(model)] != PageState::Hidden;
}

}  // namespace orvanta::tables
