<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Orvanta</name>
    <message>
        <source>Порт подключен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не подключена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 подключена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отключить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подключить</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Выбрать папку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбор папки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле %1 содержит символ %2, которого нет в кодировке Windows-1251. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Страница «%1» не сохраняется в файл: у неё нет файла таблицы.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Страница «%1» не открывается из файла: у неё нет файла таблицы.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл не сохранён.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка работы с файлом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMP files (*.BMP)|*.BMP|All files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузка логотипа из BMP-файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранение логотипа в BMP-файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программирование ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать эту справку.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порт, предложенный первым в списке портов (имя или путь).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Модель ЭККА, выбранная в списке моделей (имя или номер 0..4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записывать в файл каждый байт, переданный и принятый.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык окна: ru, uk или en (иначе язык из файла настроек, иначе язык системы).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программирование %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл настроек:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось сохранить выбор языка в файле настроек «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык интерфейса будет изменён при следующем запуске программы.</source>
        <translation>The language will change the next time the program starts.</translation>
    </message>
    <message>
        <source>Не удалось создать файл трассировки «%1».
Обмен с ЭККА идёт без трассировки.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подключить %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЭККА не подключен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» не является целым числом.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заголовок/рекламный текст (38 символов)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер аппарата:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оплата наличными:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сумма чека:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отключение в режиме регистрации:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контрастность печати:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контроль кода:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Звук клавиш:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отправления:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адаптер:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интерфейс:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открытие денежного ящика:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время открытия денежного ящика:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выкл. аппарата во время регистр.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Регистрация наличного количества:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не используется:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не обнулять обороты товаров:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим работы ПК:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим работы с ПК:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость работы с ПК:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество внутренних товаров:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип протокола:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Яркость матричного индикатора:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим работы  с весами Digi:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим порта 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим порта 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим работы с весами Digi:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Макс. допуст. сумма по чеку:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заголовок/рекламный текст (32 символа)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ширина (0/1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вкладка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Профиль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Укажите папку профиля.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отметьте хотя бы одну страницу.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Папка &quot;%1&quot; не пуста: всё, что в ней есть, будет удалено.
Заменить её профилем?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблицы ЭККА будут перезаписаны профилем из папки &quot;%1&quot;. Продолжить ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Страница %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 из %2): записей %3 из %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, осталось около %1 с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить сравнение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текстовые файлы (*.txt);;Все файлы (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Папка профиля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчеты не прочитаны.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ряд</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отдел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Группа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Налог</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>КНЛ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Штрих-код</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прз</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Клво прод</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Об. прод</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Клво возв</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Об. возв</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скидки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Последовательные порты не найдены. Укажите порт в поле &quot;Последовательный порт&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Символ «%1» (U+%2) отсутствует в кодировке Windows-1251. Текст не изменён.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле «%1»: символ «%2» (U+%3) отсутствует в кодировке Windows-1251. Запись не выполнена, в ЭККА ничего не отправлено.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Штрих-код2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О программе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заголовок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рекламный текст</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервис</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервисный текст</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разрешение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>растянуть/сжать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузить логотип из файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить логотип в файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записать логотип в ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прочитать логотип из ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество повторений при ошибке:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разрешение (0-1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разреш. для возвр. (0-1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название (10 симв.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сдача (0-1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрос (0-1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название отдела (22 символа)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Идентификатор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Знач. измен. вел.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перв. цифра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Втор. цифра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кол. поз. ид.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кол. поз. изм.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название операции возврата</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип (0 - 3))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разрядность (0 - 3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интервал кодирования</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Использовать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начало</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конец</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер первой записи в ЭККА:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подключить Datecs MP-550T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Последовательный <byte value="xd"/>
порт:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер ЭККА:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип ЭККА:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Найти</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запись SD карты (Neon)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записать в ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чтение SD карты (Neon)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прочитать из ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кодировка DOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить таблицу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Профиль...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - обычный режим:<byte value="xd"/>
1 - режим работы с многими отделами<byte value="xd"/>
2 - ресторанный режим</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - ящик открывается только для служебных чеков<byte value="xd"/>
1 - ящик открывается для всех типов чеков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 - перед оплатой всегда вводить сумму наличными</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - наличное количество уменьшается при продаже;<byte value="xd"/>
1 - наличное количество увеличивается при продаже;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - обнуляется при Z- отчете;<byte value="xd"/>
1 - не обнуляется;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - offline;<byte value="xd"/>
1 - offline ;<byte value="xd"/>
4 - режим подкачки;<byte value="xd"/>
5 - inline с подкачкой и offline в регистрации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>от 0 до 10000 (используется только если в поле 8 таблицы стоит 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - ПК, 1 - сканер, 2 - весы, 3 - терминал.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - ящик открывается при закрытии служебных чеков,<byte value="xd"/>
1 - ящик открывается при закрытии любого чека</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать логотипа пользователя:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - не печатать;<byte value="xd"/>
1 - печатать между чеками;<byte value="xd"/>
2 - печатать после клише;<byte value="xd"/>
3 - печатать после рекламного текста.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество строк в логотипе:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - логотип печататься не будет<byte value="xd"/>
1 - 200 - количество строк в логотипе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество строк рекламного текста:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - 4 (строки печатаются если они не пустые)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать в чеке количества покупок:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 - печатать в чеке общее количество покупок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать штрих-кода:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - не печатать<byte value="xd"/>
1-99 - высота штрихкода.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выделять чек пустыми строчками:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 - отделять в чеке продажи товаров пустой строкой от другой информации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество копий:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Служебные чеки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Высота символов в контрольной ленте:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - стандартная высота;<byte value="xd"/>
1 - уменьшенная вісота</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Служебное:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контрасность печати:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость работы со сканером:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дополнение:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(для режима подкачки)<byte value="xd"/>
1 - в каждом сообщении добавляется номер чекаи общая сумма по чеку;<byte value="xd"/>
0 - не добавляется</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показ. свобод. место при подкачке:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(при запросе внешнего товара указывается)<byte value="xd"/>
0 - номер товара в наборе;<byte value="xd"/>
1 - свободная ячейка куда будет подкачан товар</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрос разреш. аннул. всего чека:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(для режима подкачки)<byte value="xd"/>
0 - запрет аннулирования<byte value="xd"/>
1 - разрешение аннулирования</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контроль дубл. кодов и штрихкодов:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - контроль не выполняется<byte value="xd"/>
1 - контроль выполняется</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Весы:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - весы не подключены<byte value="xd"/>
1 - DIGI<byte value="xd"/>
2 - CAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обяз. введение суммы перед &quot;Оплата&quot;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оплата без сдачи чеком:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разреш. откл. ЭККА в реж. регистр.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим работы модема:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сброс оборот. тов. после Z-отчета:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость работы с ПК::</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разрешить откр. денежный ящик:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разрешение возврата товара:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Резерв:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество строк в конце чека:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество покупок в чеке:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Налог в чеке:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код товара в чеке:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выделение суммы свободными рядами:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество копий::</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество служебных чеков:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мелкий шрифт на контр. ленте:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контроль технического обслуживания:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подтверждение аннулирования чека:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Работа с в Windows кодировке:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Использование клавиши ЧЕК:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Резерв::</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Передача в ПК первого свободногоь номера:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Работа с карточкой:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - не печатать, 1 - печатать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество точек в логотипе по X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0-192 (0 - логотип не печатается)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество точек в логотипе по Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0-999 (0 - логотип не печатается)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рекламный текст:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1- печатается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать в чеке количество покупок:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 - печатается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код товара:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 - печать при каждой продаже</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество-цена вместе:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество всегда:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1- печатать всегда количество при продаже</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копия:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - 3 (разрешение печати последнего чека до трех копий)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Штрих-код тип:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - непечатать;<byte value="xd"/>
1 - EAN13;<byte value="xd"/>
2 - CODE128C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Штрих-код высота:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Штрих-код ширина:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порт1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порт2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - 250 (УСТАНОВКУ ДЕЛАТЬ ТОЛЬКО СЕРВИСНОМУ ИНЖЕНЕРУ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - весы не подключены,<byte value="xd"/>
1 - Digi,<byte value="xd"/>
2 - CAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1- работа с выводом цены товара на весы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Карточка:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - карточка не используется<byte value="xd"/>
1 - 4 один из безналичных видов оплат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость ридера:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - inline в режиме OffLine<byte value="xd"/>
1 - inline в режиме Регистрация<byte value="xd"/>
4 - online с подкачкой<byte value="xd"/>
5 - online с подкачкой + inline в режиме Регистрация</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кол-во внутренних товаров:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - 5000<byte value="xd"/>
Используется только в режиме 1 работы с ПК </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 - при работе с ПК в режиме online-регистрации<byte value="xd"/>
 в каждом сообщении добавляется номерчека и<byte value="xd"/>
сумма по чеку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показывать свободное место при подкачки::</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 - в запросе подкачки указывается место, кудабудет подкачен товар</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрос разрешения аннулирования всего чека:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 - работает только в режиме подкачки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 - использовать DHCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адрес:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP/IP адрес эквайера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порт:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер порта TCP/IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Период запросов (мин):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Период запросов на передачу данных к эквайеру в минутах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Период повторений (сек)::</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Период повторений при ошибке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предупреждение:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - карточка не используется<byte value="xd"/>
1 - 4 один из безналичных видоа оплат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Действующий:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - отключен, 1 - действует</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оператор:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Идентификатор оператора (24 символа)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APN - 24 символа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пароль:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пароль доступа к оператору (8 символов)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Счет:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер счета (16 символов)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адрес РРО:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Маска подсети:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адрес шлюза:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Папка профиля:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Страницы:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить из ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прочитать отмеченные страницы из ЭККА в папку профиля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записать отмеченные страницы профиля в ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сравнить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сравнить таблицы ЭККА с профилем</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остановить сохранение, запись или сравнение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Различия:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Страница</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запись</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить сравнение...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>обороты по артикулам</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>обороты по отделам</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>обороты по группам товаров</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>обороты по операторам</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>обороты по налогам</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>обороты по оплатам</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>обороты по операциям за смену</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установить все</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить все</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>разделитель между полями</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чтение отчетов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>База продаж SD-карты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбрать местонахождение файлов:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузить продажи с SD карты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить продажи в файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы заголовков и рекл. текста(*.hft)|*.HFT|Все файлы (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть файл заголовка и рекламного текста</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить файл заголовка и рекламного текста</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы артикулов(*.art)|*.ART|Все файлы (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить файл артикулов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть файл артикулов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы кассиров(*.opr)|*.OPR|Все файлы (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть файл кассиров</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить файл кассиров</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы типов оплаты(*.opl)|*.OPL|Все файлы (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть файл типов оплаты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить файл типов оплаты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы отделов(*.otd)|*.OTD|Все файлы (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть файл отделов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить файл отделов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы параметров кассы(*.pak)|*.PAK|Все файлы (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть файл параметров кассы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить файл параметров кассы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы параметров чека(*.pac)|*.PAC|Все файлы (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть параметров чека</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить файл параметров чека</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы служебной информации(*.slu)|*.SLU|Все файлы (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть файл служебной информации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить файл артикулов на SD-диск</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
