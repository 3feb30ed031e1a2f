/*
 * Describes the edit fields of twelve pages as rows of names, captions and hints, and turns them
 * into placed controls. Pages holds the rows. ParameterPageControls runs each page through
 * AddPage, which works out column, row and pixel position from a field's place in its page and
 * appends a label and an edit. EditOfField and FieldOfEdit search the same rows to translate
 * between record field ids and edit names, so a change in Pages reaches both the layout and the
 * lookups.
 */
#include "ui/parameter_pages.h"

#include <string>
#include <vector>

namespace orvanta::ui {

namespace {

// One row of a page: a label and an edit bound to a record field. The pointers own nothing and
// refer to string literals, which last as long as the program; the views the lookups return rely
// on that. The edit and field names must not be null, because the lookups compare them as strings.
// Text that is absent is written as "", as in the hint of receipt-neon-w.7.
struct Field {
    const char* label;    // the label's name
    const char* edit;     // the name of the edit it names
    const char* field;    // the id of the record field the edit shows ("register.1")
    const char* caption;  // the label's text
    const char* hint;     // the edit's hint
    // Rows normally stop after the hint and take this default; service.12 is the one row that
    // passes false. AddPage hands the value to the edit and not to the label.
    bool visible = true;  // whether the edit shows at start
};

// The order of the fields is the order on screen: AddPage derives column and row from the index,
// so moving a row moves its two controls while its record id stays the same. This is not the
// tables::Page by which page_sheets.cpp identifies a page.
struct Page {
    const char* sheet;
    std::vector<Field> fields;
};

// Hints of the register parameters page. The pages of Datecs MP-50.43 repeat them field for field,
// and the PC link page takes the one of the speed field.
constexpr const char* kHintNumber = "1 - 99";
// The \r\n pairs give each code its own line in the hint. ORVANTA_TR has to yield a constant here,
// since the pointer is constexpr. The rows receipt-look.2 and service-mp5043.2 take this text as
// well, so an edit to it shows on three pages.
constexpr const char* kHintMode =
    ORVANTA_TR("Orvanta", "0 - обычный режим:\r\n1 - режим работы с многими отделами\r\n2 - ресторанный режим");
// The ports page describes codes 0 and 1 for the drawer in its own words, in kHintPortDrawer, so a
// change to the codes has to be made in both texts.
constexpr const char* kHintDrawer = ORVANTA_TR(
    "Orvanta", "0 - ящик открывается только для служебных чеков\r\n1 - ящик открывается для всех типов чеков");
// No ORVANTA_TR, as there are no words to translate. The hint of ports.4 repeats this range inside
// a longer text of its own, so a new range has to be entered there too.
constexpr const char* kHintDrawerTime = "0 - 250";
constexpr const char* kHintCash = ORVANTA_TR("Orvanta", "1 - перед оплатой всегда вводить сумму наличными");
// Used by register.6 alone, as kHintTurnover is by register.7, so these two can be reworded
// without touching another page.
constexpr const char* kHintStock = ORVANTA_TR(
    "Orvanta",
    "0 - наличное количество уменьшается при продаже;\r\n1 - наличное количество увеличивается при продаже;");
constexpr const char* kHintTurnover = ORVANTA_TR("Orvanta", "0 - обнуляется при Z- отчете;\r\n1 - не обнуляется;");
// The row pc-link.1 lists the same codes 0, 1, 4 and 5 in a text of its own, so a change made here
// does not reach the PC link page.
constexpr const char* kHintPcMode = ORVANTA_TR(
    "Orvanta",
    "0 - offline;\r\n1 - offline ;\r\n4 - режим подкачки;\r\n5 - inline с подкачкой и offline в регистрации");
// A code is the line's position counted from 0: 3 stands for 19200 and 8 for 115200. Inserting a
// speed in the middle would shift the codes after it. The two-speed scanner hints of service.4 and
// ports.5 are separate texts that agree with the first two lines.
constexpr const char* kHintPcSpeed =
    "0 - 4800\r\n1 - 9600\r\n2 - 14400\r\n3 - 19200\r\n4 - 28800\r\n5 - 38400\r\n6 - 56000\r\n7 - 57600\r\n8 - 115200";
// The "field 8" in the text is the PC work mode, register.8 on the register page and
// service-type.8 on TabSheet12. If the fields of those pages are renumbered, this wording has to
// follow.
constexpr const char* kHintInternalGoods =
    ORVANTA_TR("Orvanta", "от 0 до 10000 (используется только если в поле 8 таблицы стоит 1)");

// Hints of the port parameters page; the Ethernet page repeats the first three.
constexpr const char* kHintPort = ORVANTA_TR("Orvanta", "0 - ПК, 1 - сканер, 2 - весы, 3 - терминал.");
constexpr const char* kHintPortDrawer = ORVANTA_TR(
    "Orvanta", "0 - ящик открывается при закрытии служебных чеков,\r\n1 - ящик открывается при закрытии любого чека");

// These ranges are display text only. AddPage copies them to the edit's hint, which does not by
// itself limit what is typed, so changing a range here changes only what the user reads.
constexpr const char* kHintZeroToSeven = "0 - 7";
constexpr const char* kHintZeroToThree = "0 - 3";
constexpr const char* kHintZeroOne = "0-1";

// Labels of pages 6 and 7 take the numbers that the other labels of the window leave free; the
// labels of the pages that came later are numbered after their edits (Label47 names Edit47).
std::vector<Page> Pages() {
    // Each call builds the whole nested vector again. On each page the number ending the id runs
    // from 1 in row order, so register.8 is the row at index 7. Label and edit numbers need not
    // agree: Label28 names Edit19 and Label29 names Edit25. The pairing therefore has to be
    // written out in the row and cannot be worked out from the digits. Edit names and field ids
    // must stay unique over all pages, because the lookups stop at the first match.
    return {
        {"TabSheet6",
         {
             {"Label9", "Edit5", "register.1", ORVANTA_TR("Orvanta", "Номер аппарата:"), kHintNumber},
             {"Label10", "Edit6", "register.2", ORVANTA_TR("Orvanta", "Тип:"), kHintMode},
             {"Label11", "Edit7", "register.3", ORVANTA_TR("Orvanta", "Открытие денежного ящика:"), kHintDrawer},
             {"Label12", "Edit8", "register.4", ORVANTA_TR("Orvanta", "Время открытия денежного ящика:"),
              kHintDrawerTime},
             {"Label13", "Edit9", "register.5", ORVANTA_TR("Orvanta", "Оплата наличными:"), kHintCash},
             {"Label14", "Edit10", "register.6", ORVANTA_TR("Orvanta", "Регистрация наличного количества:"),
              kHintStock},
             {"Label15", "Edit11", "register.7", ORVANTA_TR("Orvanta", "Не обнулять обороты товаров:"), kHintTurnover},
             {"Label16", "Edit12", "register.8", ORVANTA_TR("Orvanta", "Режим работы ПК:"), kHintPcMode},
             {"Label17", "Edit13", "register.9", ORVANTA_TR("Orvanta", "Скорость работы с ПК:"), kHintPcSpeed},
             {"Label18", "Edit14", "register.10", ORVANTA_TR("Orvanta", "Количество внутренних товаров:"),
              kHintInternalGoods},
             {"Label28", "Edit19", "register.11", ORVANTA_TR("Orvanta", "Тип протокола:"), kHintPcMode},
             {"Label39", "Edit24", "register.12", ORVANTA_TR("Orvanta", "Адаптер:"), kHintPcSpeed},
             {"Label40", "Edit35", "register.13", ORVANTA_TR("Orvanta", "Интерфейс:"), kHintInternalGoods},
         }},
        {"TabSheet7",
         {
             {"Label19", "Edit15", "receipt.1", ORVANTA_TR("Orvanta", "Печать логотипа пользователя:"),
              ORVANTA_TR(
                  "Orvanta",
                  "0 - не печатать;\r\n1 - печатать между чеками;\r\n2 - печатать после клише;\r\n3 - печатать после "
                  "рекламного текста.")},
             {"Label20", "Edit16", "receipt.2", ORVANTA_TR("Orvanta", "Количество строк в логотипе:"),
              ORVANTA_TR("Orvanta", "0 - логотип печататься не будет\r\n1 - 200 - количество строк в логотипе")},
             {"Label21", "Edit17", "receipt.3", ORVANTA_TR("Orvanta", "Количество строк рекламного текста:"),
              ORVANTA_TR("Orvanta", "0 - 4 (строки печатаются если они не пустые)")},
             {"Label22", "Edit18", "receipt.4", ORVANTA_TR("Orvanta", "Печать в чеке количества покупок:"),
              ORVANTA_TR("Orvanta", "1 - печатать в чеке общее количество покупок")},
             {"Label24", "Edit20", "receipt.5", ORVANTA_TR("Orvanta", "Печать штрих-кода:"),
              ORVANTA_TR("Orvanta", "0 - не печатать\r\n1-99 - высота штрихкода.")},
             {"Label25", "Edit21", "receipt.6", ORVANTA_TR("Orvanta", "Выделять чек пустыми строчками:"),
              ORVANTA_TR("Orvanta", "1 - отделять в чеке продажи товаров пустой строкой от другой информации")},
             {"Label26", "Edit22", "receipt.7", ORVANTA_TR("Orvanta", "Количество копий:"), kHintZeroToThree},
             {"Label27", "Edit23", "receipt.8", ORVANTA_TR("Orvanta", "Служебные чеки:"), kHintZeroToThree},
         }},
        {"TabSheet8",
         {
             {"Label29", "Edit25", "service.1", ORVANTA_TR("Orvanta", "Высота символов в контрольной ленте:"),
              ORVANTA_TR("Orvanta", "0 - стандартная высота;\r\n1 - уменьшенная вісота")},
             {"Label30", "Edit26", "service.2", ORVANTA_TR("Orvanta", "Служебное:"), "0 - 1"},
             {"Label31", "Edit27", "service.3", ORVANTA_TR("Orvanta", "Контрасность печати:"), kHintZeroToThree},
             {"Label32", "Edit28", "service.4", ORVANTA_TR("Orvanta", "Скорость работы со сканером:"),
              "0 - 4800\r\n1 - 9600"},
             {"Label33", "Edit29", "service.5", ORVANTA_TR("Orvanta", "Дополнение:"),
              ORVANTA_TR("Orvanta",
                         "(для режима подкачки)\r\n1 - в каждом сообщении добавляется номер чекаи общая сумма по "
                         "чеку;\r\n0 - не "
                         "добавляется")},
             {"Label34", "Edit30", "service.6", ORVANTA_TR("Orvanta", "Показ. свобод. место при подкачке:"),
              ORVANTA_TR("Orvanta",
                         "(при запросе внешнего товара указывается)\r\n0 - номер товара в наборе;\r\n1 - свободная "
                         "ячейка куда "
                         "будет подкачан товар")},
             {"Label35", "Edit31", "service.7", ORVANTA_TR("Orvanta", "Запрос разреш. аннул. всего чека:"),
              ORVANTA_TR("Orvanta",
                         "(для режима подкачки)\r\n0 - запрет аннулирования\r\n1 - разрешение аннулирования")},
             {"Label36", "Edit32", "service.8", ORVANTA_TR("Orvanta", "Контроль дубл. кодов и штрихкодов:"),
              ORVANTA_TR("Orvanta", "0 - контроль не выполняется\r\n1 - контроль выполняется")},
             {"Label37", "Edit33", "service.9", ORVANTA_TR("Orvanta", "Весы:"),
              ORVANTA_TR("Orvanta", "0 - весы не подключены\r\n1 - DIGI\r\n2 - CAS")},
             {"Label38", "Edit34", "service.10", ORVANTA_TR("Orvanta", "Яркость матричного индикатора:"),
              kHintZeroToSeven},
             {"Label41", "Edit36", "service.11", ORVANTA_TR("Orvanta", "Режим работы  с весами Digi:"),
              kHintZeroToSeven},
             {"Label42", "Edit37", "service.12", "", kHintZeroToSeven, false},
         }},
        {"TabSheet12",
         {
             {"Label47", "Edit47", "service-type.1", ORVANTA_TR("Orvanta", "Номер аппарата:"), kHintNumber},
             {"Label48", "Edit48", "service-type.2", ORVANTA_TR("Orvanta", "Тип:"), "0-4"},
             {"Label49", "Edit49", "service-type.3", ORVANTA_TR("Orvanta", "Обяз. введение суммы перед \"Оплата\":"),
              kHintZeroOne},
             {"Label50", "Edit50", "service-type.4", ORVANTA_TR("Orvanta", "Оплата без сдачи чеком:"), kHintZeroOne},
             {"Label51", "Edit51", "service-type.5", ORVANTA_TR("Orvanta", "Разреш. откл. ЭККА в реж. регистр.:"),
              kHintZeroOne},
             {"Label52", "Edit52", "service-type.6", ORVANTA_TR("Orvanta", "Режим работы модема:"), kHintZeroOne},
             {"Label53", "Edit53", "service-type.7", ORVANTA_TR("Orvanta", "Сброс оборот. тов. после Z-отчета:"),
              kHintZeroOne},
             {"Label54", "Edit54", "service-type.8", ORVANTA_TR("Orvanta", "Режим работы с ПК:"), kHintZeroOne},
             {"Label55", "Edit55", "service-type.9", ORVANTA_TR("Orvanta", "Скорость работы с ПК::"), "0-6"},
             {"Label56", "Edit56", "service-type.10", ORVANTA_TR("Orvanta", "Разрешить откр. денежный ящик:"),
              kHintZeroOne},
             {"Label57", "Edit57", "service-type.11", ORVANTA_TR("Orvanta", "Разрешение возврата товара:"),
              kHintZeroOne},
             {"Label58", "Edit58", "service-type.12", ORVANTA_TR("Orvanta", "Количество внутренних товаров:"),
              kHintInternalGoods},
         }},
        {"TabSheet13",
         {
             {"Label59", "Edit59", "receipt-look.1", ORVANTA_TR("Orvanta", "Резерв:"), kHintNumber},
             {"Label60", "Edit60", "receipt-look.2", ORVANTA_TR("Orvanta", "Количество строк в конце чека:"),
              kHintMode},
             {"Label61", "Edit61", "receipt-look.3", ORVANTA_TR("Orvanta", "Количество покупок в чеке:"), kHintDrawer},
             {"Label62", "Edit62", "receipt-look.4", ORVANTA_TR("Orvanta", "Налог в чеке:"), kHintDrawerTime},
             {"Label65", "Edit65", "receipt-look.5", ORVANTA_TR("Orvanta", "Код товара в чеке:"), kHintPcMode},
             {"Label66", "Edit66", "receipt-look.6", ORVANTA_TR("Orvanta", "Выделение суммы свободными рядами:"),
              kHintPcSpeed},
             {"Label67", "Edit67", "receipt-look.7", ORVANTA_TR("Orvanta", "Количество копий::"), kHintInternalGoods},
             {"Label68", "Edit68", "receipt-look.8", ORVANTA_TR("Orvanta", "Количество служебных чеков:"), kHintPcMode},
         }},
        {"TabSheet15",
         {
             {"Label71", "Edit71", "service-mp5043.1", ORVANTA_TR("Orvanta", "Мелкий шрифт на контр. ленте:"),
              kHintNumber},
             {"Label72", "Edit72", "service-mp5043.2", ORVANTA_TR("Orvanta", "Контроль технического обслуживания:"),
              kHintMode},
             {"Label73", "Edit73", "service-mp5043.3", ORVANTA_TR("Orvanta", "Подтверждение аннулирования чека:"),
              kHintDrawer},
             {"Label74", "Edit74", "service-mp5043.4", ORVANTA_TR("Orvanta", "Работа с в Windows кодировке:"),
              kHintDrawerTime},
             {"Label75", "Edit75", "service-mp5043.5", ORVANTA_TR("Orvanta", "Использование клавиши ЧЕК:"), kHintCash},
             {"Label77", "Edit77", "service-mp5043.6", ORVANTA_TR("Orvanta", "Резерв::"), kHintPcMode},
             {"Label78", "Edit78", "service-mp5043.7", ORVANTA_TR("Orvanta", "Резерв::"), kHintPcSpeed},
             {"Label79", "Edit79", "service-mp5043.8",
              ORVANTA_TR("Orvanta", "Передача в ПК первого свободногоь номера:"), kHintInternalGoods},
             {"Label80", "Edit80", "service-mp5043.9", ORVANTA_TR("Orvanta", "Количество копий:"), kHintPcMode},
             {"Label81", "Edit81", "service-mp5043.10", ORVANTA_TR("Orvanta", "Работа с карточкой:"), kHintPcSpeed},
         }},
        {"TabSheet16",
         {
             {"Label63", "Edit63", "receipt-neon-w.1", ORVANTA_TR("Orvanta", "Печать логотипа пользователя:"),
              ORVANTA_TR("Orvanta", "0 - не печатать, 1 - печатать")},
             {"Label64", "Edit64", "receipt-neon-w.2", ORVANTA_TR("Orvanta", "Количество точек в логотипе по X:"),
              ORVANTA_TR("Orvanta", "0-192 (0 - логотип не печатается)")},
             {"Label69", "Edit69", "receipt-neon-w.3", ORVANTA_TR("Orvanta", "Количество точек в логотипе по Y:"),
              ORVANTA_TR("Orvanta", "0-999 (0 - логотип не печатается)")},
             {"Label70", "Edit70", "receipt-neon-w.4", ORVANTA_TR("Orvanta", "Рекламный текст:"),
              ORVANTA_TR("Orvanta", "1- печатается")},
             {"Label76", "Edit76", "receipt-neon-w.5", ORVANTA_TR("Orvanta", "Печать в чеке количество покупок:"),
              ORVANTA_TR("Orvanta", "1 - печатается")},
             {"Label82", "Edit82", "receipt-neon-w.6", ORVANTA_TR("Orvanta", "Код товара:"),
              ORVANTA_TR("Orvanta", "1 - печать при каждой продаже")},
             {"Label83", "Edit83", "receipt-neon-w.7", ORVANTA_TR("Orvanta", "Количество-цена вместе:"), ""},
             {"Label84", "Edit84", "receipt-neon-w.8", ORVANTA_TR("Orvanta", "Количество всегда:"),
              ORVANTA_TR("Orvanta", "1- печатать всегда количество при продаже")},
             {"Label85", "Edit85", "receipt-neon-w.9", ORVANTA_TR("Orvanta", "Копия:"),
              ORVANTA_TR("Orvanta", "0 - 3 (разрешение печати последнего чека до трех копий)")},
             {"Label86", "Edit86", "receipt-neon-w.10", ORVANTA_TR("Orvanta", "Штрих-код тип:"),
              ORVANTA_TR("Orvanta", "0 - непечатать;\r\n1 - EAN13;\r\n2 - CODE128C")},
             {"Label87", "Edit87", "receipt-neon-w.11", ORVANTA_TR("Orvanta", "Штрих-код высота:"), "0 - 99"},
             {"Label88", "Edit88", "receipt-neon-w.12", ORVANTA_TR("Orvanta", "Штрих-код ширина:"), "0 - 99"},
         }},
        {"TabSheet18",
         {
             {"Label89", "Edit89", "ports.1", ORVANTA_TR("Orvanta", "Порт1:"), kHintPort},
             {"Label90", "Edit90", "ports.2", ORVANTA_TR("Orvanta", "Порт2:"), kHintPort},
             {"Label91", "Edit91", "ports.3", ORVANTA_TR("Orvanta", "Открытие денежного ящика:"), kHintPortDrawer},
             {"Label92", "Edit92", "ports.4", ORVANTA_TR("Orvanta", "Время открытия денежного ящика:"),
              ORVANTA_TR("Orvanta", "0 - 250 (УСТАНОВКУ ДЕЛАТЬ ТОЛЬКО СЕРВИСНОМУ ИНЖЕНЕРУ)")},
             {"Label93", "Edit93", "ports.5", ORVANTA_TR("Orvanta", "Скорость работы со сканером:"),
              "0 - 4800, 1 - 9600"},
             {"Label94", "Edit94", "ports.6", ORVANTA_TR("Orvanta", "Весы:"),
              ORVANTA_TR("Orvanta", "0 - весы не подключены,\r\n1 - Digi,\r\n2 - CAS")},
             {"Label95", "Edit95", "ports.7", ORVANTA_TR("Orvanta", "Режим работы с весами Digi:"),
              ORVANTA_TR("Orvanta", "1- работа с выводом цены товара на весы")},
             {"Label96", "Edit96", "ports.8", ORVANTA_TR("Orvanta", "Карточка:"),
              ORVANTA_TR("Orvanta", "0 - карточка не используется\r\n1 - 4 один из безналичных видов оплат")},
             {"Label97", "Edit97", "ports.9", ORVANTA_TR("Orvanta", "Скорость ридера:"), "0 - 9"},
         }},
        {"TabSheet20",
         {
             {"Label98", "Edit98", "pc-link.1", ORVANTA_TR("Orvanta", "Режим работы с ПК:"),
              ORVANTA_TR("Orvanta",
                         "0 - inline в режиме OffLine\r\n1 - inline в режиме Регистрация\r\n4 - online с "
                         "подкачкой\r\n5 - online "
                         "с подкачкой + inline в режиме Регистрация")},
             {"Label99", "Edit99", "pc-link.2", ORVANTA_TR("Orvanta", "Скорость работы с ПК:"), kHintPcSpeed},
             {"Label100", "Edit100", "pc-link.3", ORVANTA_TR("Orvanta", "Кол-во внутренних товаров:"),
              ORVANTA_TR("Orvanta", "0 - 5000\r\nИспользуется только в режиме 1 работы с ПК ")},
             {"Label103", "Edit103", "pc-link.4", ORVANTA_TR("Orvanta", "Дополнение:"),
              ORVANTA_TR("Orvanta",
                         "1 - при работе с ПК в режиме online-регистрации\r\n в каждом сообщении добавляется номерчека "
                         "и\r\nсумма "
                         "по чеку")},
             {"Label104", "Edit104", "pc-link.5", ORVANTA_TR("Orvanta", "Показывать свободное место при подкачки::"),
              ORVANTA_TR("Orvanta", "1 - в запросе подкачки указывается место, кудабудет подкачен товар")},
             {"Label105", "Edit105", "pc-link.6", ORVANTA_TR("Orvanta", "Запрос разрешения аннулирования всего чека:"),
              ORVANTA_TR("Orvanta", "1 - работает только в режиме подкачки")},
         }},
        {"TabSheet21",
         {
             {"Label107", "Edit107", "acquirer.1", "DHCP:", ORVANTA_TR("Orvanta", "1 - использовать DHCP")},
             {"Label108", "Edit108", "acquirer.2", ORVANTA_TR("Orvanta", "Адрес:"),
              ORVANTA_TR("Orvanta", "TCP/IP адрес эквайера")},
             {"Label109", "Edit109", "acquirer.3", ORVANTA_TR("Orvanta", "Порт:"),
              ORVANTA_TR("Orvanta", "Номер порта TCP/IP")},
             {"Label112", "Edit112", "acquirer.4", ORVANTA_TR("Orvanta", "Период запросов (мин):"),
              ORVANTA_TR("Orvanta", "Период запросов на передачу данных к эквайеру в минутах")},
             {"Label113", "Edit113", "acquirer.5", ORVANTA_TR("Orvanta", "Период повторений (сек)::"),
              ORVANTA_TR("Orvanta", "Период повторений при ошибке")},
             {"Label114", "Edit114", "acquirer.6", ORVANTA_TR("Orvanta", "Предупреждение:"),
              ORVANTA_TR("Orvanta", "0 - карточка не используется\r\n1 - 4 один из безналичных видоа оплат")},
         }},
        {"TabSheet22",
         {
             {"Label116", "Edit116", "gprs.1", ORVANTA_TR("Orvanta", "Действующий:"),
              ORVANTA_TR("Orvanta", "0 - отключен, 1 - действует")},
             {"Label117", "Edit117", "gprs.2", ORVANTA_TR("Orvanta", "Оператор:"),
              ORVANTA_TR("Orvanta", "Идентификатор оператора (24 символа)")},
             {"Label118", "Edit118", "gprs.3", "APN:", ORVANTA_TR("Orvanta", "APN - 24 символа")},
             {"Label121", "Edit121", "gprs.4", ORVANTA_TR("Orvanta", "Пароль:"),
              ORVANTA_TR("Orvanta", "Пароль доступа к оператору (8 символов)")},
             {"Label122", "Edit122", "gprs.5", ORVANTA_TR("Orvanta", "Счет:"),
              ORVANTA_TR("Orvanta", "Номер счета (16 символов)")},
         }},
        {"TabSheet23",
         {
             {"Label125", "Edit125", "ethernet.1", ORVANTA_TR("Orvanta", "Адрес РРО:"), kHintPort},
             {"Label126", "Edit126", "ethernet.2", ORVANTA_TR("Orvanta", "Маска подсети:"), kHintPort},
             {"Label127", "Edit127", "ethernet.3", ORVANTA_TR("Orvanta", "Адрес шлюза:"), kHintPortDrawer},
         }},
    };
}

// Rows are 24 pixels apart from the top of the page, so ten fit; a label sits 3 pixels lower than
// its edit, where its text lines up with the edit's. One column leaves room for the longest
// labels; with two, each column takes half of the page.
constexpr int kTop = 8;
// Leaves 3 pixels between edits, 24 less the edit height of 21. Rows 0, 1 and 2 start at 8, 32 and
// 56.
constexpr int kRowPitch = 24;
// The tenth row starts at 8 + 9 * 24 = 224 and its edit ends at 245. Raising this count, the pitch
// or the edit height needs a page tall enough for the new sum.
constexpr int kRowsPerColumn = 10;
constexpr int kEditHeight = 21;
// With the drop of 3 a label ends 19 pixels below the top of its row, within the 21 of the edit,
// so it does not reach into the next row.
constexpr int kLabelHeight = 16;
constexpr int kLabelDrop = 3;
// Space before the label, counted from the left edge of its column; kGap is the space between the
// label and its edit.
constexpr int kMargin = 8;
constexpr int kGap = 4;

// Widths of the two controls in a column. The right edge of the edit lies at kMargin + labelWidth
// + kGap + editWidth from the column's left: 8 + 360 + 4 + 161 = 533 for a single column, 8 + 264
// + 4 + 129 = 405 for each of two. To widen a label without moving that edge, take the same amount
// from the edit.
struct ColumnShape {
    int labelWidth;
    int editWidth;
};
constexpr ColumnShape kSingleColumn{360, 161};
constexpr ColumnShape kDoubleColumn{264, 129};
// kMargin adds 8 to the 4 taken off here, so the second column's labels begin at half the page
// width plus 4. The first column ends at 405, so the two stay apart only while kPageClientWidth /
// 2 is at least 401. From that width on, the second column's right edge, at half the width plus
// 401, fits the page too.
constexpr int kSecondColumnLeft = kPageClientWidth / 2 - 4;

// Appends a label and then an edit for each field, after whatever the list already holds; a page
// without fields adds nothing. For register.9, index 8 of 13, the first column has 7 rows, so the
// field goes to row 1 of the second. Its edit is at top 8 + 24 = 32 and left kSecondColumnLeft + 8
// + 264 + 4, its label at top 35 and left kSecondColumnLeft + 8.
void AddPage(const Page& page, ControlList& list) {
    const int count = static_cast<int>(page.fields.size());
    // Exactly ten fields, as on TabSheet15, still stay in one wide column; the 12 of TabSheet8
    // take two narrow ones. Two columns hold 20 fields within ten rows. A page of 21 would get 11
    // rows in the first column, the last one from 248 to 269.
    const bool twoColumns = count > kRowsPerColumn;
    const ColumnShape shape = twoColumns ? kDoubleColumn : kSingleColumn;
    // The first column takes the odd field, so a page of 13 reads 7 and 6.
    const int firstColumnRows = twoColumns ? (count + 1) / 2 : count;
    for (int i = 0; i < count; ++i) {
        const Field& field = page.fields[static_cast<std::size_t>(i)];
        // With 7 rows in the first column, index 6 is its last row and index 7 opens the second,
        // where the row count starts again at 0. In a single column firstColumnRows equals count,
        // so this stays false.
        const bool second = i >= firstColumnRows;
        const int row = second ? i - firstColumnRows : i;
        const int columnLeft = second ? kSecondColumnLeft : 0;
        // Depends on the row only, so fields side by side in the two columns line up.
        const int top = kTop + row * kRowPitch;

        Control label = MakeControl(ControlKind::Label, field.label, page.sheet, field.caption, columnLeft + kMargin,
                                    top + kLabelDrop, shape.labelWidth, kLabelHeight);
        // The link is by name because the edit is made only after the label. Renaming an edit in
        // its row keeps the link intact, since both controls take the name from there.
        label.buddy = field.edit;
        list.push_back(std::move(label));

        // The caption is empty because the rows hold no values for the edits. The left edge is 8 +
        // 360 + 4 = 372 in a single column and 276 from the column's left when there are two.
        Control edit = MakeControl(ControlKind::Edit, field.edit, page.sheet, "",
                                   columnLeft + kMargin + shape.labelWidth + kGap, top, shape.editWidth, kEditHeight);
        edit.hint = field.hint;
        // A hidden edit still takes its place in the layout. For service.12, index 11 of 12, that
        // is row 5 of the second column, at top 8 + 5 * 24 = 128. Its caption is empty, so the
        // label beside it has no text to show.
        edit.visible = field.visible;
        list.push_back(std::move(edit));
    }
}

}  // namespace

// Scans the pages in order and returns the edit of the first row whose id equals the argument:
// "register.1" gives "Edit5". The result views a string literal, so callers may keep it.
std::string_view EditOfField(std::string_view field) {
    // Built on the first call and kept, so later calls only search. Initialisation of a local
    // static runs once even when threads make the first call together, and the vector is const
    // afterwards.
    static const std::vector<Page> pages = Pages();
    for (const Page& page : pages) {
        for (const Field& f : page.fields) {
            // Compares the characters, not the pointers, and the whole id: "register.1" does not
            // match "register.10".
            if (field == f.field) return f.edit;
        }
    }
    // Reached for an unknown id and for an empty one, since no row has an empty id. Callers tell a
    // miss by the empty view.
    return {};
}

// The inverse of EditOfField: "Edit5" gives "register.1", and a name that belongs to no row gives
// an empty view. Only edit names are searched, so the name of a label finds nothing.
std::string_view FieldOfEdit(std::string_view edit) {
    // A second copy of the rows, separate from the one in EditOfField. Both come from Pages and
    // are never changed, so they hold the same data.
    static const std::vector<Page> pages = Pages();
    for (const Page& page : pages) {
        for (const Field& f : page.fields) {
            if (edit == f.edit) return f.field;
        }
    }
    return {};
}

// Returns the controls page by page in the order of Pages, two for each field, so TabSheet6 with
// its 13 fields supplies the first 26. Each call makes a new list that belongs to the caller.
ControlList ParameterPageControls() {
    ControlList list;
    // The range-based loop keeps the temporary vector alive until it ends. The names, captions and
    // hints passed on from it are string literals and outlive it.
    for (const Page& page : Pages()) {
        AddPage(page, list);
    }
    return list;
}

}  // namespace orvanta::ui
