#include "ui/main_window.h"

#include <array>
#include <utility>

#include "orvanta/tables.h"
#include "ui/page_sheets.h"

namespace orvanta::ui {

namespace {

Control LabelFor(std::string name, std::string owner, std::string caption, int left, int top, std::string buddy) {
    Control c = MakeControl(ControlKind::Label, std::move(name), std::move(owner), std::move(caption), left, top);
    c.buddy = std::move(buddy);
    return c;
}

Control Disabled(Control c) {
    c.enabled = false;
    return c;
}

struct GridEntry {
    const char* name;
    const char* page;
    int rows;
    int columns;
    int left, top, width, height;
    int rowHeight;  // 0: the toolkit's default
    bool readOnly;
    std::vector<std::string> headers;
    std::vector<std::string> rowLabels;
};

Control MakeGrid(const GridEntry& g) {
    Control c = MakeControl(ControlKind::Grid, g.name, g.page, "", g.left, g.top, g.width, g.height);
    c.rows = g.rows;
    c.columns = g.columns;
    c.rowHeight = g.rowHeight;
    c.readOnly = g.readOnly;
    c.headers = g.headers;
    c.rowLabels = g.rowLabels;
    return c;
}

std::vector<GridEntry> Grids() {
    // Headers and row labels are the texts the first activation writes; rows without a label
    // are numbered.
    return {
        {"StringGrid1",
         "TabSheet1",
         10001,
         11,
         8,
         4,
         689,
         245,
         16,
         false,
         {"Ряд", "Код", "Название", "Цена", "Количество", "Отдел", "Группа", "Налог", "Тип", "КНЛ", "Штрих-код"},
         {}},
        {"StringGrid2", "TabSheet2", 21, 4, 8, 4, 817, 245, 16, false, {"Номер", "Пароль", "Имя", "Разрешение"}, {}},
        {"StringGrid3",
         "TabSheet3",
         6,
         6,
         8,
         4,
         817,
         205,
         0,
         false,
         {"Номер", "Разрешение (0-1)", "Разреш. для возвр. (0-1)", "Название (10 симв.)", "Сдача (0-1)",
          "Запрос (0-1)"},
         {}},
        {"StringGrid4", "TabSheet4", 21, 2, 8, 4, 689, 245, 16, false, {"Номер", "Название отдела (22 символа)"}, {}},
        {"StringGrid5",
         "TabSheet5",
         13,
         2,
         8,
         4,
         689,
         245,
         20,
         false,
         {"#", "Заголовок/рекламный текст (38 символов)"},
         {"Заголовок 1", "Заголовок 2", "Заголовок 3", "Заголовок 4", "Рекламный текст 1", "Рекламный текст 2",
          "Рекламный текст 3", "Рекламный текст 4", "Сервисный текст 1", "Сервисный текст 2", "Сервисный текст 3",
          "Сервисный текст 4"}},
        {"StringGrid6",
         "TabSheet14",
         15,
         2,
         8,
         4,
         817,
         205,
         20,
         false,
         {"#", "Заголовок/рекламный текст (32 символа)"},
         {"Строка 1", "Строка 2", "Строка 3", "Строка 4", "Строка 5", "Строка 6", "Строка 7", "Строка 8", "Строка 9",
          "Строка 10", "Строка 11", "Строка 12", "Строка 13", "Строка 14"}},
        {"StringGrid7",
         "TabSheet17",
         6,
         7,
         0,
         8,
         809,
         241,
         0,
         true,
         {"#", "Идентификатор", "Знач. измен. вел.", "Перв. цифра", "Втор. цифра", "Кол. поз. ид.", "Кол. поз. изм."},
         {}},
        {"StringGrid8", "TabSheet19", 10, 2, 96, 16, 577, 225, 20, true, {"#", "Название операции возврата"}, {}},
        {"StringGrid9", "TabSheet24", 7, 3, 8, 8, 825, 233, 24, true, {"#", "Тип (0 - 3))", "Разрядность (0 - 3)"}, {}},
    };
}

}  // namespace

ControlList MainWindowControls() {
    ControlList list;
    const std::string form = "TForm1";
    list.push_back(MakeControl(ControlKind::Form, form, "", "Orvanta", 0, 0, 866, 585));

    list.push_back(MakeControl(ControlKind::PageControl, "PageControl1", form, "", 8, 8, 849, 321));
    for (const tables::PageInfo& page : tables::Pages()) {
        Control c = MakeControl(ControlKind::Page, std::string(SheetOfPage(page.page)), "PageControl1",
                                std::string(page.caption), 0, 0);
        c.visible = page.shownAtStart;
        list.push_back(std::move(c));
    }
    for (const GridEntry& grid : Grids()) {
        Control c = MakeGrid(grid);
        // The barcode grid gets column widths from the resize rules only for Datecs MP-50.43. It
        // starts with the widths that rule gives at the window's designed size, so that its
        // headers are not cut for the other models either.
        if (c.name == "StringGrid9") c.columnWidths = {86, 129, 129};
        list.push_back(std::move(c));
    }

    // The name of the file last opened, between the pages and the coding interval.
    list.push_back(MakeControl(ControlKind::Label, "Label5", form, "", 16, 336, 833, 16));

    // Coding interval.
    const std::string interval = "GroupBox2";
    list.push_back(MakeControl(ControlKind::GroupBox, interval, form, "Интервал кодирования", 16, 360, 833, 49));
    list.push_back(MakeControl(ControlKind::CheckBox, "CheckBox1", interval, "Использовать", 8, 20, 97, 17));
    list.push_back(LabelFor("Label6", interval, "Начало", 152, 23, "Edit2"));
    list.push_back(MakeControl(ControlKind::Edit, "Edit2", interval, "1", 192, 20, 80, 21));
    list.push_back(LabelFor("Label7", interval, "Конец", 336, 23, "Edit3"));
    list.push_back(MakeControl(ControlKind::Edit, "Edit3", interval, "10000", 368, 20, 80, 21));
    list.push_back(LabelFor("Label8", interval, "Номер первой записи в ЭККА:", 488, 23, "Edit4"));
    list.push_back(MakeControl(ControlKind::Edit, "Edit4", interval, "", 648, 20, 80, 21));

    // Connection group.
    const std::string connection = "GroupBox1";
    list.push_back(MakeControl(ControlKind::GroupBox, connection, form, "Подключить Datecs MP-550T", 8, 424, 273, 153));
    list.push_back(LabelFor("Label1", connection, "Последовательный \r\nпорт:", 8, 22, "ComboBox1"));
    list.push_back(MakeControl(ControlKind::ComboBox, "ComboBox1", connection, "", 128, 24, 137, 21));
    list.push_back(LabelFor("Label2", connection, "Скорость:", 8, 56, "ComboBox2"));
    Control speed = MakeControl(ControlKind::ComboBox, "ComboBox2", connection, "", 128, 48, 137, 21);
    speed.items = {"4800", "9600", "14400", "19200", "28800", "38400", "56000", "115200"};
    list.push_back(std::move(speed));
    list.push_back(LabelFor("Label4", connection, "Номер ЭККА:", 8, 80, "ComboBox3"));
    Control number = MakeControl(ControlKind::ComboBox, "ComboBox3", connection, "", 128, 72, 137, 21);
    number.items = {"1", "2", "3", "4", "5"};
    list.push_back(std::move(number));
    list.push_back(LabelFor("Label23", connection, "Тип ЭККА:", 8, 104, "ComboBox4"));
    Control model = MakeControl(ControlKind::ComboBox, "ComboBox4", connection, "", 128, 96, 137, 21);
    model.fixedList = true;
    model.items = {"Datecs MP-550T", "Datecs MP-50 Junior", "Neon", "Datecs MP-50.43", "Neon-W"};
    list.push_back(std::move(model));
    list.push_back(MakeControl(ControlKind::Label, "Label3", connection, "Не подключена", 8, 128, 180, 16));
    list.push_back(MakeControl(ControlKind::Button, "Button5", connection, "Подключить", 192, 120, 75, 25));
    // The register search, on the group's title row at its right end, clear of every other control.
    list.push_back(MakeControl(ControlKind::Button, "SearchButton", connection, "Найти", 200, 0, 67, 21));

    // Progress and command buttons.
    list.push_back(MakeControl(ControlKind::ProgressBar, "ProgressBar1", form, "", 288, 424, 465, 16));
    Control record = MakeControl(ControlKind::Edit, "Edit1", form, "", 760, 421, 89, 21);
    record.readOnly = true;
    list.push_back(std::move(record));
    list.push_back(MakeControl(ControlKind::Button, "Button15", form, "Запись SD карты (Neon)", 288, 456, 137, 25));
    list.push_back(Disabled(MakeControl(ControlKind::Button, "Button6", form, "Стоп", 432, 456, 75, 25)));
    list.push_back(Disabled(MakeControl(ControlKind::Button, "Button4", form, "Записать в ЭККА", 512, 456, 137, 25)));
    list.push_back(Disabled(MakeControl(ControlKind::Button, "Button8", form, "Очистить", 656, 456, 75, 25)));
    list.push_back(MakeControl(ControlKind::Button, "Button14", form, "Чтение SD карты (Neon)", 288, 496, 137, 25));
    list.push_back(MakeControl(ControlKind::Button, "Button3", form, "Открыть", 432, 496, 75, 25));
    list.push_back(Disabled(MakeControl(ControlKind::Button, "Button9", form, "Прочитать из ЭККА", 512, 496, 137, 25)));
    list.push_back(MakeControl(ControlKind::CheckBox, "CheckBox6", form, "Кодировка DOS", 288, 528, 129, 17));
    list.push_back(MakeControl(ControlKind::Button, "Button16", form, "Очистить таблицу", 288, 552, 137, 25));
    list.push_back(MakeControl(ControlKind::Button, "Button2", form, "Сохранить", 432, 552, 75, 25));
    // The whole-register profiles, in the bottom row's free place between "Сохранить" and "О программе".
    list.push_back(MakeControl(ControlKind::Button, "ProfileButton", form, "Профиль...", 512, 552, 137, 25));
    list.push_back(MakeControl(ControlKind::Button, "Button10", form, "О программе", 688, 552, 83, 25));
    list.push_back(MakeControl(ControlKind::Button, "Button1", form, "Закрыть", 776, 552, 81, 25));
    return list;
}

}  // namespace orvanta::ui
