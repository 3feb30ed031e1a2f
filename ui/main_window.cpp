/*
 * Describes the main window at start as a flat list of controls, each tied to its container by the
 * owner's name. MainWindowControls adds the form, then the page control with a page for each entry
 * of tables::Pages(), then the grids that sit on those pages, and last the groups, fields and
 * buttons below them. The grids come from a local table that MakeGrid turns into controls. Nothing
 * here creates a widget or reacts to a click; positions are relative to the owner, so a change to
 * a container's place carries its contents along.
 */
#include "ui/main_window.h"

#include <array>
#include <utility>

#include "orvanta/tables.h"
#include "ui/page_sheets.h"

namespace orvanta::ui {

namespace {

// The label gets no size, which leaves it the natural size of its text. The buddy is kept as a
// name and not a pointer, so a label can stand in the list before the field it names, as the calls
// below do.
Control LabelFor(std::string name, std::string owner, std::string caption, int left, int top, std::string buddy) {
    Control c = MakeControl(ControlKind::Label, std::move(name), std::move(owner), std::move(caption), left, top);
    c.buddy = std::move(buddy);
    return c;
}

// Puts the lists end to end in the order given. Elements of an initializer list are const, so the
// strings are copied, not moved.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Takes the control by value and hands it back, so a button can be made and disabled inside one
// push_back.
Control Disabled(Control c) {
    c.enabled = false;
    return c;
}

// Grids() fills this by position, so a field added, removed or moved here must be matched in every
// entry there. Rows come before columns, and both counts include the header row and header column.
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

// Copies the counts and texts as they are without comparing them, so an entry's headers must be
// kept in step with its column count by hand.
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

// Each entry lists as many headers as it has columns. Row counts are one more than the data rows:
// StringGrid1 has 10001 for 10000 goods, and StringGrid5 has 13 for its three sets of four labels.
// When a row count changes, any row labels have to change with it, or the extra rows show numbers.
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
         {ORVANTA_TR("Orvanta", "Ряд"), ORVANTA_TR("Orvanta", "Код"), ORVANTA_TR("Orvanta", "Название"),
          ORVANTA_TR("Orvanta", "Цена"), ORVANTA_TR("Orvanta", "Количество"), ORVANTA_TR("Orvanta", "Отдел"),
          ORVANTA_TR("Orvanta", "Группа"), ORVANTA_TR("Orvanta", "Налог"), ORVANTA_TR("Orvanta", "Тип"),
          ORVANTA_TR("Orvanta", "КНЛ"), ORVANTA_TR("Orvanta", "Штрих-код")},
         {}},
        {"StringGrid2",
         "TabSheet2",
         21,
         4,
         8,
         4,
         817,
         245,
         16,
         false,
         {ORVANTA_TR("Orvanta", "Номер"), ORVANTA_TR("Orvanta", "Пароль"), ORVANTA_TR("Orvanta", "Имя"),
          ORVANTA_TR("Orvanta", "Разрешение")},
         {}},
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
         {ORVANTA_TR("Orvanta", "Номер"), ORVANTA_TR("Orvanta", "Разрешение (0-1)"),
          ORVANTA_TR("Orvanta", "Разреш. для возвр. (0-1)"), ORVANTA_TR("Orvanta", "Название (10 симв.)"),
          ORVANTA_TR("Orvanta", "Сдача (0-1)"), ORVANTA_TR("Orvanta", "Запрос (0-1)")},
         {}},
        {"StringGrid4",
         "TabSheet4",
         21,
         2,
         8,
         4,
         689,
         245,
         16,
         false,
         {ORVANTA_TR("Orvanta", "Номер"), ORVANTA_TR("Orvanta", "Название отдела (22 символа)")},
         {}},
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
         {"#", ORVANTA_TR("Orvanta", "Заголовок/рекламный текст (38 символов)")},
         Join({NumberedLabels(kHeaderRow, 1, 4), NumberedLabels(kAdvertRow, 1, 4),
               NumberedLabels(kServiceTextRow, 1, 4)})},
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
         {"#", ORVANTA_TR("Orvanta", "Заголовок/рекламный текст (32 символа)")},
         NumberedLabels(kLineRow, 1, 14)},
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
         {"#", ORVANTA_TR("Orvanta", "Идентификатор"), ORVANTA_TR("Orvanta", "Знач. измен. вел."),
          ORVANTA_TR("Orvanta", "Перв. цифра"), ORVANTA_TR("Orvanta", "Втор. цифра"),
          ORVANTA_TR("Orvanta", "Кол. поз. ид."), ORVANTA_TR("Orvanta", "Кол. поз. изм.")},
         {}},
        {"StringGrid8",
         "TabSheet19",
         10,
         2,
         96,
         16,
         577,
         225,
         20,
         true,
         {"#", ORVANTA_TR("Orvanta", "Название операции возврата")},
         {}},
        {"StringGrid9",
         "TabSheet24",
         7,
         3,
         8,
         8,
         825,
         233,
         24,
         true,
         {"#", ORVANTA_TR("Orvanta", "Тип (0 - 3))"), ORVANTA_TR("Orvanta", "Разрядность (0 - 3)")},
         {}},
    };
}

}  // namespace

ControlList MainWindowControls() {
    ControlList list;
    // The owner names are held in variables so that a container and the controls inside it cannot
    // drift apart in spelling.
    const std::string form = "TForm1";
    // The form comes first and has no owner. Its 866 by 585 leaves a margin of 8 below the lowest
    // controls, which end at 577.
    list.push_back(MakeControl(ControlKind::Form, form, "", "Orvanta", 0, 0, 866, 585));

    list.push_back(MakeControl(ControlKind::PageControl, "PageControl1", form, "", 8, 8, 849, 321));
    // The pages follow the order of the table, and their names come from SheetOfPage. The grids
    // name their page with a literal such as "TabSheet1", so a sheet renamed there must be renamed
    // in Grids() too.
    for (const tables::PageInfo& page : tables::Pages()) {
        Control c = MakeControl(ControlKind::Page, std::string(SheetOfPage(page.page)), "PageControl1",
                                std::string(tables::ShownCaption(page.page)), 0, 0);
        // A page not shown at start is still listed, merely hidden, so the controls that name it
        // as owner have a place to go.
        c.visible = page.shownAtStart;
        list.push_back(std::move(c));
    }
    for (const GridEntry& grid : Grids()) {
        // The barcode widths below follow from the form's width of 866: the goods grid is 866 *
        // 577 / 601, about 831, and the parts 60, 90 and 90 of 580 give about 86, 129 and 129.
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
    list.push_back(MakeControl(ControlKind::GroupBox, interval, form, ORVANTA_TR("Orvanta", "Интервал кодирования"), 16,
                               360, 833, 49));
    list.push_back(MakeControl(ControlKind::CheckBox, "CheckBox1", interval, ORVANTA_TR("Orvanta", "Использовать"), 8,
                               20, 97, 17));
    // Labels in this group stand 3 pixels lower than their edits, 23 against 20, which brings the
    // text level with the text inside the 21-pixel field.
    list.push_back(LabelFor("Label6", interval, ORVANTA_TR("Orvanta", "Начало"), 152, 23, "Edit2"));
    list.push_back(MakeControl(ControlKind::Edit, "Edit2", interval, "1", 192, 20, 80, 21));
    list.push_back(LabelFor("Label7", interval, ORVANTA_TR("Orvanta", "Конец"), 336, 23, "Edit3"));
    // The starting end of the interval equals the goods grid's data rows, 10001 less the header,
    // so 1 to 10000 spans the whole grid. Change the two together.
    list.push_back(MakeControl(ControlKind::Edit, "Edit3", interval, "10000", 368, 20, 80, 21));
    list.push_back(
        LabelFor("Label8", interval, ORVANTA_TR("Orvanta", "Номер первой записи в ЭККА:"), 488, 23, "Edit4"));
    // Starts empty, unlike the two fields before it, so code that reads it must expect no number.
    list.push_back(MakeControl(ControlKind::Edit, "Edit4", interval, "", 648, 20, 80, 21));

    // Connection group.
    const std::string connection = "GroupBox1";
    // The caption names the first model in the ComboBox4 list below.
    list.push_back(MakeControl(ControlKind::GroupBox, connection, form,
                               ORVANTA_TR("Orvanta", "Подключить Datecs MP-550T"), 8, 424, 273, 153));
    // The caption holds its own line break and takes two lines, so this label starts slightly
    // above its box instead of below its top.
    list.push_back(
        LabelFor("Label1", connection, ORVANTA_TR("Orvanta", "Последовательный \r\nпорт:"), 8, 22, "ComboBox1"));
    // The ports are not known here, so the box has no items. As it is not a fixed list, a port
    // name can also be typed.
    list.push_back(MakeControl(ControlKind::ComboBox, "ComboBox1", connection, "", 128, 24, 137, 21));
    list.push_back(LabelFor("Label2", connection, ORVANTA_TR("Orvanta", "Скорость:"), 8, 56, "ComboBox2"));
    Control speed = MakeControl(ControlKind::ComboBox, "ComboBox2", connection, "", 128, 48, 137, 21);
    // These are suggestions: the box stays editable, so a value outside the list can reach the
    // code that reads it.
    speed.items = {"4800", "9600", "14400", "19200", "28800", "38400", "56000", "115200"};
    list.push_back(std::move(speed));
    list.push_back(LabelFor("Label4", connection, ORVANTA_TR("Orvanta", "Номер ЭККА:"), 8, 80, "ComboBox3"));
    Control number = MakeControl(ControlKind::ComboBox, "ComboBox3", connection, "", 128, 72, 137, 21);
    number.items = {"1", "2", "3", "4", "5"};
    list.push_back(std::move(number));
    list.push_back(LabelFor("Label23", connection, ORVANTA_TR("Orvanta", "Тип ЭККА:"), 8, 104, "ComboBox4"));
    Control model = MakeControl(ControlKind::ComboBox, "ComboBox4", connection, "", 128, 96, 137, 21);
    // Unlike the other boxes of this group, this one accepts nothing but its items.
    model.fixedList = true;
    model.items = {"Datecs MP-550T", "Datecs MP-50 Junior", "Neon", "Datecs MP-50.43", "Neon-W"};
    list.push_back(std::move(model));
    // The status text has a set width: from 8 it ends at 188, four pixels short of the connect
    // button at 192. A longer status or translation has to fit that space.
    list.push_back(
        MakeControl(ControlKind::Label, "Label3", connection, ORVANTA_TR("Orvanta", "Не подключена"), 8, 128, 180, 16));
    list.push_back(
        MakeControl(ControlKind::Button, "Button5", connection, ORVANTA_TR("Orvanta", "Подключить"), 192, 120, 75, 25));
    // The register search, on the group's title row at its right end, clear of every other control.
    list.push_back(
        MakeControl(ControlKind::Button, "SearchButton", connection, ORVANTA_TR("Orvanta", "Найти"), 200, 0, 67, 21));

    // Progress and command buttons.
    list.push_back(MakeControl(ControlKind::ProgressBar, "ProgressBar1", form, "", 288, 424, 465, 16));
    // The field starts at 760, after the progress bar's end at 753, and is read-only because it
    // shows a value and takes none.
    Control record = MakeControl(ControlKind::Edit, "Edit1", form, "", 760, 421, 89, 21);
    record.readOnly = true;
    list.push_back(std::move(record));
    // This row and the one at 496 share four columns, at 288, 432, 512 and 656, about 7 pixels
    // apart. A wider button would run into its neighbour.
    list.push_back(MakeControl(ControlKind::Button, "Button15", form, ORVANTA_TR("Orvanta", "Запись SD карты (Neon)"),
                               288, 456, 137, 25));
    // The buttons wrapped in Disabled are off until other code enables them; this list sets just
    // the starting state.
    list.push_back(
        Disabled(MakeControl(ControlKind::Button, "Button6", form, ORVANTA_TR("Orvanta", "Стоп"), 432, 456, 75, 25)));
    list.push_back(Disabled(MakeControl(ControlKind::Button, "Button4", form, ORVANTA_TR("Orvanta", "Записать в ЭККА"),
                                        512, 456, 137, 25)));
    list.push_back(Disabled(
        MakeControl(ControlKind::Button, "Button8", form, ORVANTA_TR("Orvanta", "Очистить"), 656, 456, 75, 25)));
    list.push_back(MakeControl(ControlKind::Button, "Button14", form, ORVANTA_TR("Orvanta", "Чтение SD карты (Neon)"),
                               288, 496, 137, 25));
    list.push_back(
        MakeControl(ControlKind::Button, "Button3", form, ORVANTA_TR("Orvanta", "Открыть"), 432, 496, 75, 25));
    // Stands in the same column as the write button, 40 pixels lower, and starts disabled like it.
    list.push_back(Disabled(MakeControl(ControlKind::Button, "Button9", form,
                                        ORVANTA_TR("Orvanta", "Прочитать из ЭККА"), 512, 496, 137, 25)));
    // Many registers at once. The window's size rules put "Очистить" in the row of "Записать в ЭККА"
    // (Button8 and Button4 take the row below Button9's); the free place at that row's right end,
    // up to the right edge of "Закрыть", is this button's.
    list.push_back(MakeControl(ControlKind::Button, "FleetButton", form, ORVANTA_TR("Orvanta", "Парк касс..."), 736,
                               496, 121, 25));
    // A control description has no field for a tick, so the starting state of this box cannot be
    // set here.
    list.push_back(MakeControl(ControlKind::CheckBox, "CheckBox6", form, ORVANTA_TR("Orvanta", "Кодировка DOS"), 288,
                               528, 129, 17));
    list.push_back(MakeControl(ControlKind::Button, "Button16", form, ORVANTA_TR("Orvanta", "Очистить таблицу"), 288,
                               552, 137, 25));
    list.push_back(
        MakeControl(ControlKind::Button, "Button2", form, ORVANTA_TR("Orvanta", "Сохранить"), 432, 552, 75, 25));
    // The whole-register profiles, in the bottom row's free place between "Сохранить" and "О программе".
    list.push_back(MakeControl(ControlKind::Button, "ProfileButton", form, ORVANTA_TR("Orvanta", "Профиль..."), 512,
                               552, 137, 25));
    // Ends at 771, five pixels before the close button, which ends at 857, in line with the page
    // control's right edge.
    list.push_back(
        MakeControl(ControlKind::Button, "Button10", form, ORVANTA_TR("Orvanta", "О программе"), 688, 552, 83, 25));
    list.push_back(
        MakeControl(ControlKind::Button, "Button1", form, ORVANTA_TR("Orvanta", "Закрыть"), 776, 552, 81, 25));
    return list;
}

}  // namespace orvanta::ui
