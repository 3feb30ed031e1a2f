#include "ui/logo_page.h"

namespace orvanta::ui {

ControlList LogoPageControls() {
    constexpr const char* kPage = "TabSheet9";
    // The picture box is the size of a logo the register prints, 192 x 200; its panel adds a
    // two-pixel frame around it. The buttons stand in a column to the right of the panel.
    ControlList list;
    list.push_back(MakeControl(ControlKind::Panel, "Panel1", kPage, "", 8, 8, 196, 204));
    list.push_back(MakeControl(ControlKind::Image, "Image1", "Panel1", "", 2, 2, 192, 200));
    list.push_back(MakeControl(ControlKind::CheckBox, "CheckBox2", kPage, ORVANTA_TR("Orvanta", "растянуть/сжать"), 8,
                               220, 129, 17));
    list.push_back(MakeControl(ControlKind::Button, "Button7", kPage,
                               ORVANTA_TR("Orvanta", "Загрузить логотип из файла"), 224, 8, 185, 25));
    Control save = MakeControl(ControlKind::Button, "Button11", kPage,
                               ORVANTA_TR("Orvanta", "Сохранить логотип в файл"), 224, 40, 185, 25);
    save.enabled = false;
    list.push_back(save);
    Control write = MakeControl(ControlKind::Button, "Button13", kPage,
                                ORVANTA_TR("Orvanta", "Записать логотип в ЭККА"), 224, 72, 185, 25);
    write.enabled = false;
    list.push_back(write);
    list.push_back(MakeControl(ControlKind::Button, "Button12", kPage,
                               ORVANTA_TR("Orvanta", "Прочитать логотип из ЭККА"), 224, 104, 185, 25));
    Control repeatsLabel = MakeControl(ControlKind::Label, "Label46", kPage,
                                       ORVANTA_TR("Orvanta", "Количество повторений при ошибке:"), 224, 147, 200, 16);
    repeatsLabel.buddy = "Edit46";
    list.push_back(repeatsLabel);
    list.push_back(MakeControl(ControlKind::Edit, "Edit46", kPage, "10", 432, 144, 57, 21));
    return list;
}

}  // namespace orvanta::ui
