/*
 * Holds one constant table of page properties and answers lookups from it. Row derives the flags
 * that follow from a page's identity, while each table row supplies the caption and the visibility
 * per model. PageAt turns a plain number into a page, and the other lookups go through InfoOf,
 * which relies on row position being equal to page index.
 */
#include "orvanta/tables.h"

#include "catalog/texts.h"

namespace orvanta::tables {

namespace {

constexpr PageState S = PageState::Shown;
constexpr PageState H = PageState::Hidden;
constexpr PageState K = PageState::Kept;

// One row a page, in index order. The visibility columns are the models 0 to 4, then the
// disconnection; the Datecs models 0 to 2 share the window's full page set.
constexpr PageInfo Row(Page page, const catalog::Text& caption, bool shownAtStart,
                       std::array<PageState, kModelCount> onConnect, PageState onDisconnect) {
    PageInfo info;
    info.page = page;
    info.caption = caption.source;
    // The address is kept, not a copy, so the caption must be an object that lives as long as the
    // program, as the catalog constants do.
    info.captionText = &caption;
    info.shownAtStart = shownAtStart;
    info.onConnect = onConnect;
    info.onDisconnect = onDisconnect;
    const int index = PageIndex(page);
    // The first five pages, 0 to 4, can be cleared, and so can page 12, which lies outside that
    // run and has to be named. This must agree with the pages that have a cleared range in the
    // page tables.
    info.clearable = index <= PageIndex(Page::HeaderTexts) || page == Page::HeaderTextsMP5043;
    info.clearKeptAfterRun = index <= PageIndex(Page::HeaderTexts);
    // Written as a list of exceptions, so a newly added page has files unless it is named here.
    info.hasFiles =
        page != Page::Logo && page != Page::ServiceTypes && page != Page::ReceiptKinds && page != Page::Barcodes;
    info.writable = page != Page::Logo && page != Page::Barcodes;
    info.stopLinkAfterSkip = page == Page::Service || page == Page::ServiceMP5043;
    return info;
}

// A row's place is its index: moving one would make InfoOf return another page's properties. For
// example, the WeightBarcodes row is hidden for models 0 to 3, shown for Neon-W and kept as it is
// on disconnection.
constexpr std::array<PageInfo, kPageCount> kPages = {{
    Row(Page::Goods, catalog::kPageGoods, true, {S, S, S, S, S}, S),
    Row(Page::Operators, catalog::kPageOperators, true, {S, S, S, S, S}, S),
    Row(Page::PaymentTypes, catalog::kPagePaymentTypes, true, {S, S, S, H, S}, S),
    Row(Page::Departments, catalog::kPageDepartments, true, {S, S, S, H, S}, S),
    Row(Page::HeaderTexts, catalog::kPageHeaderTexts, true, {S, S, S, H, K}, S),
    Row(Page::RegisterParameters, catalog::kPageRegisterParameters, true, {S, S, S, H, S}, S),
    Row(Page::ReceiptParameters, catalog::kPageReceiptParameters, true, {S, S, S, H, H}, S),
    Row(Page::Service, catalog::kPageService, true, {S, S, S, H, H}, S),
    Row(Page::Logo, catalog::kPageLogo, true, {S, S, S, H, S}, S),
    Row(Page::Spare, catalog::kPageServiceTypes, false, {H, H, H, H, H}, H),
    Row(Page::ServiceTypes, catalog::kPageServiceTypes, false, {H, H, H, S, H}, H),
    Row(Page::ReceiptKinds, catalog::kPageReceiptKinds, false, {H, H, H, S, H}, H),
    Row(Page::HeaderTextsMP5043, catalog::kPageHeaderTextsMP5043, false, {H, H, H, S, H}, H),
    Row(Page::ServiceMP5043, catalog::kPageService, false, {H, H, H, S, H}, H),
    Row(Page::ReceiptParametersNeonW, catalog::kPageReceiptParameters, true, {H, H, H, H, S}, K),
    Row(Page::WeightBarcodes, catalog::kPageWeightBarcodes, true, {H, H, H, H, S}, K),
    Row(Page::Ports, catalog::kPagePorts, true, {H, H, H, H, S}, K),
    Row(Page::Refunds, catalog::kPageRefunds, true, {H, H, H, H, S}, K),
    Row(Page::PcLink, catalog::kPagePcLink, true, {H, H, H, H, S}, K),
    Row(Page::Acquirer, catalog::kPageAcquirer, true, {H, H, H, H, S}, K),
    Row(Page::Gprs, catalog::kPageGprs, true, {H, H, H, H, S}, K),
    Row(Page::Ethernet, catalog::kPageEthernet, true, {H, H, H, H, S}, K),
    Row(Page::Reports, catalog::kPageReports, true, {S, S, S, H, S}, S),
    Row(Page::Barcodes, catalog::kPageBarcodes, true, {K, K, K, S, H}, K),
}};

}  // namespace

// The range check comes before the cast, so an index such as -1 or 24 gives nothing instead of a
// page that InfoOf could not look up.
std::optional<Page> PageAt(int index) {
    if (index < 0 || index >= kPageCount) return std::nullopt;
    return static_cast<Page>(index);
}

std::span<const PageInfo> Pages() { return kPages; }

// Indexes without a check, so the page must be one of the 24; a number from outside should pass
// through PageAt first.
const PageInfo& InfoOf(Page page) { return kPages[static_cast<std::size_t>(PageIndex(page))]; }

// Asks the catalog on each call instead of returning the stored caption, which holds the source
// text.
std::string_view ShownCaption(Page page) { return catalog::Words(*InfoOf(page).captionText); }

// Kept counts as shown, so HeaderTexts gives true for Neon-W although its state there is not
// Shown.
bool ShownForModel(Page page, DeviceModel model) {
    return InfoOf(page).onConnect[static_cast<std::size_t>(model)] != PageState::Hidden;
}

}  // namespace orvanta::tables
