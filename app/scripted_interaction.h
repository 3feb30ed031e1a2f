// An Interaction that answers from a script and records every question, for tests and for the
// unattended screenshot run. Each kind of question takes its answers from its own queue; an empty
// queue gives the safe answer (OK, a cancelled dialog, a prompt closed without a choice).
#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

#include "app/interaction.h"

namespace orvanta::app {

class ScriptedInteraction : public Interaction {
public:
    struct Asked {
        enum class Kind { Message, OpenFile, SaveFile, Directory, Prompt, Modal } kind;
        MessageRequest message;  // Message
        FileRequest file;        // OpenFile, SaveFile; title also for Directory
        QString window;          // Modal, Prompt: objectName of the window shown
        QString text{};          // Prompt: the words it showed
    };

    MessageAnswer Message(const MessageRequest& request) override;
    QString ChooseOpenFile(const FileRequest& request) override;
    QString ChooseSaveFile(const FileRequest& request) override;
    QString ChooseDirectory(const QString& title, const QString& start) override;
    PromptChoice TransferPrompt(QDialog& prompt) override;
    void ShowModal(QDialog& window) override;

    // Answers, taken in order.
    std::deque<MessageAnswer> messageAnswers;
    std::deque<QString> fileAnswers;  // open, save and folder dialogs
    std::deque<PromptChoice> promptAnswers;
    // Called with every message as it is asked (the screenshot run prints them).
    std::function<void(const MessageRequest&)> onMessage;

    std::vector<Asked> asked;
    // The texts of the message boxes asked so far, in order.
    QStringList MessageTexts() const;
};

}  // namespace orvanta::app
