#include "orvanta/tables.h"

namespace orvanta::tables {

namespace {

constexpr PageState S = PageState::Shown;
constexpr PageState H = PageState::Hidden;
constexpr PageState K = PageState::Kept;

// One row a page, in index order. The visibility columns are the models 0 to 4, then the
// disconnection; the Datecs models 0 to 2 share the window's full page set.
constexpr PageInfo Row(Page page, std::string_view sheet, std::string_view caption, bool shownAtStart,
                       std::array<PageState, kModelCount> onConnect, PageState onDisconnect) {
    PageInfo info;
    info.page = page;
    info.sheet = sheet;
    info.caption = caption;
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
    Row(Page::Goods, "TabSheet1", "Товары", true, {S, S, S, S, S}, S),
    Row(Page::Operators, "TabSheet2", "Операторы", true, {S, S, S, S, S}, S),
    Row(Page::PaymentTypes, "TabSheet3", "Типы оплат", true, {S, S, S, H, S}, S),
    Row(Page::Departments, "TabSheet4", "Отделы", true, {S, S, S, H, S}, S),
    Row(Page::HeaderTexts, "TabSheet5", "Загол. и рекл. текст", true, {S, S, S, H, K}, S),
    Row(Page::RegisterParameters, "TabSheet6", "Параметры кассы", true, {S, S, S, H, S}, S),
    Row(Page::ReceiptParameters, "TabSheet7", "Параметры чека", true, {S, S, S, H, H}, S),
    Row(Page::Service, "TabSheet8", "Служебная", true, {S, S, S, H, H}, S),
    Row(Page::Logo, "TabSheet9", "Логотип", true, {S, S, S, H, S}, S),
    Row(Page::Spare, "TabSheet11", "Тип обслуживания", false, {H, H, H, H, H}, H),
    Row(Page::ServiceTypes, "TabSheet12", "Тип обслуживания", false, {H, H, H, S, H}, H),
    Row(Page::ReceiptKinds, "TabSheet13", "Вид чека", false, {H, H, H, S, H}, H),
    Row(Page::HeaderTextsMP5043, "TabSheet14", "Загол. и рекл.текст", false, {H, H, H, S, H}, H),
    Row(Page::ServiceMP5043, "TabSheet15", "Служебная", false, {H, H, H, S, H}, H),
    Row(Page::ReceiptParametersNeonW, "TabSheet16", "Параметры чека", true, {H, H, H, H, S}, K),
    Row(Page::WeightBarcodes, "TabSheet17", "Формат весовых штрихкодов", true, {H, H, H, H, S}, K),
    Row(Page::Ports, "TabSheet18", "Параметры портов", true, {H, H, H, H, S}, K),
    Row(Page::Refunds, "TabSheet19", "Операции возврата", true, {H, H, H, H, S}, K),
    Row(Page::PcLink, "TabSheet20", "Работа с ПК", true, {H, H, H, H, S}, K),
    Row(Page::Acquirer, "TabSheet21", "Параметры эквайера", true, {H, H, H, H, S}, K),
    Row(Page::Gprs, "TabSheet22", "Параметры GPRS", true, {H, H, H, H, S}, K),
    Row(Page::Ethernet, "TabSheet23", "Параметры Ethernet", true, {H, H, H, H, S}, K),
    Row(Page::Reports, "TabSheet10", "Отчеты", true, {S, S, S, H, S}, S),
    Row(Page::Barcodes, "TabSheet24", "Параметры штрих-кодов", true, {K, K, K, S, H}, K),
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
