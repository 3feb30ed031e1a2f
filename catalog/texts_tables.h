// Texts of the page list and the record layouts: the captions of the pages and the reasons a row
// cannot become a record.
#pragma once

#include <array>

#include "catalog/catalog.h"

namespace orvanta::catalog {

// The tab captions of the 24 pages, in page order. Two hidden pages share the service type
// caption, and two pages each share the service and receipt parameter captions.
inline constexpr Text kPageGoods{"tables.page.goods", "Товары"};
inline constexpr Text kPageOperators{"tables.page.operators", "Операторы"};
inline constexpr Text kPagePaymentTypes{"tables.page.payment-types", "Типы оплат"};
inline constexpr Text kPageDepartments{"tables.page.departments", "Отделы"};
inline constexpr Text kPageHeaderTexts{"tables.page.header-texts", "Загол. и рекл. текст"};
inline constexpr Text kPageRegisterParameters{"tables.page.register-parameters", "Параметры кассы"};
inline constexpr Text kPageReceiptParameters{"tables.page.receipt-parameters", "Параметры чека"};
inline constexpr Text kPageService{"tables.page.service", "Служебная"};
inline constexpr Text kPageLogo{"tables.page.logo", "Логотип"};
inline constexpr Text kPageServiceTypes{"tables.page.service-types", "Тип обслуживания"};
inline constexpr Text kPageReceiptKinds{"tables.page.receipt-kinds", "Вид чека"};
// The Datecs MP-50.43 header page's caption has no space after "рекл.", unlike page 4's.
inline constexpr Text kPageHeaderTextsMP5043{"tables.page.header-texts-mp5043", "Загол. и рекл.текст"};
inline constexpr Text kPageWeightBarcodes{"tables.page.weight-barcodes", "Формат весовых штрихкодов"};
inline constexpr Text kPagePorts{"tables.page.ports", "Параметры портов"};
inline constexpr Text kPageRefunds{"tables.page.refunds", "Операции возврата"};
inline constexpr Text kPagePcLink{"tables.page.pc-link", "Работа с ПК"};
inline constexpr Text kPageAcquirer{"tables.page.acquirer", "Параметры эквайера"};
inline constexpr Text kPageGprs{"tables.page.gprs", "Параметры GPRS"};
inline constexpr Text kPageEthernet{"tables.page.ethernet", "Параметры Ethernet"};
inline constexpr Text kPageReports{"tables.page.reports", "Отчеты"};
inline constexpr Text kPageBarcodes{"tables.page.barcodes", "Параметры штрих-кодов"};

// A price or quantity cell that holds no number: the row and column, the column's header when it
// has one, and the cell as the grid shows it. A parameter page's record has no row to name.
inline constexpr Text kCellNotANumber{"tables.cell-not-a-number", "Строка %1, столбец %2: \"%3\" не является числом"};
inline constexpr Text kNamedCellNotANumber{"tables.named-cell-not-a-number",
                                           "Строка %1, столбец %2 (%3): \"%4\" не является числом"};
inline constexpr Text kColumnNotANumber{"tables.column-not-a-number", "Столбец %1: \"%2\" не является числом"};
inline constexpr Text kNamedColumnNotANumber{"tables.named-column-not-a-number",
                                             "Столбец %1 (%2): \"%3\" не является числом"};
// A record longer than one request to the register can carry: the row, and the longest request.
inline constexpr Text kRowTooLong{"tables.row-too-long",
                                  "Строка %1: запись не помещается в запрос к ЭККА (длиннее %2 символов)"};
inline constexpr Text kRecordTooLong{"tables.record-too-long",
                                     "Запись не помещается в запрос к ЭККА (длиннее %1 символов)"};
// The headers of the goods columns that must hold numbers, as a record error names them.
inline constexpr Text kColumnPrice{"tables.column.price", "Цена"};
inline constexpr Text kColumnQuantity{"tables.column.quantity", "Количество"};
inline constexpr Text kNoSuchTable{"tables.no-such-table", "На этой странице нет такой таблицы ЭККА"};

inline constexpr std::array kTablesTexts{
    &kPageGoods,
    &kPageOperators,
    &kPagePaymentTypes,
    &kPageDepartments,
    &kPageHeaderTexts,
    &kPageRegisterParameters,
    &kPageReceiptParameters,
    &kPageService,
    &kPageLogo,
    &kPageServiceTypes,
    &kPageReceiptKinds,
    &kPageHeaderTextsMP5043,
    &kPageWeightBarcodes,
    &kPagePorts,
    &kPageRefunds,
    &kPagePcLink,
    &kPageAcquirer,
    &kPageGprs,
    &kPageEthernet,
    &kPageReports,
    &kPageBarcodes,
    &kCellNotANumber,
    &kNamedCellNotANumber,
    &kColumnNotANumber,
    &kNamedColumnNotANumber,
    &kRowTooLong,
    &kRecordTooLong,
    &kColumnPrice,
    &kColumnQuantity,
    &kNoSuchTable,
};
inline constexpr std::array<const PluralText*, 0> kTablesPluralTexts{};

}  // namespace orvanta::catalog
