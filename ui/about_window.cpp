#include "ui/about_window.h"

namespace orvanta::ui {

std::string AboutText(const std::string& version, const std::string& releaseDate) {
    // The first line is a single space, so the text starts one line below the window's top.
    return " \n"
           "ПО Orvanta Версия " +
           version + " " + releaseDate +
           "\n"
           "Программирование/считывание \n"
           "таблиц для ЭККА + отчеты\n"
           "Datecs MP-550T, Datecs MP-50 Junior, Neon (включая SD карту),\n"
           "Datecs MP-50.43, Neon-W";
}

ControlList AboutWindowControls(const std::string& version, const std::string& releaseDate) {
    ControlList list;
    list.push_back(MakeControl(ControlKind::Form, "TForm2", "", "О программе", 0, 0, 343, 163));

    Control text = MakeControl(ControlKind::Label, "Label1", "TForm2", AboutText(version, releaseDate), 0, 0, 343, 117);
    text.fontHeight = 12;
    text.centered = true;
    list.push_back(text);

    list.push_back(MakeControl(ControlKind::Button, "Button1", "TForm2", "Закрыть", 256, 128, 75, 25));

    // The settings file in use, in the free corner beside the button; the window fills it in once
    // it knows the file.
    Control settingsFile = MakeControl(ControlKind::Label, "Label2", "TForm2", "", 8, 122, 240, 34);
    settingsFile.fontHeight = 11;
    list.push_back(settingsFile);
    return list;
}

}  // namespace orvanta::ui
