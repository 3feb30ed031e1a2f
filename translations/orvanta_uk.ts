<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru">
<context>
    <name>Orvanta</name>
    <message>
        <source>Порт подключен</source>
        <translation>Порт відкрито</translation>
    </message>
    <message>
        <source>Не подключена</source>
        <translation>Не підключено</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>%1 подключена</source>
        <translation>%1 підключено</translation>
    </message>
    <message>
        <source>Отключить</source>
        <translation>Відключити</translation>
    </message>
    <message>
        <source>Подключить</source>
        <translation>Підключити</translation>
    </message>
    <message>
        <source>Выбрать папку</source>
        <translation>Вибрати папку</translation>
    </message>
    <message>
        <source>Выбор папки</source>
        <translation>Вибір папки</translation>
    </message>
    <message>
        <source>Поле %1 содержит символ %2, которого нет в кодировке Windows-1251. %3</source>
        <translation>Поле %1 містить символ %2, якого немає в кодуванні Windows-1251. %3</translation>
    </message>
    <message>
        <source>Страница «%1» не сохраняется в файл: у неё нет файла таблицы.</source>
        <translation>Сторінка «%1» не зберігається у файл: у неї немає файлу таблиці.</translation>
    </message>
    <message>
        <source>Страница «%1» не открывается из файла: у неё нет файла таблицы.</source>
        <translation>Сторінка «%1» не відкривається з файлу: у неї немає файлу таблиці.</translation>
    </message>
    <message>
        <source>Файл не сохранён.</source>
        <translation>Файл не збережено.</translation>
    </message>
    <message>
        <source>Ошибка работы с файлом</source>
        <translation>Помилка роботи з файлом</translation>
    </message>
    <message>
        <source>BMP files (*.BMP)|*.BMP|All files (*.*)|*.*</source>
        <translation>Файли BMP (*.BMP)|*.BMP|Усі файли (*.*)|*.*</translation>
    </message>
    <message>
        <source>Загрузка логотипа из BMP-файла</source>
        <translation>Завантаження логотипа з BMP-файлу</translation>
    </message>
    <message>
        <source>Сохранение логотипа в BMP-файл</source>
        <translation>Збереження логотипа в BMP-файл</translation>
    </message>
    <message>
        <source>Программирование ЭККА</source>
        <translation>Програмування ЕККА</translation>
    </message>
    <message>
        <source>Показать эту справку.</source>
        <translation>Показати цю довідку.</translation>
    </message>
    <message>
        <source>Порт, предложенный первым в списке портов (имя или путь).</source>
        <translation>Порт, запропонований першим у списку портів (ім&apos;я або шлях).</translation>
    </message>
    <message>
        <source>Модель ЭККА, выбранная в списке моделей (имя или номер 0..4).</source>
        <translation>Модель ЕККА, вибрана в списку моделей (назва або номер 0..4).</translation>
    </message>
    <message>
        <source>Записывать в файл каждый байт, переданный и принятый.</source>
        <translation>Записувати у файл кожен байт, переданий і прийнятий.</translation>
    </message>
    <message>
        <source>Язык окна: ru, uk или en (иначе язык из файла настроек, иначе язык системы).</source>
        <translation>Мова вікна: ru, uk або en (інакше мова з файлу налаштувань, інакше мова системи).</translation>
    </message>
    <message>
        <source>Программирование %1</source>
        <translation>Програмування %1</translation>
    </message>
    <message>
        <source>Файл настроек:
</source>
        <translation>Файл налаштувань:
</translation>
    </message>
    <message>
        <source>Не удалось сохранить выбор языка в файле настроек «%1».</source>
        <translation>Не вдалося зберегти вибір мови у файлі налаштувань «%1».</translation>
    </message>
    <message>
        <source>Язык интерфейса будет изменён при следующем запуске программы.</source>
        <translation>Мову інтерфейсу буде змінено під час наступного запуску програми.</translation>
    </message>
    <message>
        <source>Не удалось создать файл трассировки «%1».
Обмен с ЭККА идёт без трассировки.</source>
        <translation>Не вдалося створити файл трасування «%1».
Обмін з ЕККА йде без трасування.</translation>
    </message>
    <message>
        <source>Подключить %1</source>
        <translation>Підключити %1</translation>
    </message>
    <message>
        <source>ЭККА не подключен</source>
        <translation>ЕККА не підключено</translation>
    </message>
    <message>
        <source>«%1» не является целым числом.</source>
        <translation>«%1» не є цілим числом.</translation>
    </message>
    <message>
        <source>Заголовок/рекламный текст (38 символов)</source>
        <translation>Заголовок/рекламний текст (38 символів)</translation>
    </message>
    <message>
        <source>Номер аппарата:</source>
        <translation>Номер апарата:</translation>
    </message>
    <message>
        <source>Оплата наличными:</source>
        <translation>Оплата готівкою:</translation>
    </message>
    <message>
        <source>Сумма чека:</source>
        <translation>Сума чека:</translation>
    </message>
    <message>
        <source>Отключение в режиме регистрации:</source>
        <translation>Вимкнення в режимі реєстрації:</translation>
    </message>
    <message>
        <source>Контрастность печати:</source>
        <translation>Контрастність друку:</translation>
    </message>
    <message>
        <source>Контроль кода:</source>
        <translation>Контроль коду:</translation>
    </message>
    <message>
        <source>Звук клавиш:</source>
        <translation>Звук клавіш:</translation>
    </message>
    <message>
        <source>Отправления:</source>
        <translation>Надсилання:</translation>
    </message>
    <message>
        <source>Адаптер:</source>
        <translation>Адаптер:</translation>
    </message>
    <message>
        <source>Интерфейс:</source>
        <translation>Інтерфейс:</translation>
    </message>
    <message>
        <source>Тип:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Открытие денежного ящика:</source>
        <translation>Відкриття грош. скриньки:</translation>
    </message>
    <message>
        <source>Время открытия денежного ящика:</source>
        <translation>Час відкриття грош. скриньки:</translation>
    </message>
    <message>
        <source>Выкл. аппарата во время регистр.:</source>
        <translation>Вимк. апарата під час реєстр.:</translation>
    </message>
    <message>
        <source>Регистрация наличного количества:</source>
        <translation>Реєстрація наявної кількості:</translation>
    </message>
    <message>
        <source>Не используется:</source>
        <translation>Не задіяно:</translation>
    </message>
    <message>
        <source>Не обнулять обороты товаров:</source>
        <translation>Не обнуляти обороти товарів:</translation>
    </message>
    <message>
        <source>Режим работы ПК:</source>
        <translation>Режим роботи ПК:</translation>
    </message>
    <message>
        <source>Режим работы с ПК:</source>
        <translation>Режим роботи з ПК:</translation>
    </message>
    <message>
        <source>Скорость работы с ПК:</source>
        <translation>Швидк. роботи з ПК:</translation>
    </message>
    <message>
        <source>Количество внутренних товаров:</source>
        <translation>Кількість внутрішніх товарів:</translation>
    </message>
    <message>
        <source>Тип протокола:</source>
        <translation>Тип протоколу:</translation>
    </message>
    <message>
        <source>Яркость матричного индикатора:</source>
        <translation>Яскравість матр. індикатора:</translation>
    </message>
    <message>
        <source>Режим работы  с весами Digi:</source>
        <translation>Режим роботи з вагами Digi:</translation>
    </message>
    <message>
        <source>Режим порта 1:</source>
        <translation>Режим порту 1:</translation>
    </message>
    <message>
        <source>Режим порта 2:</source>
        <translation>Режим порту 2:</translation>
    </message>
    <message>
        <source>Режим работы с весами Digi:</source>
        <translation>Режим роботи з вагами Digi:</translation>
    </message>
    <message>
        <source>Макс. допуст. сумма по чеку:</source>
        <translation>Макс. допуст. сума чека:</translation>
    </message>
    <message>
        <source>Заголовок/рекламный текст (32 символа)</source>
        <translation>Заголовок/рекламний текст (32 символи)</translation>
    </message>
    <message>
        <source>Ширина (0/1)</source>
        <translation>Ширина (0/1)</translation>
    </message>
    <message>
        <source>Вкладка</source>
        <translation>Вкладка</translation>
    </message>
    <message>
        <source>Профиль</source>
        <translation>Профіль</translation>
    </message>
    <message>
        <source>Укажите папку профиля.</source>
        <translation>Вкажіть папку профілю.</translation>
    </message>
    <message>
        <source>Отметьте хотя бы одну страницу.</source>
        <translation>Позначте хоча б одну сторінку.</translation>
    </message>
    <message>
        <source>Папка &quot;%1&quot; не пуста: всё, что в ней есть, будет удалено.
Заменить её профилем?</source>
        <translation>Папка &quot;%1&quot; не порожня: усе, що в ній є, буде видалено.
Замінити її профілем?</translation>
    </message>
    <message>
        <source>Таблицы ЭККА будут перезаписаны профилем из папки &quot;%1&quot;. Продолжить ?</source>
        <translation>Таблиці ЕККА буде перезаписано профілем з папки &quot;%1&quot;. Продовжити?</translation>
    </message>
    <message>
        <source>Страница %1</source>
        <translation>Сторінка %1</translation>
    </message>
    <message>
        <source> (%1 из %2): записей %3 из %4</source>
        <translation> (%1 з %2): записів %3 з %4</translation>
    </message>
    <message>
        <source>, осталось около %1 с</source>
        <translation>, залишилося близько %1 с</translation>
    </message>
    <message>
        <source>Сохранить сравнение</source>
        <translation>Зберегти порівняння</translation>
    </message>
    <message>
        <source>Текстовые файлы (*.txt);;Все файлы (*)</source>
        <translation>Текстові файли (*.txt);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Папка профиля</source>
        <translation>Папка профілю</translation>
    </message>
    <message>
        <source>Отчеты не прочитаны.</source>
        <translation>Звіти не прочитано.</translation>
    </message>
    <message>
        <source>Ряд</source>
        <translation>Ряд</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Цена</source>
        <translation>Ціна</translation>
    </message>
    <message>
        <source>Количество</source>
        <translation>Кількість</translation>
    </message>
    <message>
        <source>Отдел</source>
        <translation>Відділ</translation>
    </message>
    <message>
        <source>Группа</source>
        <translation>Група</translation>
    </message>
    <message>
        <source>Налог</source>
        <translation>Подат.</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>КНЛ</source>
        <translation>КНЛ</translation>
    </message>
    <message>
        <source>Штрих-код</source>
        <translation>Штрих-код</translation>
    </message>
    <message>
        <source>Прз</source>
        <translation>Озн</translation>
    </message>
    <message>
        <source>Клво прод</source>
        <translation>К-ть прод</translation>
    </message>
    <message>
        <source>Об. прод</source>
        <translation>Об. прод</translation>
    </message>
    <message>
        <source>Клво возв</source>
        <translation>К-ть пов</translation>
    </message>
    <message>
        <source>Об. возв</source>
        <translation>Об. пов</translation>
    </message>
    <message>
        <source>Скидки</source>
        <translation>Знижки</translation>
    </message>
    <message>
        <source>Поиск ЭККА</source>
        <translation>Пошук ЕККА</translation>
    </message>
    <message>
        <source>Последовательные порты не найдены. Укажите порт в поле &quot;Последовательный порт&quot;.</source>
        <translation>Послідовні порти не знайдено. Вкажіть порт у полі &quot;Послідовний порт&quot;.</translation>
    </message>
    <message>
        <source>Символ «%1» (U+%2) отсутствует в кодировке Windows-1251. Текст не изменён.</source>
        <translation>Символ «%1» (U+%2) відсутній у кодуванні Windows-1251. Текст не змінено.</translation>
    </message>
    <message>
        <source>Поле «%1»: символ «%2» (U+%3) отсутствует в кодировке Windows-1251. Запись не выполнена, в ЭККА ничего не отправлено.</source>
        <translation>Поле «%1»: символ «%2» (U+%3) відсутній у кодуванні Windows-1251. Запис не виконано, в ЕККА нічого не надіслано.</translation>
    </message>
    <message>
        <source>Штрих-код2</source>
        <translation>Штрих-код2</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Язык интерфейса:</source>
        <translation>Мова інтерфейсу:</translation>
    </message>
    <message>
        <source> 
ПО Orvanta Версия %1 %2
Программирование/считывание 
таблиц для ЭККА + отчеты
Datecs MP-550T, Datecs MP-50 Junior, Neon (включая SD карту),
Datecs MP-50.43, Neon-W</source>
        <translation> 
ПЗ Orvanta Версія %1 %2
Програмування/зчитування
таблиць для ЕККА + звіти
Datecs MP-550T, Datecs MP-50 Junior, Neon (з SD-картою),
Datecs MP-50.43, Neon-W</translation>
    </message>
    <message>
        <source>Заголовок</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Рекламный текст</source>
        <translation>Рекламний текст</translation>
    </message>
    <message>
        <source>Сервис</source>
        <translation>Сервіс</translation>
    </message>
    <message>
        <source>Сервисный текст</source>
        <translation>Сервісний текст</translation>
    </message>
    <message>
        <source>Строка</source>
        <translation>Рядок</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Ім&apos;я</translation>
    </message>
    <message>
        <source>Разрешение</source>
        <translation>Дозвіл</translation>
    </message>
    <message>
        <source>растянуть/сжать</source>
        <translation>масштабувати</translation>
    </message>
    <message>
        <source>Загрузить логотип из файла</source>
        <translation>Завантажити логотип з файлу</translation>
    </message>
    <message>
        <source>Сохранить логотип в файл</source>
        <translation>Зберегти логотип у файл</translation>
    </message>
    <message>
        <source>Записать логотип в ЭККА</source>
        <translation>Записати логотип в ЕККА</translation>
    </message>
    <message>
        <source>Прочитать логотип из ЭККА</source>
        <translation>Прочитати логотип з ЕККА</translation>
    </message>
    <message>
        <source>Количество повторений при ошибке:</source>
        <translation>Кількість повторів при помилці:</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Разрешение (0-1)</source>
        <translation>Дозвіл (0-1)</translation>
    </message>
    <message>
        <source>Разреш. для возвр. (0-1)</source>
        <translation>Дозв. для повер. (0-1)</translation>
    </message>
    <message>
        <source>Название (10 симв.)</source>
        <translation>Назва (10 симв.)</translation>
    </message>
    <message>
        <source>Сдача (0-1)</source>
        <translation>Решта (0-1)</translation>
    </message>
    <message>
        <source>Запрос (0-1)</source>
        <translation>Запит (0-1)</translation>
    </message>
    <message>
        <source>Название отдела (22 символа)</source>
        <translation>Назва відділу (22 символи)</translation>
    </message>
    <message>
        <source>Идентификатор</source>
        <translation>Ідентифікатор</translation>
    </message>
    <message>
        <source>Знач. измен. вел.</source>
        <translation>Знач. змін. вел.</translation>
    </message>
    <message>
        <source>Перв. цифра</source>
        <translation>Перша цифра</translation>
    </message>
    <message>
        <source>Втор. цифра</source>
        <translation>Друга цифра</translation>
    </message>
    <message>
        <source>Кол. поз. ид.</source>
        <translation>К-ть поз. ід.</translation>
    </message>
    <message>
        <source>Кол. поз. изм.</source>
        <translation>К-ть поз. зм.</translation>
    </message>
    <message>
        <source>Название операции возврата</source>
        <translation>Назва операції повернення</translation>
    </message>
    <message>
        <source>Тип (0 - 3))</source>
        <translation>Тип (0 - 3)</translation>
    </message>
    <message>
        <source>Разрядность (0 - 3)</source>
        <translation>Розрядність (0 - 3)</translation>
    </message>
    <message>
        <source>Интервал кодирования</source>
        <translation>Інтервал кодування</translation>
    </message>
    <message>
        <source>Использовать</source>
        <translation>Використати</translation>
    </message>
    <message>
        <source>Начало</source>
        <translation>Від</translation>
    </message>
    <message>
        <source>Конец</source>
        <translation>До</translation>
    </message>
    <message>
        <source>Номер первой записи в ЭККА:</source>
        <translation>Перший запис в ЕККА:</translation>
    </message>
    <message>
        <source>Подключить Datecs MP-550T</source>
        <translation>Підключити Datecs MP-550T</translation>
    </message>
    <message>
        <source>Последовательный <byte value="xd"/>
порт:</source>
        <translation>Послідовний<byte value="xd"/>
порт:</translation>
    </message>
    <message>
        <source>Скорость:</source>
        <translation>Швидкість:</translation>
    </message>
    <message>
        <source>Номер ЭККА:</source>
        <translation>Номер ЕККА:</translation>
    </message>
    <message>
        <source>Тип ЭККА:</source>
        <translation>Тип ЕККА:</translation>
    </message>
    <message>
        <source>Найти</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Запись SD карты (Neon)</source>
        <translation>Запис SD-карти (Neon)</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Записать в ЭККА</source>
        <translation>Записати в ЕККА</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Чтение SD карты (Neon)</source>
        <translation>Читати SD-карту (Neon)</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Прочитать из ЭККА</source>
        <translation>Прочитати з ЕККА</translation>
    </message>
    <message>
        <source>Кодировка DOS</source>
        <translation>Кодування DOS</translation>
    </message>
    <message>
        <source>Очистить таблицу</source>
        <translation>Очистити таблицю</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Профиль...</source>
        <translation>Профіль...</translation>
    </message>
    <message>
        <source>0 - обычный режим:<byte value="xd"/>
1 - режим работы с многими отделами<byte value="xd"/>
2 - ресторанный режим</source>
        <translation>0 - звичайний режим:<byte value="xd"/>
1 - режим роботи з багатьма відділами<byte value="xd"/>
2 - ресторанний режим</translation>
    </message>
    <message>
        <source>0 - ящик открывается только для служебных чеков<byte value="xd"/>
1 - ящик открывается для всех типов чеков</source>
        <translation>0 - скринька відкривається лише для службових чеків<byte value="xd"/>
1 - скринька відкривається для всіх типів чеків</translation>
    </message>
    <message>
        <source>1 - перед оплатой всегда вводить сумму наличными</source>
        <translation>1 - перед оплатою завжди вводити суму готівкою</translation>
    </message>
    <message>
        <source>0 - наличное количество уменьшается при продаже;<byte value="xd"/>
1 - наличное количество увеличивается при продаже;</source>
        <translation>0 - наявна кількість зменшується під час продажу;<byte value="xd"/>
1 - наявна кількість збільшується під час продажу;</translation>
    </message>
    <message>
        <source>0 - обнуляется при Z- отчете;<byte value="xd"/>
1 - не обнуляется;</source>
        <translation>0 - обнуляється при Z-звіті;<byte value="xd"/>
1 - не обнуляється;</translation>
    </message>
    <message>
        <source>0 - offline;<byte value="xd"/>
1 - offline ;<byte value="xd"/>
4 - режим подкачки;<byte value="xd"/>
5 - inline с подкачкой и offline в регистрации</source>
        <translation>0 - offline;<byte value="xd"/>
1 - offline;<byte value="xd"/>
4 - режим підкачки;<byte value="xd"/>
5 - inline з підкачкою та offline у реєстрації</translation>
    </message>
    <message>
        <source>от 0 до 10000 (используется только если в поле 8 таблицы стоит 1)</source>
        <translation>від 0 до 10000 (використовується, лише якщо в полі 8 таблиці стоїть 1)</translation>
    </message>
    <message>
        <source>0 - ПК, 1 - сканер, 2 - весы, 3 - терминал.</source>
        <translation>0 - ПК, 1 - сканер, 2 - ваги, 3 - термінал.</translation>
    </message>
    <message>
        <source>0 - ящик открывается при закрытии служебных чеков,<byte value="xd"/>
1 - ящик открывается при закрытии любого чека</source>
        <translation>0 - скринька відкривається при закритті службових чеків,<byte value="xd"/>
1 - скринька відкривається при закритті будь-якого чека</translation>
    </message>
    <message>
        <source>Печать логотипа пользователя:</source>
        <translation>Друк логотипа користувача:</translation>
    </message>
    <message>
        <source>0 - не печатать;<byte value="xd"/>
1 - печатать между чеками;<byte value="xd"/>
2 - печатать после клише;<byte value="xd"/>
3 - печатать после рекламного текста.</source>
        <translation>0 - не друкувати;<byte value="xd"/>
1 - друкувати між чеками;<byte value="xd"/>
2 - друкувати після кліше;<byte value="xd"/>
3 - друкувати після рекламного тексту.</translation>
    </message>
    <message>
        <source>Количество строк в логотипе:</source>
        <translation>Кількість рядків у логотипі:</translation>
    </message>
    <message>
        <source>0 - логотип печататься не будет<byte value="xd"/>
1 - 200 - количество строк в логотипе</source>
        <translation>0 - логотип не друкуватиметься<byte value="xd"/>
1 - 200 - кількість рядків у логотипі</translation>
    </message>
    <message>
        <source>Количество строк рекламного текста:</source>
        <translation>Кількість рядків рекламного тексту:</translation>
    </message>
    <message>
        <source>0 - 4 (строки печатаются если они не пустые)</source>
        <translation>0 - 4 (рядки друкуються, якщо вони не порожні)</translation>
    </message>
    <message>
        <source>Печать в чеке количества покупок:</source>
        <translation>Друк у чеку кількості покупок:</translation>
    </message>
    <message>
        <source>1 - печатать в чеке общее количество покупок</source>
        <translation>1 - друкувати в чеку загальну кількість покупок</translation>
    </message>
    <message>
        <source>Печать штрих-кода:</source>
        <translation>Друк штрих-коду:</translation>
    </message>
    <message>
        <source>0 - не печатать<byte value="xd"/>
1-99 - высота штрихкода.</source>
        <translation>0 - не друкувати<byte value="xd"/>
1-99 - висота штрих-коду.</translation>
    </message>
    <message>
        <source>Выделять чек пустыми строчками:</source>
        <translation>Виділяти чек порожніми рядками:</translation>
    </message>
    <message>
        <source>1 - отделять в чеке продажи товаров пустой строкой от другой информации</source>
        <translation>1 - відокремлювати в чеку продажі товарів порожнім рядком від іншої інформації</translation>
    </message>
    <message>
        <source>Количество копий:</source>
        <translation>Кількість копій:</translation>
    </message>
    <message>
        <source>Служебные чеки:</source>
        <translation>Службові чеки:</translation>
    </message>
    <message>
        <source>Высота символов в контрольной ленте:</source>
        <translation>Висота символів на контр. стрічці:</translation>
    </message>
    <message>
        <source>0 - стандартная высота;<byte value="xd"/>
1 - уменьшенная вісота</source>
        <translation>0 - стандартна висота;<byte value="xd"/>
1 - зменшена висота</translation>
    </message>
    <message>
        <source>Служебное:</source>
        <translation>Службове:</translation>
    </message>
    <message>
        <source>Контрасность печати:</source>
        <translation>Контрастність друку:</translation>
    </message>
    <message>
        <source>Скорость работы со сканером:</source>
        <translation>Швидк. роботи зі сканером:</translation>
    </message>
    <message>
        <source>Дополнение:</source>
        <translation>Доповнення:</translation>
    </message>
    <message>
        <source>(для режима подкачки)<byte value="xd"/>
1 - в каждом сообщении добавляется номер чекаи общая сумма по чеку;<byte value="xd"/>
0 - не добавляется</source>
        <translation>(для режиму підкачки)<byte value="xd"/>
1 - у кожне повідомлення додається номер чека і загальна сума чека;<byte value="xd"/>
0 - не додається</translation>
    </message>
    <message>
        <source>Показ. свобод. место при подкачке:</source>
        <translation>Показ. вільне місце при підкачці:</translation>
    </message>
    <message>
        <source>(при запросе внешнего товара указывается)<byte value="xd"/>
0 - номер товара в наборе;<byte value="xd"/>
1 - свободная ячейка куда будет подкачан товар</source>
        <translation>(вказується при запиті зовнішнього товару)<byte value="xd"/>
0 - номер товару в наборі;<byte value="xd"/>
1 - вільна комірка, куди буде підкачано товар</translation>
    </message>
    <message>
        <source>Запрос разреш. аннул. всего чека:</source>
        <translation>Запит дозв. анул. всього чека:</translation>
    </message>
    <message>
        <source>(для режима подкачки)<byte value="xd"/>
0 - запрет аннулирования<byte value="xd"/>
1 - разрешение аннулирования</source>
        <translation>(для режиму підкачки)<byte value="xd"/>
0 - заборона анулювання<byte value="xd"/>
1 - дозвіл анулювання</translation>
    </message>
    <message>
        <source>Контроль дубл. кодов и штрихкодов:</source>
        <translation>Контроль дубл. кодів і штрихкодів:</translation>
    </message>
    <message>
        <source>0 - контроль не выполняется<byte value="xd"/>
1 - контроль выполняется</source>
        <translation>0 - контроль не виконується<byte value="xd"/>
1 - контроль виконується</translation>
    </message>
    <message>
        <source>Весы:</source>
        <translation>Ваги:</translation>
    </message>
    <message>
        <source>0 - весы не подключены<byte value="xd"/>
1 - DIGI<byte value="xd"/>
2 - CAS</source>
        <translation>0 - ваги не підключено<byte value="xd"/>
1 - DIGI<byte value="xd"/>
2 - CAS</translation>
    </message>
    <message>
        <source>Обяз. введение суммы перед &quot;Оплата&quot;:</source>
        <translation>Обов. введення суми перед &quot;Оплата&quot;:</translation>
    </message>
    <message>
        <source>Оплата без сдачи чеком:</source>
        <translation>Оплата чеком без решти:</translation>
    </message>
    <message>
        <source>Разреш. откл. ЭККА в реж. регистр.:</source>
        <translation>Дозв. вимк. ЕККА в реж. реєстр.:</translation>
    </message>
    <message>
        <source>Режим работы модема:</source>
        <translation>Режим роботи модема:</translation>
    </message>
    <message>
        <source>Сброс оборот. тов. после Z-отчета:</source>
        <translation>Скид. оборот. тов. після Z-звіту:</translation>
    </message>
    <message>
        <source>Скорость работы с ПК::</source>
        <translation>Швидк. роботи з ПК:</translation>
    </message>
    <message>
        <source>Разрешить откр. денежный ящик:</source>
        <translation>Дозв. відкр. грошову скриньку:</translation>
    </message>
    <message>
        <source>Разрешение возврата товара:</source>
        <translation>Дозвіл повернення товару:</translation>
    </message>
    <message>
        <source>Резерв:</source>
        <translation>Резерв:</translation>
    </message>
    <message>
        <source>Количество строк в конце чека:</source>
        <translation>Кількість рядків у кінці чека:</translation>
    </message>
    <message>
        <source>Количество покупок в чеке:</source>
        <translation>Кількість покупок у чеку:</translation>
    </message>
    <message>
        <source>Налог в чеке:</source>
        <translation>Податок чека:</translation>
    </message>
    <message>
        <source>Код товара в чеке:</source>
        <translation>Код товару в чеку:</translation>
    </message>
    <message>
        <source>Выделение суммы свободными рядами:</source>
        <translation>Виділення суми вільними рядами:</translation>
    </message>
    <message>
        <source>Количество копий::</source>
        <translation>Кількість копій:</translation>
    </message>
    <message>
        <source>Количество служебных чеков:</source>
        <translation>Кількість службових чеків:</translation>
    </message>
    <message>
        <source>Мелкий шрифт на контр. ленте:</source>
        <translation>Дрібний шрифт контр. стрічки:</translation>
    </message>
    <message>
        <source>Контроль технического обслуживания:</source>
        <translation>Контроль технічного обслуговування:</translation>
    </message>
    <message>
        <source>Подтверждение аннулирования чека:</source>
        <translation>Підтвердження анулювання чека:</translation>
    </message>
    <message>
        <source>Работа с в Windows кодировке:</source>
        <translation>Робота в кодуванні Windows:</translation>
    </message>
    <message>
        <source>Использование клавиши ЧЕК:</source>
        <translation>Використання клавіші ЧЕК:</translation>
    </message>
    <message>
        <source>Резерв::</source>
        <translation>Резерв:</translation>
    </message>
    <message>
        <source>Передача в ПК первого свободногоь номера:</source>
        <translation>Передача в ПК першого вільного номера:</translation>
    </message>
    <message>
        <source>Работа с карточкой:</source>
        <translation>Робота з карткою:</translation>
    </message>
    <message>
        <source>0 - не печатать, 1 - печатать</source>
        <translation>0 - не друкувати, 1 - друкувати</translation>
    </message>
    <message>
        <source>Количество точек в логотипе по X:</source>
        <translation>Кількість точок у логотипі по X:</translation>
    </message>
    <message>
        <source>0-192 (0 - логотип не печатается)</source>
        <translation>0-192 (0 - логотип не друкується)</translation>
    </message>
    <message>
        <source>Количество точек в логотипе по Y:</source>
        <translation>Кількість точок у логотипі по Y:</translation>
    </message>
    <message>
        <source>0-999 (0 - логотип не печатается)</source>
        <translation>0-999 (0 - логотип не друкується)</translation>
    </message>
    <message>
        <source>Рекламный текст:</source>
        <translation>Рекламний текст:</translation>
    </message>
    <message>
        <source>1- печатается</source>
        <translation>1 - друкується</translation>
    </message>
    <message>
        <source>Печать в чеке количество покупок:</source>
        <translation>Друк у чеку кількості покупок:</translation>
    </message>
    <message>
        <source>1 - печатается</source>
        <translation>1 - друкується</translation>
    </message>
    <message>
        <source>Код товара:</source>
        <translation>Код товару:</translation>
    </message>
    <message>
        <source>1 - печать при каждой продаже</source>
        <translation>1 - друк при кожному продажу</translation>
    </message>
    <message>
        <source>Количество-цена вместе:</source>
        <translation>Кількість і ціна разом:</translation>
    </message>
    <message>
        <source>Количество всегда:</source>
        <translation>Кількість завжди:</translation>
    </message>
    <message>
        <source>1- печатать всегда количество при продаже</source>
        <translation>1 - завжди друкувати кількість при продажу</translation>
    </message>
    <message>
        <source>Копия:</source>
        <translation>Копія:</translation>
    </message>
    <message>
        <source>0 - 3 (разрешение печати последнего чека до трех копий)</source>
        <translation>0 - 3 (дозвіл друку до трьох копій останнього чека)</translation>
    </message>
    <message>
        <source>Штрих-код тип:</source>
        <translation>Штрих-код тип:</translation>
    </message>
    <message>
        <source>0 - непечатать;<byte value="xd"/>
1 - EAN13;<byte value="xd"/>
2 - CODE128C</source>
        <translation>0 - не друкувати;<byte value="xd"/>
1 - EAN13;<byte value="xd"/>
2 - CODE128C</translation>
    </message>
    <message>
        <source>Штрих-код высота:</source>
        <translation>Штрих-код висота:</translation>
    </message>
    <message>
        <source>Штрих-код ширина:</source>
        <translation>Штрих-код ширина:</translation>
    </message>
    <message>
        <source>Порт1:</source>
        <translation>Порт1:</translation>
    </message>
    <message>
        <source>Порт2:</source>
        <translation>Порт2:</translation>
    </message>
    <message>
        <source>0 - 250 (УСТАНОВКУ ДЕЛАТЬ ТОЛЬКО СЕРВИСНОМУ ИНЖЕНЕРУ)</source>
        <translation>0 - 250 (ВСТАНОВЛЮЄ ЛИШЕ СЕРВІСНИЙ ІНЖЕНЕР)</translation>
    </message>
    <message>
        <source>0 - весы не подключены,<byte value="xd"/>
1 - Digi,<byte value="xd"/>
2 - CAS</source>
        <translation>0 - ваги не підключено,<byte value="xd"/>
1 - Digi,<byte value="xd"/>
2 - CAS</translation>
    </message>
    <message>
        <source>1- работа с выводом цены товара на весы</source>
        <translation>1 - робота з виведенням ціни товару на ваги</translation>
    </message>
    <message>
        <source>Карточка:</source>
        <translation>Картка:</translation>
    </message>
    <message>
        <source>0 - карточка не используется<byte value="xd"/>
1 - 4 один из безналичных видов оплат</source>
        <translation>0 - картка не використовується<byte value="xd"/>
1 - 4 один із безготівкових видів оплати</translation>
    </message>
    <message>
        <source>Скорость ридера:</source>
        <translation>Швидк. рідера:</translation>
    </message>
    <message>
        <source>0 - inline в режиме OffLine<byte value="xd"/>
1 - inline в режиме Регистрация<byte value="xd"/>
4 - online с подкачкой<byte value="xd"/>
5 - online с подкачкой + inline в режиме Регистрация</source>
        <translation>0 - inline у режимі OffLine<byte value="xd"/>
1 - inline у режимі Реєстрація<byte value="xd"/>
4 - online з підкачкою<byte value="xd"/>
5 - online з підкачкою + inline у режимі Реєстрація</translation>
    </message>
    <message>
        <source>Кол-во внутренних товаров:</source>
        <translation>К-ть внутрішніх товарів:</translation>
    </message>
    <message>
        <source>0 - 5000<byte value="xd"/>
Используется только в режиме 1 работы с ПК </source>
        <translation>0 - 5000<byte value="xd"/>
Використовується лише в режимі 1 роботи з ПК</translation>
    </message>
    <message>
        <source>1 - при работе с ПК в режиме online-регистрации<byte value="xd"/>
 в каждом сообщении добавляется номерчека и<byte value="xd"/>
сумма по чеку</source>
        <translation>1 - під час роботи з ПК у режимі online-реєстрації<byte value="xd"/>
у кожне повідомлення додається номер чека і<byte value="xd"/>
сума чека</translation>
    </message>
    <message>
        <source>Показывать свободное место при подкачки::</source>
        <translation>Показувати вільне місце при підкачці:</translation>
    </message>
    <message>
        <source>1 - в запросе подкачки указывается место, кудабудет подкачен товар</source>
        <translation>1 - у запиті підкачки вказується місце, куди буде підкачано товар</translation>
    </message>
    <message>
        <source>Запрос разрешения аннулирования всего чека:</source>
        <translation>Запит дозволу анулювання всього чека:</translation>
    </message>
    <message>
        <source>1 - работает только в режиме подкачки</source>
        <translation>1 - працює лише в режимі підкачки</translation>
    </message>
    <message>
        <source>1 - использовать DHCP</source>
        <translation>1 - використовувати DHCP</translation>
    </message>
    <message>
        <source>Адрес:</source>
        <translation>Адреса:</translation>
    </message>
    <message>
        <source>TCP/IP адрес эквайера</source>
        <translation>TCP/IP-адреса еквайєра</translation>
    </message>
    <message>
        <source>Порт:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Номер порта TCP/IP</source>
        <translation>Номер порту TCP/IP</translation>
    </message>
    <message>
        <source>Период запросов (мин):</source>
        <translation>Період запитів (хв):</translation>
    </message>
    <message>
        <source>Период запросов на передачу данных к эквайеру в минутах</source>
        <translation>Період запитів на передачу даних до еквайєра, у хвилинах</translation>
    </message>
    <message>
        <source>Период повторений (сек)::</source>
        <translation>Період повторів (с):</translation>
    </message>
    <message>
        <source>Период повторений при ошибке</source>
        <translation>Період повторів при помилці</translation>
    </message>
    <message>
        <source>Предупреждение:</source>
        <translation>Попередження:</translation>
    </message>
    <message>
        <source>0 - карточка не используется<byte value="xd"/>
1 - 4 один из безналичных видоа оплат</source>
        <translation>0 - картка не використовується<byte value="xd"/>
1 - 4 один із безготівкових видів оплати</translation>
    </message>
    <message>
        <source>Действующий:</source>
        <translation>Діючий:</translation>
    </message>
    <message>
        <source>0 - отключен, 1 - действует</source>
        <translation>0 - вимкнено, 1 - діє</translation>
    </message>
    <message>
        <source>Оператор:</source>
        <translation>Оператор:</translation>
    </message>
    <message>
        <source>Идентификатор оператора (24 символа)</source>
        <translation>Ідентифікатор оператора (24 символи)</translation>
    </message>
    <message>
        <source>APN - 24 символа</source>
        <translation>APN - 24 символи</translation>
    </message>
    <message>
        <source>Пароль:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Пароль доступа к оператору (8 символов)</source>
        <translation>Пароль доступу до оператора (8 символів)</translation>
    </message>
    <message>
        <source>Счет:</source>
        <translation>Рахунок:</translation>
    </message>
    <message>
        <source>Номер счета (16 символов)</source>
        <translation>Номер рахунку (16 символів)</translation>
    </message>
    <message>
        <source>Адрес РРО:</source>
        <translation>IP РРО:</translation>
    </message>
    <message>
        <source>Маска подсети:</source>
        <translation>Маска мережі:</translation>
    </message>
    <message>
        <source>Адрес шлюза:</source>
        <translation>Шлюз:</translation>
    </message>
    <message>
        <source>Папка профиля:</source>
        <translation>Папка профілю:</translation>
    </message>
    <message>
        <source>Страницы:</source>
        <translation>Сторінки:</translation>
    </message>
    <message>
        <source>Сохранить из ЭККА</source>
        <translation>Зберегти з ЕККА</translation>
    </message>
    <message>
        <source>Прочитать отмеченные страницы из ЭККА в папку профиля</source>
        <translation>Прочитати позначені сторінки з ЕККА в папку профілю</translation>
    </message>
    <message>
        <source>Записать отмеченные страницы профиля в ЭККА</source>
        <translation>Записати позначені сторінки профілю в ЕККА</translation>
    </message>
    <message>
        <source>Сравнить</source>
        <translation>Порівняти</translation>
    </message>
    <message>
        <source>Сравнить таблицы ЭККА с профилем</source>
        <translation>Порівняти таблиці ЕККА з профілем</translation>
    </message>
    <message>
        <source>Остановить сохранение, запись или сравнение</source>
        <translation>Зупинити збереження, запис або порівняння</translation>
    </message>
    <message>
        <source>Различия:</source>
        <translation>Відмінності:</translation>
    </message>
    <message>
        <source>Страница</source>
        <translation>Сторінка</translation>
    </message>
    <message>
        <source>Запись</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>ЭККА</source>
        <translation>ЕККА</translation>
    </message>
    <message>
        <source>Сохранить сравнение...</source>
        <translation>Зберегти порівняння...</translation>
    </message>
    <message>
        <source>обороты по артикулам</source>
        <translation>оборот по артикулах</translation>
    </message>
    <message>
        <source>обороты по отделам</source>
        <translation>оборот по відділах</translation>
    </message>
    <message>
        <source>обороты по группам товаров</source>
        <translation>оборот по групах товарів</translation>
    </message>
    <message>
        <source>обороты по операторам</source>
        <translation>оборот по операторах</translation>
    </message>
    <message>
        <source>обороты по налогам</source>
        <translation>оборот по податках</translation>
    </message>
    <message>
        <source>обороты по оплатам</source>
        <translation>оборот по оплатах</translation>
    </message>
    <message>
        <source>обороты по операциям за смену</source>
        <translation>оборот по операціях за зміну</translation>
    </message>
    <message>
        <source>Установить все</source>
        <translation>Позначити всі</translation>
    </message>
    <message>
        <source>Очистить все</source>
        <translation>Зняти всі</translation>
    </message>
    <message>
        <source>разделитель между полями</source>
        <translation>роздільник між полями</translation>
    </message>
    <message>
        <source>Чтение отчетов</source>
        <translation>Читання звітів</translation>
    </message>
    <message>
        <source>База продаж SD-карты</source>
        <translation>База продажів SD-карти</translation>
    </message>
    <message>
        <source>Выбрать местонахождение файлов:</source>
        <translation>Вибрати розташування файлів:</translation>
    </message>
    <message>
        <source>Загрузить продажи с SD карты</source>
        <translation>Прочитати продажі з SD-карти</translation>
    </message>
    <message>
        <source>Сохранить продажи в файл</source>
        <translation>Зберегти продажі у файл</translation>
    </message>
    <message>
        <source>Файлы заголовков и рекл. текста(*.hft)|*.HFT|Все файлы (*.*)|*.*</source>
        <translation>Файли заголовків і рекл. тексту(*.hft)|*.HFT|Усі файли (*.*)|*.*</translation>
    </message>
    <message>
        <source>Открыть файл заголовка и рекламного текста</source>
        <translation>Відкрити файл заголовка і рекламного тексту</translation>
    </message>
    <message>
        <source>Сохранить файл заголовка и рекламного текста</source>
        <translation>Зберегти файл заголовка і рекламного тексту</translation>
    </message>
    <message>
        <source>Файлы артикулов(*.art)|*.ART|Все файлы (*.*)|*.*</source>
        <translation>Файли артикулів(*.art)|*.ART|Усі файли (*.*)|*.*</translation>
    </message>
    <message>
        <source>Сохранить файл артикулов</source>
        <translation>Зберегти файл артикулів</translation>
    </message>
    <message>
        <source>Открыть файл артикулов</source>
        <translation>Відкрити файл артикулів</translation>
    </message>
    <message>
        <source>Файлы кассиров(*.opr)|*.OPR|Все файлы (*.*)|*.*</source>
        <translation>Файли касирів(*.opr)|*.OPR|Усі файли (*.*)|*.*</translation>
    </message>
    <message>
        <source>Открыть файл кассиров</source>
        <translation>Відкрити файл касирів</translation>
    </message>
    <message>
        <source>Сохранить файл кассиров</source>
        <translation>Зберегти файл касирів</translation>
    </message>
    <message>
        <source>Файлы типов оплаты(*.opl)|*.OPL|Все файлы (*.*)|*.*</source>
        <translation>Файли видів оплати(*.opl)|*.OPL|Усі файли (*.*)|*.*</translation>
    </message>
    <message>
        <source>Открыть файл типов оплаты</source>
        <translation>Відкрити файл видів оплати</translation>
    </message>
    <message>
        <source>Сохранить файл типов оплаты</source>
        <translation>Зберегти файл видів оплати</translation>
    </message>
    <message>
        <source>Файлы отделов(*.otd)|*.OTD|Все файлы (*.*)|*.*</source>
        <translation>Файли відділів(*.otd)|*.OTD|Усі файли (*.*)|*.*</translation>
    </message>
    <message>
        <source>Открыть файл отделов</source>
        <translation>Відкрити файл відділів</translation>
    </message>
    <message>
        <source>Сохранить файл отделов</source>
        <translation>Зберегти файл відділів</translation>
    </message>
    <message>
        <source>Файлы параметров кассы(*.pak)|*.PAK|Все файлы (*.*)|*.*</source>
        <translation>Файли параметрів каси(*.pak)|*.PAK|Усі файли (*.*)|*.*</translation>
    </message>
    <message>
        <source>Открыть файл параметров кассы</source>
        <translation>Відкрити файл параметрів каси</translation>
    </message>
    <message>
        <source>Сохранить файл параметров кассы</source>
        <translation>Зберегти файл параметрів каси</translation>
    </message>
    <message>
        <source>Файлы параметров чека(*.pac)|*.PAC|Все файлы (*.*)|*.*</source>
        <translation>Файли параметрів чека(*.pac)|*.PAC|Усі файли (*.*)|*.*</translation>
    </message>
    <message>
        <source>Открыть параметров чека</source>
        <translation>Відкрити файл параметрів чека</translation>
    </message>
    <message>
        <source>Сохранить файл параметров чека</source>
        <translation>Зберегти файл параметрів чека</translation>
    </message>
    <message>
        <source>Файлы служебной информации(*.slu)|*.SLU|Все файлы (*.*)|*.*</source>
        <translation>Файли службової інформації(*.slu)|*.SLU|Усі файли (*.*)|*.*</translation>
    </message>
    <message>
        <source>Открыть файл служебной информации</source>
        <translation>Відкрити файл службової інформації</translation>
    </message>
    <message>
        <source>Сохранить файл артикулов на SD-диск</source>
        <translation>Зберегти файл артикулів на SD-диск</translation>
    </message>
    <message>
        <source>Парк касс</source>
        <translation>Парк кас</translation>
    </message>
    <message>
        <source>Открыть список касс</source>
        <translation>Відкрити список кас</translation>
    </message>
    <message>
        <source>ЭККА подключен в главном окне. Отключите его, чтобы работать с кассами списка.</source>
        <translation>ЕККА підключено в головному вікні. Відключіть його, щоб працювати з касами списку.</translation>
    </message>
    <message>
        <source>Последовательные порты не найдены.</source>
        <translation>Послідовні порти не знайдено.</translation>
    </message>
    <message>
        <source>Поиск ЭККА...</source>
        <translation>Пошук ЕККА...</translation>
    </message>
    <message>
        <source>Поиск ЭККА: %1 (%2 из %3)</source>
        <translation>Пошук ЕККА: %1 (%2 з %3)</translation>
    </message>
    <message>
        <source>В папке &quot;%1&quot; уже есть профили касс списка: всё, что в их папках есть, будет удалено.
Заменить их?</source>
        <translation>У папці &quot;%1&quot; вже є профілі кас списку: усе, що є в їхніх папках, буде видалено.
Замінити їх?</translation>
    </message>
    <message>
        <source>Выполняется: касс %1</source>
        <translation>Виконується: кас %1</translation>
    </message>
    <message>
        <source>Готово: %1 из %2</source>
        <translation>Готово: %1 з %2</translation>
    </message>
    <message>
        <source>Ожидает</source>
        <translation>Очікує</translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>%1 с</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Попытка %1</source>
        <translation>Спроба %1</translation>
    </message>
    <message>
        <source>Выполняется</source>
        <translation>Виконується</translation>
    </message>
    <message>
        <source>Сохранить отчёт</source>
        <translation>Зберегти звіт</translation>
    </message>
    <message>
        <source>Файлы CSV (*.csv);;Все файлы (*)</source>
        <translation>Файли CSV (*.csv);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Кассы (порт скорость номер):</source>
        <translation>Каси (порт швидкість номер):</translation>
    </message>
    <message>
        <source>Одна касса в строке: порт, скорость, номер ЭККА; # - примечание</source>
        <translation>Одна каса в рядку: порт, швидкість, номер ЕККА; # - примітка</translation>
    </message>
    <message>
        <source>Открыть список...</source>
        <translation>Відкрити список...</translation>
    </message>
    <message>
        <source>Найти все</source>
        <translation>Знайти всі</translation>
    </message>
    <message>
        <source>Найти кассы на всех последовательных портах</source>
        <translation>Знайти каси на всіх послідовних портах</translation>
    </message>
    <message>
        <source>Действие:</source>
        <translation>Дія:</translation>
    </message>
    <message>
        <source>Выполнить</source>
        <translation>Виконати</translation>
    </message>
    <message>
        <source>Выполнить действие на всех кассах списка</source>
        <translation>Виконати дію на всіх касах списку</translation>
    </message>
    <message>
        <source>Остановить поиск или работу на всех кассах</source>
        <translation>Зупинити пошук або роботу на всіх касах</translation>
    </message>
    <message>
        <source>Порт</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Выполнение</source>
        <translation>Виконання</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Сохранить отчёт...</source>
        <translation>Зберегти звіт...</translation>
    </message>
    <message>
        <source>Сохранить итоги по кассам в файл CSV</source>
        <translation>Зберегти підсумки по касах у файл CSV</translation>
    </message>
    <message>
        <source>Парк касс...</source>
        <translation>Парк кас...</translation>
    </message>
</context>
</TS>
