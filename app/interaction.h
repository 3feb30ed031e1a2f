// Every modal question the window asks: message boxes, the write confirmation, file and folder
// dialogs, the transfer error prompt and the modal windows. The main window owns one Interaction;
// the program installs QtInteraction, which shows Qt dialogs, and tests install
// ScriptedInteraction, which answers from a script and records what was asked, so no test ever
// waits on a dialog.
#pragma once

#include <QString>

#include "orvanta/transfer.h"

class QDialog;
class QWidget;

namespace orvanta::app {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct MessageRequest {
    // The box's title; an empty one shows the program's name, as a plain message box does.
    QString caption;
    QString text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    // A box with no owner stands on its own rather than over the main window.
    bool ownerless = false;
    // A question whose "Yes" destroys something has "No" as the button Enter presses.
    bool defaultNo = false;
};

struct FileRequest {
    QString title;
    // Qt's filter form: "Текстовые файлы (*.txt *.csv);;Все файлы (*)".
    QString filter;
    QString directory;
    QString fileName;
    // Appended to a name typed without an extension ("art"), when not empty.
    QString defaultSuffix;
};

// The choices of the transfer error prompt, TForm3, as the engines take them. Closed: the window
// was closed by its title bar without a choice.
using transfer::PromptChoice;

class Interaction {
public:
    virtual ~Interaction() = default;
    virtual MessageAnswer Message(const MessageRequest& request) = 0;
    // The chosen file's full name, or an empty text when the dialog was cancelled.
    virtual QString ChooseOpenFile(const FileRequest& request) = 0;
    virtual QString ChooseSaveFile(const FileRequest& request) = 0;
    virtual QString ChooseDirectory(const QString& title, const QString& start) = 0;
    // Shows the transfer error prompt modally and tells which of its buttons closed it.
    virtual PromptChoice TransferPrompt(QDialog& prompt) = 0;
    // Shows one of the program's windows (About, the SD-card sales window) modally.
    virtual void ShowModal(QDialog& window) = 0;
    // The window the dialogs stand over.
    void SetOwner(QWidget* owner) { owner_ = owner; }
    QWidget* Owner() const { return owner_; }

private:
    QWidget* owner_ = nullptr;
};

}  // namespace orvanta::app
