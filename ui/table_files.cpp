#include "ui/table_files.h"

#include <array>

namespace orvanta::ui {

namespace {

using tables::Page;

constexpr std::string_view kHeaderFilter = "Файлы заголовков и рекл. текста(*.hft)|*.HFT|Все файлы (*.*)|*.*";
constexpr std::string_view kHeaderOpenTitle = "Открыть файл заголовка и рекламного текста";
constexpr std::string_view kHeaderSaveTitle = "Сохранить файл заголовка и рекламного текста";

constexpr std::string_view kGoodsFilter = "Файлы артикулов(*.art)|*.ART|Все файлы (*.*)|*.*";
constexpr std::string_view kGoodsSaveTitle = "Сохранить файл артикулов";

constexpr std::array<TableFileDialog, 9> kDialogs = {{
    {Page::Goods, "StringGrid1", kGoodsFilter, "Открыть файл артикулов", kGoodsSaveTitle},
    {Page::Operators, "StringGrid2", "Файлы кассиров(*.opr)|*.OPR|Все файлы (*.*)|*.*", "Открыть файл кассиров",
     "Сохранить файл кассиров"},
    {Page::PaymentTypes, "StringGrid3", "Файлы типов оплаты(*.opl)|*.OPL|Все файлы (*.*)|*.*",
     "Открыть файл типов оплаты", "Сохранить файл типов оплаты"},
    {Page::Departments, "StringGrid4", "Файлы отделов(*.otd)|*.OTD|Все файлы (*.*)|*.*", "Открыть файл отделов",
     "Сохранить файл отделов"},
    {Page::HeaderTexts, "StringGrid5", kHeaderFilter, kHeaderOpenTitle, kHeaderSaveTitle},
    {Page::RegisterParameters, "", "Файлы параметров кассы(*.pak)|*.PAK|Все файлы (*.*)|*.*",
     "Открыть файл параметров кассы", "Сохранить файл параметров кассы"},
    {Page::ReceiptParameters, "", "Файлы параметров чека(*.pac)|*.PAC|Все файлы (*.*)|*.*", "Открыть параметров чека",
     "Сохранить файл параметров чека"},
    // The service file shares the receipt file's save title; this is intended, not a slip.
    {Page::Service, "", "Файлы служебной информации(*.slu)|*.SLU|Все файлы (*.*)|*.*",
     "Открыть файл служебной информации", "Сохранить файл параметров чека"},
    {Page::HeaderTextsMP5043, "StringGrid6", kHeaderFilter, kHeaderOpenTitle, kHeaderSaveTitle},
}};

}  // namespace

const TableFileDialog* TableFileDialogOf(tables::Page page) {
    for (const TableFileDialog& dialog : kDialogs) {
        if (dialog.page == page) return &dialog;
    }
    return nullptr;
}

const CardFileDialog& GoodsBaseDialog() {
    static constexpr CardFileDialog kDialog{kGoodsFilter, "Сохранить файл артикулов на SD-диск"};
    return kDialog;
}

const CardFileDialog& SalesExportDialog() {
    static constexpr CardFileDialog kDialog{kGoodsFilter, kGoodsSaveTitle};
    return kDialog;
}

}  // namespace orvanta::ui
