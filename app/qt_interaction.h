// The program's Interaction: real Qt dialogs, modal over the main window.
#pragma once

#include <memory>

#include "app/interaction.h"

class QMessageBox;

namespace orvanta::app {

// The width a window needs for the window manager to show `caption` whole in its title bar,
// beside the window's icon and its buttons.
int CaptionWidth(const QString& caption);

// The message box of a request, ready to be shown: its icon, caption, text and buttons. It is at
// least CaptionWidth() wide, so that a short text does not cut its caption ("Orvanta" over
// "Операция прервана").
std::unique_ptr<QMessageBox> MakeMessageBox(const MessageRequest& request, QWidget* parent);

class QtInteraction : public Interaction {
public:
    MessageAnswer Message(const MessageRequest& request) override;
    QString ChooseOpenFile(const FileRequest& request) override;
    QString ChooseSaveFile(const FileRequest& request) override;
    QString ChooseDirectory(const QString& title, const QString& start) override;
    PromptChoice TransferPrompt(QDialog& prompt) override;
    void ShowModal(QDialog& window) override;
};

}  // namespace orvanta::app
