#include "ui/about_window.h"

namespace orvanta::ui {

std::string AboutText(const std::string& version, const std::string& releaseDate) {
    // The first line is a single space, so the text starts one line below the window's top.
    return " \n"
           "ПО Orvanta Версия " + version + " " + releaseDate + "\n"
           "Программирование/считывание \n"
           "таблиц для ЭККА + отчеты\n"
           "Datecs MP-550T, Datecs MP-50 Junior, Neon (включая SD карту),\n"
           "Datecs MP-50.43, Neon-W";
}

ControlList AboutWindowControls(const std::string& version, const std::string& releaseDate) {
    ControlList list;
    Control form;
    form.kind = ControlKind::Form;
    form.name = "TForm2";
    form.caption = "О программе";
    form.width = 343;
    form.height = 163;
    list.push_back(form);

    Control text;
    text.kind = ControlKind::Label;
    text.name = "Label1";
    text.owner = "TForm2";
    text.caption = AboutText(version, releaseDate);
    text.width = 343;
    text.height = 117;
    text.fontHeight = 12;
    text.centered = true;
    list.push_back(text);

    Control close;
    close.kind = ControlKind::Button;
    close.name = "Button1";
    close.owner = "TForm2";
    close.caption = "Закрыть";
    close.left = 256;
    close.top = 128;
    close.width = 75;
    close.height = 25;
    list.push_back(close);
    return list;
}

}  // namespace orvanta::ui
