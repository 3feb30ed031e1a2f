#include "ui/sales_window.h"

namespace orvanta::ui {

namespace {

constexpr const char* kForm = "TForm4";

// The window was designed as 924 x 706 pixels with its frame; its client area is that less a
// 4-pixel border on each side and a 19-pixel title bar.
constexpr int kDesignWidth = 924;
constexpr int kClientWidth = kDesignWidth - 2 * 4;
constexpr int kClientHeight = 706 - 19 - 2 * 4;

Control Make(ControlKind kind, const char* name, const char* caption, int left, int top, int width,
             int height) {
    Control c;
    c.kind = kind;
    c.name = name;
    c.owner = kForm;
    c.caption = caption;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    return c;
}

}  // namespace

ControlList SalesWindowControls() {
    ControlList list;
    Control form = Make(ControlKind::Form, kForm, "База продаж SD-карты", 0, 0, kClientWidth, kClientHeight);
    form.owner.clear();
    list.push_back(form);

    // The grid takes the width the resize rule gives it at the designed window width; the progress
    // bar and the directory row sit below it.
    Control grid = Make(ControlKind::Grid, "StringGrid1", "", 8, 8, kDesignWidth * 577 / 601, 561);
    grid.columns = 17;
    grid.rows = 10001;
    grid.headers = {"Ряд", "Код", "Название", "Цена", "Количество", "Отдел", "Группа", "Налог", "Тип",
                    "КНЛ", "Штрих-код", "Прз", "Клво прод", "Об. прод", "Клво возв", "Об. возв", "Скидки"};
    grid.columnWidths = {40, 40, 75, 51, 64, 40, 40, 40, 40, 11, 57, 40, 40, 40, 40, 40, 40};
    list.push_back(grid);

    list.push_back(Make(ControlKind::ProgressBar, "ProgressBar1", "", 8, 580, grid.width, 16));
    Control directoryLabel = Make(ControlKind::Label, "Label1", "Выбрать местонахождение файлов:", 8, 608, 300, 16);
    directoryLabel.buddy = "DirectoryEdit1";
    list.push_back(directoryLabel);
    list.push_back(Make(ControlKind::DirectoryEdit, "DirectoryEdit1", "", 8, 628, 433, 21));
    list.push_back(Make(ControlKind::Button, "Button1", "Загрузить продажи с SD карты", 456, 626, 185, 25));
    list.push_back(Make(ControlKind::Button, "Button3", "Сохранить продажи в файл", 648, 626, 161, 25));
    list.push_back(Make(ControlKind::Button, "Button2", "Закрыть", 816, 626, 75, 25));
    return list;
}

}  // namespace orvanta::ui
