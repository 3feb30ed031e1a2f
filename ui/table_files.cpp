/*
 * Holds the file dialog texts in constant tables and hands out references or pointers into them,
 * so callers never own or free anything. Table files are looked up by page in kDialogs, while the
 * two memory-card dialogs have a function each, since they belong to no page entry. Filters and
 * titles used by more than one dialog are named constants, so a change to one reaches each dialog
 * that uses it.
 */
#include "ui/table_files.h"

#include "ui/controls.h"

#include <array>

namespace orvanta::ui {

namespace {

using tables::Page;

// A filter alternates description and patterns, so this one offers two choices: the header files
// and all files. Leaving out one part would shift every pair after it.
constexpr std::string_view kHeaderFilter =
    ORVANTA_TR("Orvanta", "Файлы заголовков и рекл. текста(*.hft)|*.HFT|Все файлы (*.*)|*.*");
constexpr std::string_view kHeaderOpenTitle = ORVANTA_TR("Orvanta", "Открыть файл заголовка и рекламного текста");
constexpr std::string_view kHeaderSaveTitle = ORVANTA_TR("Orvanta", "Сохранить файл заголовка и рекламного текста");

constexpr std::string_view kGoodsFilter = ORVANTA_TR("Orvanta", "Файлы артикулов(*.art)|*.ART|Все файлы (*.*)|*.*");
constexpr std::string_view kGoodsSaveTitle = ORVANTA_TR("Orvanta", "Сохранить файл артикулов");

// The grid is empty for the three parameter pages, which fill no grid. The two header text pages
// share their filter and titles and differ only in page and grid, so neither text identifies the
// page.
constexpr std::array<TableFileDialog, 9> kDialogs = {{
    {Page::Goods, "StringGrid1", kGoodsFilter, ORVANTA_TR("Orvanta", "Открыть файл артикулов"), kGoodsSaveTitle},
    {Page::Operators, "StringGrid2", ORVANTA_TR("Orvanta", "Файлы кассиров(*.opr)|*.OPR|Все файлы (*.*)|*.*"),
     ORVANTA_TR("Orvanta", "Открыть файл кассиров"), ORVANTA_TR("Orvanta", "Сохранить файл кассиров")},
    {Page::PaymentTypes, "StringGrid3", ORVANTA_TR("Orvanta", "Файлы типов оплаты(*.opl)|*.OPL|Все файлы (*.*)|*.*"),
     ORVANTA_TR("Orvanta", "Открыть файл типов оплаты"), ORVANTA_TR("Orvanta", "Сохранить файл типов оплаты")},
    {Page::Departments, "StringGrid4", ORVANTA_TR("Orvanta", "Файлы отделов(*.otd)|*.OTD|Все файлы (*.*)|*.*"),
     ORVANTA_TR("Orvanta", "Открыть файл отделов"), ORVANTA_TR("Orvanta", "Сохранить файл отделов")},
    {Page::HeaderTexts, "StringGrid5", kHeaderFilter, kHeaderOpenTitle, kHeaderSaveTitle},
    {Page::RegisterParameters, "", ORVANTA_TR("Orvanta", "Файлы параметров кассы(*.pak)|*.PAK|Все файлы (*.*)|*.*"),
     ORVANTA_TR("Orvanta", "Открыть файл параметров кассы"), ORVANTA_TR("Orvanta", "Сохранить файл параметров кассы")},
    {Page::ReceiptParameters, "", ORVANTA_TR("Orvanta", "Файлы параметров чека(*.pac)|*.PAC|Все файлы (*.*)|*.*"),
     ORVANTA_TR("Orvanta", "Открыть параметров чека"), ORVANTA_TR("Orvanta", "Сохранить файл параметров чека")},
    // The service file shares the receipt file's save title; this is intended, not a slip.
    {Page::Service, "", ORVANTA_TR("Orvanta", "Файлы служебной информации(*.slu)|*.SLU|Все файлы (*.*)|*.*"),
     ORVANTA_TR("Orvanta", "Открыть файл служебной информации"),
     ORVANTA_TR("Orvanta", "Сохранить файл параметров чека")},
    {Page::HeaderTextsMP5043, "StringGrid6", kHeaderFilter, kHeaderOpenTitle, kHeaderSaveTitle},
}};

}  // namespace

// Searches by page rather than by index, so the order of the entries does not matter; if a page
// stood twice, the first entry would win.
const TableFileDialog* TableFileDialogOf(tables::Page page) {
    for (const TableFileDialog& dialog : kDialogs) {
        if (dialog.page == page) return &dialog;
    }
    // Callers must check for this before reading a grid or title.
    return nullptr;
}

// The static object outlives the call, which makes returning a reference to it valid.
const CardFileDialog& GoodsBaseDialog() {
    static constexpr CardFileDialog kDialog{kGoodsFilter, ORVANTA_TR("Orvanta", "Сохранить файл артикулов на SD-диск")};
    return kDialog;
}

// Differs from the goods base only in its title, which is the one the goods page uses for saving
// its table.
const CardFileDialog& SalesExportDialog() {
    static constexpr CardFileDialog kDialog{kGoodsFilter, kGoodsSaveTitle};
    return kDialog;
}

}  // namespace orvanta::ui
