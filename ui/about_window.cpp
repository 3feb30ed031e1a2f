#include "ui/about_window.h"

namespace orvanta::ui {

std::string AboutText(const std::string& version, const std::string& releaseDate, const std::string& text) {
    // The first line is a single space, so the text starts one line below the window's top.
    std::string about;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            about += text[i + 1] == '1' ? version : releaseDate;
            ++i;
        } else {
            about += text[i];
        }
    }
    return about;
}

ControlList AboutWindowControls(const std::string& version, const std::string& releaseDate) {
    ControlList list;
    // The window is 32 pixels taller than it was drawn, for the language row below the rest.
    list.push_back(MakeControl(ControlKind::Form, "TForm2", "", ORVANTA_TR("Orvanta", "О программе"), 0, 0, 343, 195));

    Control text = MakeControl(ControlKind::Label, "Label1", "TForm2", AboutText(version, releaseDate), 0, 0, 343, 117);
    text.fontHeight = 12;
    text.centered = true;
    list.push_back(text);

    list.push_back(
        MakeControl(ControlKind::Button, "Button1", "TForm2", ORVANTA_TR("Orvanta", "Закрыть"), 256, 128, 75, 25));

    // The settings file in use, in the free corner beside the button; the window fills it in once
    // it knows the file.
    Control settingsFile = MakeControl(ControlKind::Label, "Label2", "TForm2", "", 8, 122, 240, 34);
    settingsFile.fontHeight = 11;
    list.push_back(settingsFile);

    // The language of the programs' texts from the next start on; the window selects the one in use.
    Control languageLabel = MakeControl(ControlKind::Label, "LanguageLabel", "TForm2",
                                        ORVANTA_TR("Orvanta", "Язык интерфейса:"), 8, 169, 120, 16);
    languageLabel.buddy = "LanguageBox";
    list.push_back(languageLabel);
    Control languageBox = MakeControl(ControlKind::ComboBox, "LanguageBox", "TForm2", "", 136, 166, 113, 21);
    languageBox.fixedList = true;
    languageBox.items.assign(std::begin(kLanguageNames), std::end(kLanguageNames));
    list.push_back(languageBox);
    return list;
}

}  // namespace orvanta::ui
