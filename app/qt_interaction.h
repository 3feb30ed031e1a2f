// The program's Interaction: real Qt dialogs, modal over the main window.
#pragma once

#include "app/interaction.h"

namespace orvanta::app {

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
