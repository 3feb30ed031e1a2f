// The window side of the logo page (TabSheet9, "Логотип"): "Загрузить логотип из файла" (Button7),
// "растянуть/сжать" (CheckBox2), "Сохранить логотип в файл" (Button11), "Записать логотип в ЭККА"
// (Button13) and "Прочитать логотип из ЭККА" (Button12).
//
// The controller keeps the working copy of the logo, the picture that every command uses, and
// shows it in Image1. Scaling it to the box is a matter of display only: the pixels the commands
// use never change with CheckBox2. The runs themselves are logo::LogoTransfer's; the controller
// hands them the window's link, shows their progress on ProgressBar1, and shows the messages of
// their outcomes through the window's interaction.
//
// The controller is a child of the main window and connects the page's controls itself.
#pragma once

#include <QObject>
#include <QString>

#include <optional>

#include "orvanta/logo.h"
#include "orvanta/status.h"
#include "orvanta/transfer.h"

namespace orvanta::app {

class MainWindow;

class LogoController final : public QObject, private logo::LogoRunView {
    Q_OBJECT

public:
    explicit LogoController(MainWindow& window);

    void LoadLogoFile();  // Button7 "Загрузить логотип из файла"
    void StretchLogo();   // CheckBox2 "растянуть/сжать"
    void SaveLogoFile();  // Button11 "Сохранить логотип в файл"
    void WriteLogo();     // Button13 "Записать логотип в ЭККА"
    void ReadLogo();      // Button12 "Прочитать логотип из ЭККА"

    // The working copy: empty until a picture is loaded or read.
    const logo::Picture& Picture() const { return picture_; }
    // How the last write or read ended.
    const Outcome& LastOutcome() const { return outcome_; }

private:
    // The repeat count of Edit46; nothing, after the conversion error, when it is no whole number.
    std::optional<int> Repeats();
    // Image1 shows the working copy.
    void ShowPicture();
    // A picture is present: LogoLoaded, and the save and write buttons enabled.
    void MarkLoaded();

    // LogoRunView: ProgressBar1 and the window's repaint.
    void ProgressRange(int maximum) override;
    void ProgressPosition(int position) override;
    void Repaint() override;

    MainWindow& window_;
    logo::Picture picture_;
    transfer::RegisterLinkCalls calls_;
    logo::LogoTransfer transfer_;
    Outcome outcome_;
    bool reading_ = false;
};

// The name a saved logo gets: the chosen name with its extension replaced by ".BMP", or ".BMP"
// added when the name has none. The extension is what follows the last "." of the file's own
// name; a "." in a folder name does not count.
QString LogoFileName(const QString& chosen);

}  // namespace orvanta::app
