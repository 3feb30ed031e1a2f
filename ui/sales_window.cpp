#include "ui/sales_window.h"

namespace orvanta::ui {

namespace {

constexpr const char* kForm = "TForm4";

// The window was designed as 924 x 706 pixels with its frame; its client area is that less a
// 4-pixel border on each side and a 19-pixel title bar.
constexpr int kDesignWidth = 924;
constexpr int kClientWidth = kDesignWidth - 2 * 4;
constexpr int kClientHeight = 706 - 19 - 2 * 4;

}  // namespace

ControlList SalesWindowControls() {
    ControlList list;
    Control form = MakeControl(ControlKind::Form, kForm, "", ORVANTA_TR("Orvanta", "База продаж SD-карты"), 0, 0,
                               kClientWidth, kClientHeight);
    list.push_back(form);

    // The grid takes the width the resize rule gives it at the designed window width; the progress
    // bar and the directory row sit below it.
    Control grid = MakeControl(ControlKind::Grid, "StringGrid1", kForm, "", 8, 8, kDesignWidth * 577 / 601, 561);
    grid.columns = 17;
    grid.rows = 10001;
    // No row height is given for this grid, so it keeps the string grid's standard one, 24 pixels,
    // which the window was drawn with; the toolkit's own default row is taller and shows fewer rows.
    grid.rowHeight = 24;
    grid.headers.assign(kSalesHeaders.begin(), kSalesHeaders.end());
    grid.columnWidths = {40, 40, 75, 51, 64, 40, 40, 40, 40, 11, 57, 40, 40, 40, 40, 40, 40};
    list.push_back(grid);

    list.push_back(MakeControl(ControlKind::ProgressBar, "ProgressBar1", kForm, "", 8, 580, grid.width, 16));
    Control directoryLabel = MakeControl(ControlKind::Label, "Label1", kForm,
                                         ORVANTA_TR("Orvanta", "Выбрать местонахождение файлов:"), 8, 608, 300, 16);
    directoryLabel.buddy = "DirectoryEdit1";
    list.push_back(directoryLabel);
    list.push_back(MakeControl(ControlKind::DirectoryEdit, "DirectoryEdit1", kForm, "", 8, 628, 433, 21));
    list.push_back(MakeControl(ControlKind::Button, "Button1", kForm,
                               ORVANTA_TR("Orvanta", "Загрузить продажи с SD карты"), 456, 626, 185, 25));
    list.push_back(MakeControl(ControlKind::Button, "Button3", kForm, ORVANTA_TR("Orvanta", "Сохранить продажи в файл"),
                               648, 626, 161, 25));
    list.push_back(
        MakeControl(ControlKind::Button, "Button2", kForm, ORVANTA_TR("Orvanta", "Закрыть"), 816, 626, 75, 25));
    return list;
}

}  // namespace orvanta::ui
