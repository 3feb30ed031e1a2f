#include "orvanta/files.h"

#include <array>

namespace orvanta::files {

namespace {

constexpr std::string_view kHeaderFilter = "Файлы заголовков и рекл. текста(*.hft)|*.HFT|Все файлы (*.*)|*.*";
constexpr std::string_view kHeaderOpenTitle = "Открыть файл заголовка и рекламного текста";
constexpr std::string_view kHeaderSaveTitle = "Сохранить файл заголовка и рекламного текста";

constexpr std::array<TableFileKind, 9> kKinds = {{
    {FileKind::Goods, 0, "art", "StringGrid1", "Файлы артикулов(*.art)|*.ART|Все файлы (*.*)|*.*",
     "Открыть файл артикулов", "Сохранить файл артикулов"},
    {FileKind::Operators, 1, "opr", "StringGrid2", "Файлы кассиров(*.opr)|*.OPR|Все файлы (*.*)|*.*",
     "Открыть файл кассиров", "Сохранить файл кассиров"},
    {FileKind::PaymentTypes, 2, "opl", "StringGrid3", "Файлы типов оплаты(*.opl)|*.OPL|Все файлы (*.*)|*.*",
     "Открыть файл типов оплаты", "Сохранить файл типов оплаты"},
    {FileKind::Departments, 3, "otd", "StringGrid4", "Файлы отделов(*.otd)|*.OTD|Все файлы (*.*)|*.*",
     "Открыть файл отделов", "Сохранить файл отделов"},
    {FileKind::HeaderText, 4, "hft", "StringGrid5", kHeaderFilter, kHeaderOpenTitle, kHeaderSaveTitle},
    {FileKind::RegisterParameters, 5, "pak", "", "Файлы параметров кассы(*.pak)|*.PAK|Все файлы (*.*)|*.*",
     "Открыть файл параметров кассы", "Сохранить файл параметров кассы"},
    {FileKind::ReceiptParameters, 6, "pac", "", "Файлы параметров чека(*.pac)|*.PAC|Все файлы (*.*)|*.*",
     "Открыть параметров чека", "Сохранить файл параметров чека"},
    // The service kind shares the receipt kind's save title; this is intended, not a slip.
    {FileKind::ServiceInformation, 7, "slu", "", "Файлы служебной информации(*.slu)|*.SLU|Все файлы (*.*)|*.*",
     "Открыть файл служебной информации", "Сохранить файл параметров чека"},
    {FileKind::HeaderText, 12, "hft", "StringGrid6", kHeaderFilter, kHeaderOpenTitle, kHeaderSaveTitle},
}};

// Register parameters. Datecs MP-50.43 has no page for them once connected; a save made with it
// selected writes the fields its register table takes, which are those of Datecs MP-50 Junior.
constexpr std::array<std::string_view, 13> kRegisterMP550T = {"Edit5",  "Edit6",  "Edit7",  "Edit8",  "Edit9",
                                                              "Edit10", "Edit11", "Edit12", "Edit13", "Edit14",
                                                              "Edit19", "Edit24", "Edit35"};
constexpr std::span<const std::string_view> kRegisterNeon{kRegisterMP550T.data(), 12};
constexpr std::span<const std::string_view> kRegisterJunior{kRegisterMP550T.data(), 11};
constexpr std::span<const std::string_view> kRegisterNeonW{kRegisterMP550T.data(), 8};

constexpr std::array<std::string_view, 8> kReceipt = {"Edit15", "Edit16", "Edit17", "Edit18",
                                                      "Edit20", "Edit21", "Edit22", "Edit23"};

constexpr std::array<std::string_view, 11> kServiceWithEdit36 = {
    "Edit25", "Edit26", "Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32", "Edit33", "Edit34", "Edit36"};
// The models whose register has no eleventh service field keep the line's length with an empty one.
constexpr std::array<std::string_view, 11> kServiceWithEmptyField = {
    "Edit25", "Edit26", "Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32", "Edit33", "Edit34", ""};
constexpr std::span<const std::string_view> kServiceTen{kServiceWithEdit36.data(), 10};

}  // namespace

std::optional<TableFileKind> TableFileKindOfPage(int page) {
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
            if (kind.page == tables::PageIndex(tables::Page::HeaderTextsMP5043)) return {14, 1};
            return model == NeonW ? GridFileShape{20, 2} : GridFileShape{12, 1};
        case FileKind::RegisterParameters:
        case FileKind::ReceiptParameters:
        case FileKind::ServiceInformation: break;
    }
    return {};
}

EditLineLayout EditLayoutOf(const TableFileKind& kind, DeviceModel model) {
    using enum DeviceModel;
    switch (kind.kind) {
        case FileKind::RegisterParameters: {
            // Every model reads the eleven fields its register has at least; the longer lines of
            // Datecs MP-550T and Neon fill their extra edits too.
            const auto reading = model == MP550T ? std::span<const std::string_view>(kRegisterMP550T)
                                 : model == Neon ? kRegisterNeon
                                                 : kRegisterJunior;
            const auto written = model == NeonW ? kRegisterNeonW : reading;
            return {written, reading};
        }
        case FileKind::ReceiptParameters: return {kReceipt, kReceipt};
        case FileKind::ServiceInformation:
            if (model == MP550T || model == MP50Junior) return {kServiceWithEdit36, kServiceWithEdit36};
            return {kServiceWithEmptyField, kServiceTen};
        default: return {};
    }
}

}  // namespace orvanta::files
