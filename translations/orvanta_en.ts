<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Orvanta</name>
    <message>
        <source>Порт подключен</source>
        <translation>Port open</translation>
    </message>
    <message>
        <source>Не подключена</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>%1 подключена</source>
        <translation>%1 connected</translation>
    </message>
    <message>
        <source>Отключить</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Подключить</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Выбрать папку</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>Выбор папки</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>Поле %1 содержит символ %2, которого нет в кодировке Windows-1251. %3</source>
        <translation>Field %1 contains character %2, which the Windows-1251 code page lacks. %3</translation>
    </message>
    <message>
        <source>Страница «%1» не сохраняется в файл: у неё нет файла таблицы.</source>
        <translation>Page &quot;%1&quot; cannot be saved to a file: it has no table file.</translation>
    </message>
    <message>
        <source>Страница «%1» не открывается из файла: у неё нет файла таблицы.</source>
        <translation>Page &quot;%1&quot; cannot be opened from a file: it has no table file.</translation>
    </message>
    <message>
        <source>Файл не сохранён.</source>
        <translation>The file was not saved.</translation>
    </message>
    <message>
        <source>Ошибка работы с файлом</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>BMP files (*.BMP)|*.BMP|All files (*.*)|*.*</source>
        <translation>BMP files (*.BMP)|*.BMP|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Загрузка логотипа из BMP-файла</source>
        <translation>Load logo from BMP file</translation>
    </message>
    <message>
        <source>Сохранение логотипа в BMP-файл</source>
        <translation>Save logo to BMP file</translation>
    </message>
    <message>
        <source>Программирование ЭККА</source>
        <translation>ECR programming</translation>
    </message>
    <message>
        <source>Показать эту справку.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>Порт, предложенный первым в списке портов (имя или путь).</source>
        <translation>The port offered first in the list of ports (name or path).</translation>
    </message>
    <message>
        <source>Модель ЭККА, выбранная в списке моделей (имя или номер 0..4).</source>
        <translation>The ECR model chosen in the list of models (name or number 0..4).</translation>
    </message>
    <message>
        <source>Записывать в файл каждый байт, переданный и принятый.</source>
        <translation>Write every byte sent and received to a file.</translation>
    </message>
    <message>
        <source>Язык окна: ru, uk или en (иначе язык из файла настроек, иначе язык системы).</source>
        <translation>The window&apos;s language: ru, uk or en (otherwise the one in the settings file, otherwise the system&apos;s).</translation>
    </message>
    <message>
        <source>Программирование %1</source>
        <translation>Programming %1</translation>
    </message>
    <message>
        <source>Файл настроек:
</source>
        <translation>Settings file:
</translation>
    </message>
    <message>
        <source>Не удалось сохранить выбор языка в файле настроек «%1».</source>
        <translation>Could not save the language choice in the settings file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Язык интерфейса будет изменён при следующем запуске программы.</source>
        <translation>The language will change the next time the program starts.</translation>
    </message>
    <message>
        <source>Не удалось создать файл трассировки «%1».
Обмен с ЭККА идёт без трассировки.</source>
        <translation>Could not create the trace file &quot;%1&quot;.
The exchange with the ECR goes on without a trace.</translation>
    </message>
    <message>
        <source>Подключить %1</source>
        <translation>Connect %1</translation>
    </message>
    <message>
        <source>ЭККА не подключен</source>
        <translation>ECR not connected</translation>
    </message>
    <message>
        <source>«%1» не является целым числом.</source>
        <translation>&quot;%1&quot; is not a whole number.</translation>
    </message>
    <message>
        <source>Заголовок/рекламный текст (38 символов)</source>
        <translation>Header/ad text (38 characters)</translation>
    </message>
    <message>
        <source>Номер аппарата:</source>
        <translation>ECR number:</translation>
    </message>
    <message>
        <source>Оплата наличными:</source>
        <translation>Cash payment:</translation>
    </message>
    <message>
        <source>Сумма чека:</source>
        <translation>Receipt sum:</translation>
    </message>
    <message>
        <source>Отключение в режиме регистрации:</source>
        <translation>Power-off in registration mode:</translation>
    </message>
    <message>
        <source>Контрастность печати:</source>
        <translation>Print contrast:</translation>
    </message>
    <message>
        <source>Контроль кода:</source>
        <translation>Code check:</translation>
    </message>
    <message>
        <source>Звук клавиш:</source>
        <translation>Key sound:</translation>
    </message>
    <message>
        <source>Отправления:</source>
        <translation>Sending:</translation>
    </message>
    <message>
        <source>Адаптер:</source>
        <translation>Adapter:</translation>
    </message>
    <message>
        <source>Интерфейс:</source>
        <translation>Interface:</translation>
    </message>
    <message>
        <source>Тип:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Открытие денежного ящика:</source>
        <translation>Cash drawer opening:</translation>
    </message>
    <message>
        <source>Время открытия денежного ящика:</source>
        <translation>Cash drawer opening time:</translation>
    </message>
    <message>
        <source>Выкл. аппарата во время регистр.:</source>
        <translation>Power-off during registration:</translation>
    </message>
    <message>
        <source>Регистрация наличного количества:</source>
        <translation>Stock quantity registration:</translation>
    </message>
    <message>
        <source>Не используется:</source>
        <translation>Not used:</translation>
    </message>
    <message>
        <source>Не обнулять обороты товаров:</source>
        <translation>Keep item turnovers:</translation>
    </message>
    <message>
        <source>Режим работы ПК:</source>
        <translation>PC mode:</translation>
    </message>
    <message>
        <source>Режим работы с ПК:</source>
        <translation>PC link mode:</translation>
    </message>
    <message>
        <source>Скорость работы с ПК:</source>
        <translation>PC link speed:</translation>
    </message>
    <message>
        <source>Количество внутренних товаров:</source>
        <translation>Number of internal items:</translation>
    </message>
    <message>
        <source>Тип протокола:</source>
        <translation>Protocol type:</translation>
    </message>
    <message>
        <source>Яркость матричного индикатора:</source>
        <translation>Matrix display brightness:</translation>
    </message>
    <message>
        <source>Режим работы  с весами Digi:</source>
        <translation>Digi scales mode:</translation>
    </message>
    <message>
        <source>Режим порта 1:</source>
        <translation>Port 1 mode:</translation>
    </message>
    <message>
        <source>Режим порта 2:</source>
        <translation>Port 2 mode:</translation>
    </message>
    <message>
        <source>Режим работы с весами Digi:</source>
        <translation>Digi scales mode:</translation>
    </message>
    <message>
        <source>Макс. допуст. сумма по чеку:</source>
        <translation>Max. receipt total:</translation>
    </message>
    <message>
        <source>Заголовок/рекламный текст (32 символа)</source>
        <translation>Header/ad text (32 characters)</translation>
    </message>
    <message>
        <source>Ширина (0/1)</source>
        <translation>Width (0/1)</translation>
    </message>
    <message>
        <source>Вкладка</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Профиль</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Укажите папку профиля.</source>
        <translation>Choose the profile folder.</translation>
    </message>
    <message>
        <source>Отметьте хотя бы одну страницу.</source>
        <translation>Tick at least one page.</translation>
    </message>
    <message>
        <source>Папка &quot;%1&quot; не пуста: всё, что в ней есть, будет удалено.
Заменить её профилем?</source>
        <translation>Folder &quot;%1&quot; is not empty: everything in it will be deleted.
Replace it with the profile?</translation>
    </message>
    <message>
        <source>Таблицы ЭККА будут перезаписаны профилем из папки &quot;%1&quot;. Продолжить ?</source>
        <translation>The ECR&apos;s tables will be overwritten with the profile from folder &quot;%1&quot;. Continue?</translation>
    </message>
    <message>
        <source>Страница %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source> (%1 из %2): записей %3 из %4</source>
        <translation> (%1 of %2): records %3 of %4</translation>
    </message>
    <message>
        <source>, осталось около %1 с</source>
        <translation>, about %1 s left</translation>
    </message>
    <message>
        <source>Сохранить сравнение</source>
        <translation>Save comparison</translation>
    </message>
    <message>
        <source>Текстовые файлы (*.txt);;Все файлы (*)</source>
        <translation>Text files (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Папка профиля</source>
        <translation>Profile folder</translation>
    </message>
    <message>
        <source>Отчеты не прочитаны.</source>
        <translation>The reports were not read.</translation>
    </message>
    <message>
        <source>Ряд</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Цена</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Количество</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Отдел</source>
        <translation>Dept.</translation>
    </message>
    <message>
        <source>Группа</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Налог</source>
        <translation>Tax</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>КНЛ</source>
        <translation>KNL</translation>
    </message>
    <message>
        <source>Штрих-код</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Прз</source>
        <translation>Flg</translation>
    </message>
    <message>
        <source>Клво прод</source>
        <translation>Qty sold</translation>
    </message>
    <message>
        <source>Об. прод</source>
        <translation>Sales</translation>
    </message>
    <message>
        <source>Клво возв</source>
        <translation>Qty ret.</translation>
    </message>
    <message>
        <source>Об. возв</source>
        <translation>Returns</translation>
    </message>
    <message>
        <source>Скидки</source>
        <translation>Disc.</translation>
    </message>
    <message>
        <source>Поиск ЭККА</source>
        <translation>ECR search</translation>
    </message>
    <message>
        <source>Последовательные порты не найдены. Укажите порт в поле &quot;Последовательный порт&quot;.</source>
        <translation>No serial ports found. Give the port in the &quot;Serial port&quot; box.</translation>
    </message>
    <message>
        <source>Символ «%1» (U+%2) отсутствует в кодировке Windows-1251. Текст не изменён.</source>
        <translation>Character &quot;%1&quot; (U+%2) is not in the Windows-1251 code page. The text was not changed.</translation>
    </message>
    <message>
        <source>Поле «%1»: символ «%2» (U+%3) отсутствует в кодировке Windows-1251. Запись не выполнена, в ЭККА ничего не отправлено.</source>
        <translation>Field &quot;%1&quot;: character &quot;%2&quot; (U+%3) is not in the Windows-1251 code page. Nothing was written, nothing was sent to the ECR.</translation>
    </message>
    <message>
        <source>Штрих-код2</source>
        <translation>Barcode 2</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Язык интерфейса:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source> 
ПО Orvanta Версия %1 %2
Программирование/считывание 
таблиц для ЭККА + отчеты
Datecs MP-550T, Datecs MP-50 Junior, Neon (включая SD карту),
Datecs MP-50.43, Neon-W</source>
        <translation> 
Orvanta software, version %1 %2
Programming/reading
of ECR tables + reports
Datecs MP-550T, Datecs MP-50 Junior, Neon (SD card included),
Datecs MP-50.43, Neon-W</translation>
    </message>
    <message>
        <source>Заголовок</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Рекламный текст</source>
        <translation>Ad text</translation>
    </message>
    <message>
        <source>Сервис</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Сервисный текст</source>
        <translation>Service text</translation>
    </message>
    <message>
        <source>Строка</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Разрешение</source>
        <translation>Rights</translation>
    </message>
    <message>
        <source>растянуть/сжать</source>
        <translation>stretch/shrink</translation>
    </message>
    <message>
        <source>Загрузить логотип из файла</source>
        <translation>Load logo from file</translation>
    </message>
    <message>
        <source>Сохранить логотип в файл</source>
        <translation>Save logo to file</translation>
    </message>
    <message>
        <source>Записать логотип в ЭККА</source>
        <translation>Write logo to ECR</translation>
    </message>
    <message>
        <source>Прочитать логотип из ЭККА</source>
        <translation>Read logo from ECR</translation>
    </message>
    <message>
        <source>Количество повторений при ошибке:</source>
        <translation>Retries on error:</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Разрешение (0-1)</source>
        <translation>Allowed (0-1)</translation>
    </message>
    <message>
        <source>Разреш. для возвр. (0-1)</source>
        <translation>For refunds (0-1)</translation>
    </message>
    <message>
        <source>Название (10 симв.)</source>
        <translation>Name (10 chars)</translation>
    </message>
    <message>
        <source>Сдача (0-1)</source>
        <translation>Change (0-1)</translation>
    </message>
    <message>
        <source>Запрос (0-1)</source>
        <translation>Prompt (0-1)</translation>
    </message>
    <message>
        <source>Название отдела (22 символа)</source>
        <translation>Department name (22 chars)</translation>
    </message>
    <message>
        <source>Идентификатор</source>
        <translation>Identifier</translation>
    </message>
    <message>
        <source>Знач. измен. вел.</source>
        <translation>Variable value</translation>
    </message>
    <message>
        <source>Перв. цифра</source>
        <translation>1st digit</translation>
    </message>
    <message>
        <source>Втор. цифра</source>
        <translation>2nd digit</translation>
    </message>
    <message>
        <source>Кол. поз. ид.</source>
        <translation>ID digits</translation>
    </message>
    <message>
        <source>Кол. поз. изм.</source>
        <translation>Value digits</translation>
    </message>
    <message>
        <source>Название операции возврата</source>
        <translation>Refund operation name</translation>
    </message>
    <message>
        <source>Тип (0 - 3))</source>
        <translation>Type (0 - 3)</translation>
    </message>
    <message>
        <source>Разрядность (0 - 3)</source>
        <translation>Digits (0 - 3)</translation>
    </message>
    <message>
        <source>Интервал кодирования</source>
        <translation>Record range</translation>
    </message>
    <message>
        <source>Использовать</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Начало</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Конец</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Номер первой записи в ЭККА:</source>
        <translation>First record in the ECR:</translation>
    </message>
    <message>
        <source>Подключить Datecs MP-550T</source>
        <translation>Connect Datecs MP-550T</translation>
    </message>
    <message>
        <source>Последовательный <byte value="xd"/>
порт:</source>
        <translation>Serial<byte value="xd"/>
port:</translation>
    </message>
    <message>
        <source>Скорость:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Номер ЭККА:</source>
        <translation>ECR number:</translation>
    </message>
    <message>
        <source>Тип ЭККА:</source>
        <translation>ECR type:</translation>
    </message>
    <message>
        <source>Найти</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Запись SD карты (Neon)</source>
        <translation>Write SD card (Neon)</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Записать в ЭККА</source>
        <translation>Write to ECR</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Чтение SD карты (Neon)</source>
        <translation>Read SD card (Neon)</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Прочитать из ЭККА</source>
        <translation>Read from ECR</translation>
    </message>
    <message>
        <source>Кодировка DOS</source>
        <translation>DOS code page</translation>
    </message>
    <message>
        <source>Очистить таблицу</source>
        <translation>Clear table</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Профиль...</source>
        <translation>Profile...</translation>
    </message>
    <message>
        <source>0 - обычный режим:<byte value="xd"/>
1 - режим работы с многими отделами<byte value="xd"/>
2 - ресторанный режим</source>
        <translation>0 - normal mode:<byte value="xd"/>
1 - many departments mode<byte value="xd"/>
2 - restaurant mode</translation>
    </message>
    <message>
        <source>0 - ящик открывается только для служебных чеков<byte value="xd"/>
1 - ящик открывается для всех типов чеков</source>
        <translation>0 - the drawer opens for service receipts only<byte value="xd"/>
1 - the drawer opens for every kind of receipt</translation>
    </message>
    <message>
        <source>1 - перед оплатой всегда вводить сумму наличными</source>
        <translation>1 - always enter the cash amount before payment</translation>
    </message>
    <message>
        <source>0 - наличное количество уменьшается при продаже;<byte value="xd"/>
1 - наличное количество увеличивается при продаже;</source>
        <translation>0 - the stock quantity decreases on a sale;<byte value="xd"/>
1 - the stock quantity increases on a sale;</translation>
    </message>
    <message>
        <source>0 - обнуляется при Z- отчете;<byte value="xd"/>
1 - не обнуляется;</source>
        <translation>0 - reset by the Z report;<byte value="xd"/>
1 - not reset;</translation>
    </message>
    <message>
        <source>0 - offline;<byte value="xd"/>
1 - offline ;<byte value="xd"/>
4 - режим подкачки;<byte value="xd"/>
5 - inline с подкачкой и offline в регистрации</source>
        <translation>0 - offline;<byte value="xd"/>
1 - offline;<byte value="xd"/>
4 - lookup mode;<byte value="xd"/>
5 - inline with lookup and offline in registration</translation>
    </message>
    <message>
        <source>от 0 до 10000 (используется только если в поле 8 таблицы стоит 1)</source>
        <translation>0 to 10000 (used only when field 8 of the table is 1)</translation>
    </message>
    <message>
        <source>0 - ПК, 1 - сканер, 2 - весы, 3 - терминал.</source>
        <translation>0 - PC, 1 - scanner, 2 - scales, 3 - terminal.</translation>
    </message>
    <message>
        <source>0 - ящик открывается при закрытии служебных чеков,<byte value="xd"/>
1 - ящик открывается при закрытии любого чека</source>
        <translation>0 - the drawer opens when a service receipt is closed,<byte value="xd"/>
1 - the drawer opens when any receipt is closed</translation>
    </message>
    <message>
        <source>Печать логотипа пользователя:</source>
        <translation>Print user logo:</translation>
    </message>
    <message>
        <source>0 - не печатать;<byte value="xd"/>
1 - печатать между чеками;<byte value="xd"/>
2 - печатать после клише;<byte value="xd"/>
3 - печатать после рекламного текста.</source>
        <translation>0 - do not print;<byte value="xd"/>
1 - print between receipts;<byte value="xd"/>
2 - print after the header;<byte value="xd"/>
3 - print after the ad text.</translation>
    </message>
    <message>
        <source>Количество строк в логотипе:</source>
        <translation>Lines in the logo:</translation>
    </message>
    <message>
        <source>0 - логотип печататься не будет<byte value="xd"/>
1 - 200 - количество строк в логотипе</source>
        <translation>0 - the logo will not be printed<byte value="xd"/>
1 - 200 - lines in the logo</translation>
    </message>
    <message>
        <source>Количество строк рекламного текста:</source>
        <translation>Lines of ad text:</translation>
    </message>
    <message>
        <source>0 - 4 (строки печатаются если они не пустые)</source>
        <translation>0 - 4 (lines are printed if they are not empty)</translation>
    </message>
    <message>
        <source>Печать в чеке количества покупок:</source>
        <translation>Print number of purchases:</translation>
    </message>
    <message>
        <source>1 - печатать в чеке общее количество покупок</source>
        <translation>1 - print the total number of purchases on the receipt</translation>
    </message>
    <message>
        <source>Печать штрих-кода:</source>
        <translation>Print barcode:</translation>
    </message>
    <message>
        <source>0 - не печатать<byte value="xd"/>
1-99 - высота штрихкода.</source>
        <translation>0 - do not print<byte value="xd"/>
1-99 - barcode height.</translation>
    </message>
    <message>
        <source>Выделять чек пустыми строчками:</source>
        <translation>Separate with blank lines:</translation>
    </message>
    <message>
        <source>1 - отделять в чеке продажи товаров пустой строкой от другой информации</source>
        <translation>1 - separate the item sales on the receipt from other information with a blank line</translation>
    </message>
    <message>
        <source>Количество копий:</source>
        <translation>Number of copies:</translation>
    </message>
    <message>
        <source>Служебные чеки:</source>
        <translation>Service receipts:</translation>
    </message>
    <message>
        <source>Высота символов в контрольной ленте:</source>
        <translation>Character height on journal tape:</translation>
    </message>
    <message>
        <source>0 - стандартная высота;<byte value="xd"/>
1 - уменьшенная вісота</source>
        <translation>0 - standard height;<byte value="xd"/>
1 - reduced height</translation>
    </message>
    <message>
        <source>Служебное:</source>
        <translation>Service:</translation>
    </message>
    <message>
        <source>Контрасность печати:</source>
        <translation>Print contrast:</translation>
    </message>
    <message>
        <source>Скорость работы со сканером:</source>
        <translation>Scanner speed:</translation>
    </message>
    <message>
        <source>Дополнение:</source>
        <translation>Extension:</translation>
    </message>
    <message>
        <source>(для режима подкачки)<byte value="xd"/>
1 - в каждом сообщении добавляется номер чекаи общая сумма по чеку;<byte value="xd"/>
0 - не добавляется</source>
        <translation>(for the lookup mode)<byte value="xd"/>
1 - every message gets the receipt number and the receipt total;<byte value="xd"/>
0 - not added</translation>
    </message>
    <message>
        <source>Показ. свобод. место при подкачке:</source>
        <translation>Show free place on lookup:</translation>
    </message>
    <message>
        <source>(при запросе внешнего товара указывается)<byte value="xd"/>
0 - номер товара в наборе;<byte value="xd"/>
1 - свободная ячейка куда будет подкачан товар</source>
        <translation>(given when an external item is requested)<byte value="xd"/>
0 - the item&apos;s number in the set;<byte value="xd"/>
1 - the free cell the item will be loaded into</translation>
    </message>
    <message>
        <source>Запрос разреш. аннул. всего чека:</source>
        <translation>Ask to void whole receipt:</translation>
    </message>
    <message>
        <source>(для режима подкачки)<byte value="xd"/>
0 - запрет аннулирования<byte value="xd"/>
1 - разрешение аннулирования</source>
        <translation>(for the lookup mode)<byte value="xd"/>
0 - voiding forbidden<byte value="xd"/>
1 - voiding allowed</translation>
    </message>
    <message>
        <source>Контроль дубл. кодов и штрихкодов:</source>
        <translation>Check dup. codes and barcodes:</translation>
    </message>
    <message>
        <source>0 - контроль не выполняется<byte value="xd"/>
1 - контроль выполняется</source>
        <translation>0 - no check<byte value="xd"/>
1 - checked</translation>
    </message>
    <message>
        <source>Весы:</source>
        <translation>Scales:</translation>
    </message>
    <message>
        <source>0 - весы не подключены<byte value="xd"/>
1 - DIGI<byte value="xd"/>
2 - CAS</source>
        <translation>0 - no scales connected<byte value="xd"/>
1 - DIGI<byte value="xd"/>
2 - CAS</translation>
    </message>
    <message>
        <source>Обяз. введение суммы перед &quot;Оплата&quot;:</source>
        <translation>Amount required before &quot;Payment&quot;:</translation>
    </message>
    <message>
        <source>Оплата без сдачи чеком:</source>
        <translation>Cheque, no change:</translation>
    </message>
    <message>
        <source>Разреш. откл. ЭККА в реж. регистр.:</source>
        <translation>ECR off allowed in registration:</translation>
    </message>
    <message>
        <source>Режим работы модема:</source>
        <translation>Modem mode:</translation>
    </message>
    <message>
        <source>Сброс оборот. тов. после Z-отчета:</source>
        <translation>Reset item turnover on Z report:</translation>
    </message>
    <message>
        <source>Скорость работы с ПК::</source>
        <translation>PC link speed:</translation>
    </message>
    <message>
        <source>Разрешить откр. денежный ящик:</source>
        <translation>Allow opening the cash drawer:</translation>
    </message>
    <message>
        <source>Разрешение возврата товара:</source>
        <translation>Allow item refunds:</translation>
    </message>
    <message>
        <source>Резерв:</source>
        <translation>Spare:</translation>
    </message>
    <message>
        <source>Количество строк в конце чека:</source>
        <translation>Lines at the receipt&apos;s end:</translation>
    </message>
    <message>
        <source>Количество покупок в чеке:</source>
        <translation>Purchases on the receipt:</translation>
    </message>
    <message>
        <source>Налог в чеке:</source>
        <translation>Receipt tax:</translation>
    </message>
    <message>
        <source>Код товара в чеке:</source>
        <translation>Receipt item code:</translation>
    </message>
    <message>
        <source>Выделение суммы свободными рядами:</source>
        <translation>Set total off with blank rows:</translation>
    </message>
    <message>
        <source>Количество копий::</source>
        <translation>Number of copies:</translation>
    </message>
    <message>
        <source>Количество служебных чеков:</source>
        <translation>Number of service receipts:</translation>
    </message>
    <message>
        <source>Мелкий шрифт на контр. ленте:</source>
        <translation>Small font on journal tape:</translation>
    </message>
    <message>
        <source>Контроль технического обслуживания:</source>
        <translation>Maintenance check:</translation>
    </message>
    <message>
        <source>Подтверждение аннулирования чека:</source>
        <translation>Confirm voiding a receipt:</translation>
    </message>
    <message>
        <source>Работа с в Windows кодировке:</source>
        <translation>Windows code page:</translation>
    </message>
    <message>
        <source>Использование клавиши ЧЕК:</source>
        <translation>Use of the RECEIPT key:</translation>
    </message>
    <message>
        <source>Резерв::</source>
        <translation>Spare:</translation>
    </message>
    <message>
        <source>Передача в ПК первого свободногоь номера:</source>
        <translation>Send the first free number to the PC:</translation>
    </message>
    <message>
        <source>Работа с карточкой:</source>
        <translation>Card payments:</translation>
    </message>
    <message>
        <source>0 - не печатать, 1 - печатать</source>
        <translation>0 - do not print, 1 - print</translation>
    </message>
    <message>
        <source>Количество точек в логотипе по X:</source>
        <translation>Logo dots along X:</translation>
    </message>
    <message>
        <source>0-192 (0 - логотип не печатается)</source>
        <translation>0-192 (0 - the logo is not printed)</translation>
    </message>
    <message>
        <source>Количество точек в логотипе по Y:</source>
        <translation>Logo dots along Y:</translation>
    </message>
    <message>
        <source>0-999 (0 - логотип не печатается)</source>
        <translation>0-999 (0 - the logo is not printed)</translation>
    </message>
    <message>
        <source>Рекламный текст:</source>
        <translation>Ad text:</translation>
    </message>
    <message>
        <source>1- печатается</source>
        <translation>1 - printed</translation>
    </message>
    <message>
        <source>Печать в чеке количество покупок:</source>
        <translation>Print number of purchases:</translation>
    </message>
    <message>
        <source>1 - печатается</source>
        <translation>1 - printed</translation>
    </message>
    <message>
        <source>Код товара:</source>
        <translation>Item code:</translation>
    </message>
    <message>
        <source>1 - печать при каждой продаже</source>
        <translation>1 - printed with every sale</translation>
    </message>
    <message>
        <source>Количество-цена вместе:</source>
        <translation>Qty and price together:</translation>
    </message>
    <message>
        <source>Количество всегда:</source>
        <translation>Quantity always:</translation>
    </message>
    <message>
        <source>1- печатать всегда количество при продаже</source>
        <translation>1 - always print the quantity of a sale</translation>
    </message>
    <message>
        <source>Копия:</source>
        <translation>Copy:</translation>
    </message>
    <message>
        <source>0 - 3 (разрешение печати последнего чека до трех копий)</source>
        <translation>0 - 3 (allows printing up to three copies of the last receipt)</translation>
    </message>
    <message>
        <source>Штрих-код тип:</source>
        <translation>Barcode type:</translation>
    </message>
    <message>
        <source>0 - непечатать;<byte value="xd"/>
1 - EAN13;<byte value="xd"/>
2 - CODE128C</source>
        <translation>0 - do not print;<byte value="xd"/>
1 - EAN13;<byte value="xd"/>
2 - CODE128C</translation>
    </message>
    <message>
        <source>Штрих-код высота:</source>
        <translation>Barcode height:</translation>
    </message>
    <message>
        <source>Штрих-код ширина:</source>
        <translation>Barcode width:</translation>
    </message>
    <message>
        <source>Порт1:</source>
        <translation>Port1:</translation>
    </message>
    <message>
        <source>Порт2:</source>
        <translation>Port2:</translation>
    </message>
    <message>
        <source>0 - 250 (УСТАНОВКУ ДЕЛАТЬ ТОЛЬКО СЕРВИСНОМУ ИНЖЕНЕРУ)</source>
        <translation>0 - 250 (TO BE SET BY A SERVICE ENGINEER ONLY)</translation>
    </message>
    <message>
        <source>0 - весы не подключены,<byte value="xd"/>
1 - Digi,<byte value="xd"/>
2 - CAS</source>
        <translation>0 - no scales connected,<byte value="xd"/>
1 - Digi,<byte value="xd"/>
2 - CAS</translation>
    </message>
    <message>
        <source>1- работа с выводом цены товара на весы</source>
        <translation>1 - the item&apos;s price is shown on the scales</translation>
    </message>
    <message>
        <source>Карточка:</source>
        <translation>Card:</translation>
    </message>
    <message>
        <source>0 - карточка не используется<byte value="xd"/>
1 - 4 один из безналичных видов оплат</source>
        <translation>0 - no card<byte value="xd"/>
1 - 4 one of the non-cash payment types</translation>
    </message>
    <message>
        <source>Скорость ридера:</source>
        <translation>Reader speed:</translation>
    </message>
    <message>
        <source>0 - inline в режиме OffLine<byte value="xd"/>
1 - inline в режиме Регистрация<byte value="xd"/>
4 - online с подкачкой<byte value="xd"/>
5 - online с подкачкой + inline в режиме Регистрация</source>
        <translation>0 - inline in OffLine mode<byte value="xd"/>
1 - inline in Registration mode<byte value="xd"/>
4 - online with lookup<byte value="xd"/>
5 - online with lookup + inline in Registration mode</translation>
    </message>
    <message>
        <source>Кол-во внутренних товаров:</source>
        <translation>Internal items:</translation>
    </message>
    <message>
        <source>0 - 5000<byte value="xd"/>
Используется только в режиме 1 работы с ПК </source>
        <translation>0 - 5000<byte value="xd"/>
Used only in PC link mode 1</translation>
    </message>
    <message>
        <source>1 - при работе с ПК в режиме online-регистрации<byte value="xd"/>
 в каждом сообщении добавляется номерчека и<byte value="xd"/>
сумма по чеку</source>
        <translation>1 - when working with the PC in online registration mode<byte value="xd"/>
every message gets the receipt number and<byte value="xd"/>
the receipt total</translation>
    </message>
    <message>
        <source>Показывать свободное место при подкачки::</source>
        <translation>Show the free place on lookup:</translation>
    </message>
    <message>
        <source>1 - в запросе подкачки указывается место, кудабудет подкачен товар</source>
        <translation>1 - the lookup request gives the place the item will be loaded into</translation>
    </message>
    <message>
        <source>Запрос разрешения аннулирования всего чека:</source>
        <translation>Ask permission to void the whole receipt:</translation>
    </message>
    <message>
        <source>1 - работает только в режиме подкачки</source>
        <translation>1 - works in the lookup mode only</translation>
    </message>
    <message>
        <source>1 - использовать DHCP</source>
        <translation>1 - use DHCP</translation>
    </message>
    <message>
        <source>Адрес:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>TCP/IP адрес эквайера</source>
        <translation>The acquirer&apos;s TCP/IP address</translation>
    </message>
    <message>
        <source>Порт:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Номер порта TCP/IP</source>
        <translation>TCP/IP port number</translation>
    </message>
    <message>
        <source>Период запросов (мин):</source>
        <translation>Request period (min):</translation>
    </message>
    <message>
        <source>Период запросов на передачу данных к эквайеру в минутах</source>
        <translation>How often data is sent to the acquirer, in minutes</translation>
    </message>
    <message>
        <source>Период повторений (сек)::</source>
        <translation>Retry period (s):</translation>
    </message>
    <message>
        <source>Период повторений при ошибке</source>
        <translation>Retry period after an error</translation>
    </message>
    <message>
        <source>Предупреждение:</source>
        <translation>Warning:</translation>
    </message>
    <message>
        <source>0 - карточка не используется<byte value="xd"/>
1 - 4 один из безналичных видоа оплат</source>
        <translation>0 - no card<byte value="xd"/>
1 - 4 one of the non-cash payment types</translation>
    </message>
    <message>
        <source>Действующий:</source>
        <translation>Active:</translation>
    </message>
    <message>
        <source>0 - отключен, 1 - действует</source>
        <translation>0 - off, 1 - on</translation>
    </message>
    <message>
        <source>Оператор:</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>Идентификатор оператора (24 символа)</source>
        <translation>Operator identifier (24 characters)</translation>
    </message>
    <message>
        <source>APN - 24 символа</source>
        <translation>APN - 24 characters</translation>
    </message>
    <message>
        <source>Пароль:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Пароль доступа к оператору (8 символов)</source>
        <translation>Password for the operator (8 characters)</translation>
    </message>
    <message>
        <source>Счет:</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>Номер счета (16 символов)</source>
        <translation>Account number (16 characters)</translation>
    </message>
    <message>
        <source>Адрес РРО:</source>
        <translation>ECR IP:</translation>
    </message>
    <message>
        <source>Маска подсети:</source>
        <translation>Subnet mask:</translation>
    </message>
    <message>
        <source>Адрес шлюза:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>Папка профиля:</source>
        <translation>Profile folder:</translation>
    </message>
    <message>
        <source>Страницы:</source>
        <translation>Pages:</translation>
    </message>
    <message>
        <source>Сохранить из ЭККА</source>
        <translation>Save from ECR</translation>
    </message>
    <message>
        <source>Прочитать отмеченные страницы из ЭККА в папку профиля</source>
        <translation>Read the ticked pages from the ECR into the profile folder</translation>
    </message>
    <message>
        <source>Записать отмеченные страницы профиля в ЭККА</source>
        <translation>Write the ticked pages of the profile to the ECR</translation>
    </message>
    <message>
        <source>Сравнить</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Сравнить таблицы ЭККА с профилем</source>
        <translation>Compare the ECR&apos;s tables with the profile</translation>
    </message>
    <message>
        <source>Остановить сохранение, запись или сравнение</source>
        <translation>Stop saving, writing or comparing</translation>
    </message>
    <message>
        <source>Различия:</source>
        <translation>Differences:</translation>
    </message>
    <message>
        <source>Страница</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Запись</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>ЭККА</source>
        <translation>ECR</translation>
    </message>
    <message>
        <source>Сохранить сравнение...</source>
        <translation>Save comparison...</translation>
    </message>
    <message>
        <source>обороты по артикулам</source>
        <translation>turnover by item</translation>
    </message>
    <message>
        <source>обороты по отделам</source>
        <translation>turnover by dept.</translation>
    </message>
    <message>
        <source>обороты по группам товаров</source>
        <translation>turnover by item group</translation>
    </message>
    <message>
        <source>обороты по операторам</source>
        <translation>turnover by operator</translation>
    </message>
    <message>
        <source>обороты по налогам</source>
        <translation>turnover by tax</translation>
    </message>
    <message>
        <source>обороты по оплатам</source>
        <translation>turnover by payment</translation>
    </message>
    <message>
        <source>обороты по операциям за смену</source>
        <translation>turnover by shift operation</translation>
    </message>
    <message>
        <source>Установить все</source>
        <translation>Tick all</translation>
    </message>
    <message>
        <source>Очистить все</source>
        <translation>Untick all</translation>
    </message>
    <message>
        <source>разделитель между полями</source>
        <translation>separator between fields</translation>
    </message>
    <message>
        <source>Чтение отчетов</source>
        <translation>Read reports</translation>
    </message>
    <message>
        <source>База продаж SD-карты</source>
        <translation>SD card sales database</translation>
    </message>
    <message>
        <source>Выбрать местонахождение файлов:</source>
        <translation>Choose where the files are:</translation>
    </message>
    <message>
        <source>Загрузить продажи с SD карты</source>
        <translation>Load sales from SD card</translation>
    </message>
    <message>
        <source>Сохранить продажи в файл</source>
        <translation>Save sales to file</translation>
    </message>
    <message>
        <source>Файлы заголовков и рекл. текста(*.hft)|*.HFT|Все файлы (*.*)|*.*</source>
        <translation>Header and ad text files(*.hft)|*.HFT|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Открыть файл заголовка и рекламного текста</source>
        <translation>Open header and ad text file</translation>
    </message>
    <message>
        <source>Сохранить файл заголовка и рекламного текста</source>
        <translation>Save header and ad text file</translation>
    </message>
    <message>
        <source>Файлы артикулов(*.art)|*.ART|Все файлы (*.*)|*.*</source>
        <translation>Item files(*.art)|*.ART|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Сохранить файл артикулов</source>
        <translation>Save item file</translation>
    </message>
    <message>
        <source>Открыть файл артикулов</source>
        <translation>Open item file</translation>
    </message>
    <message>
        <source>Файлы кассиров(*.opr)|*.OPR|Все файлы (*.*)|*.*</source>
        <translation>Operator files(*.opr)|*.OPR|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Открыть файл кассиров</source>
        <translation>Open operator file</translation>
    </message>
    <message>
        <source>Сохранить файл кассиров</source>
        <translation>Save operator file</translation>
    </message>
    <message>
        <source>Файлы типов оплаты(*.opl)|*.OPL|Все файлы (*.*)|*.*</source>
        <translation>Payment type files(*.opl)|*.OPL|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Открыть файл типов оплаты</source>
        <translation>Open payment type file</translation>
    </message>
    <message>
        <source>Сохранить файл типов оплаты</source>
        <translation>Save payment type file</translation>
    </message>
    <message>
        <source>Файлы отделов(*.otd)|*.OTD|Все файлы (*.*)|*.*</source>
        <translation>Department files(*.otd)|*.OTD|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Открыть файл отделов</source>
        <translation>Open department file</translation>
    </message>
    <message>
        <source>Сохранить файл отделов</source>
        <translation>Save department file</translation>
    </message>
    <message>
        <source>Файлы параметров кассы(*.pak)|*.PAK|Все файлы (*.*)|*.*</source>
        <translation>ECR settings files(*.pak)|*.PAK|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Открыть файл параметров кассы</source>
        <translation>Open ECR settings file</translation>
    </message>
    <message>
        <source>Сохранить файл параметров кассы</source>
        <translation>Save ECR settings file</translation>
    </message>
    <message>
        <source>Файлы параметров чека(*.pac)|*.PAC|Все файлы (*.*)|*.*</source>
        <translation>Receipt settings files(*.pac)|*.PAC|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Открыть параметров чека</source>
        <translation>Open receipt settings file</translation>
    </message>
    <message>
        <source>Сохранить файл параметров чека</source>
        <translation>Save receipt settings file</translation>
    </message>
    <message>
        <source>Файлы служебной информации(*.slu)|*.SLU|Все файлы (*.*)|*.*</source>
        <translation>Service data files(*.slu)|*.SLU|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Открыть файл служебной информации</source>
        <translation>Open service data file</translation>
    </message>
    <message>
        <source>Сохранить файл артикулов на SD-диск</source>
        <translation>Save item file to SD card</translation>
    </message>
    <message>
        <source>Парк касс</source>
        <translation>ECR fleet</translation>
    </message>
    <message>
        <source>Открыть список касс</source>
        <translation>Open ECR list</translation>
    </message>
    <message>
        <source>ЭККА подключен в главном окне. Отключите его, чтобы работать с кассами списка.</source>
        <translation>An ECR is connected in the main window. Disconnect it to work with the ECRs of the list.</translation>
    </message>
    <message>
        <source>Последовательные порты не найдены.</source>
        <translation>No serial ports found.</translation>
    </message>
    <message>
        <source>Поиск ЭККА...</source>
        <translation>Searching for ECRs...</translation>
    </message>
    <message>
        <source>Поиск ЭККА: %1 (%2 из %3)</source>
        <translation>Searching for ECRs: %1 (%2 of %3)</translation>
    </message>
    <message>
        <source>В папке &quot;%1&quot; уже есть профили касс списка: всё, что в их папках есть, будет удалено.
Заменить их?</source>
        <translation>The folder &quot;%1&quot; already holds profiles of ECRs of the list: everything in their folders will be deleted.
Replace them?</translation>
    </message>
    <message>
        <source>Выполняется: касс %1</source>
        <translation>Running on %1 ECRs</translation>
    </message>
    <message>
        <source>Готово: %1 из %2</source>
        <translation>Done: %1 of %2</translation>
    </message>
    <message>
        <source>Ожидает</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1 с</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Попытка %1</source>
        <translation>Attempt %1</translation>
    </message>
    <message>
        <source>Выполняется</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>Сохранить отчёт</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Файлы CSV (*.csv);;Все файлы (*)</source>
        <translation>CSV files (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Кассы (порт скорость номер):</source>
        <translation>ECRs (port speed number):</translation>
    </message>
    <message>
        <source>Одна касса в строке: порт, скорость, номер ЭККА; # - примечание</source>
        <translation>One ECR a line: port, speed, ECR number; # starts a comment</translation>
    </message>
    <message>
        <source>Открыть список...</source>
        <translation>Open list...</translation>
    </message>
    <message>
        <source>Найти все</source>
        <translation>Find all</translation>
    </message>
    <message>
        <source>Найти кассы на всех последовательных портах</source>
        <translation>Search every serial port for ECRs</translation>
    </message>
    <message>
        <source>Действие:</source>
        <translation>Action:</translation>
    </message>
    <message>
        <source>Выполнить</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Выполнить действие на всех кассах списка</source>
        <translation>Run the action on every ECR of the list</translation>
    </message>
    <message>
        <source>Остановить поиск или работу на всех кассах</source>
        <translation>Stop the search or the work on every ECR</translation>
    </message>
    <message>
        <source>Порт</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Выполнение</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Сохранить отчёт...</source>
        <translation>Save report...</translation>
    </message>
    <message>
        <source>Сохранить итоги по кассам в файл CSV</source>
        <translation>Save the result of every ECR to a CSV file</translation>
    </message>
    <message>
        <source>Парк касс...</source>
        <translation>ECR fleet...</translation>
    </message>
</context>
</TS>
