/*
 * Plays the user's part without showing a window: each question is first added to one common
 * record and then answered from the front of its queue. The record therefore keeps the order of
 * the calls across all kinds of question. Open, save and folder dialogs share one queue, so their
 * answers must be queued in the order in which the dialogs will come.
 */
#include "app/scripted_interaction.h"

#include <QDialog>
#include <QLabel>

namespace orvanta::app {

namespace {
// An answer is used up when taken: with a single Yes queued, the first question gets Yes and the
// next one gets the fallback.
template <typename T>
T Take(std::deque<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}
}  // namespace

MessageAnswer ScriptedInteraction::Message(const MessageRequest& request) {
    asked.push_back({Asked::Kind::Message, request, {}, {}});
    // Runs before the answer is taken, so the callback can still queue the answer to this very
    // message.
    if (onMessage) onMessage(request);
    const MessageAnswer fallback = request.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    return Take(messageAnswers, fallback);
}

QString ScriptedInteraction::ChooseOpenFile(const FileRequest& request) {
    asked.push_back({Asked::Kind::OpenFile, {}, request, {}});
    return Take(fileAnswers, QString());
}

QString ScriptedInteraction::ChooseSaveFile(const FileRequest& request) {
    asked.push_back({Asked::Kind::SaveFile, {}, request, {}});
    return Take(fileAnswers, QString());
}

QString ScriptedInteraction::ChooseDirectory(const QString& title, const QString& start) {
    FileRequest request;
    request.title = title;
    request.directory = start;
    asked.push_back({Asked::Kind::Directory, {}, request, {}});
    return Take(fileAnswers, QString());
}

PromptChoice ScriptedInteraction::TransferPrompt(QDialog& prompt) {
    // The prompt's words stand in its label, as the window set them for this record.
    const auto* label = prompt.findChild<QLabel*>(QStringLiteral("Label1"));
    asked.push_back({Asked::Kind::Prompt, {}, {}, prompt.objectName(), label != nullptr ? label->text() : QString()});
    return Take(promptAnswers, PromptChoice::Closed);
}

void ScriptedInteraction::ShowModal(QDialog& window) {
    // Returns at once, so the caller goes on as if the window had already been closed.
    asked.push_back({Asked::Kind::Modal, {}, {}, window.objectName()});
}

QStringList ScriptedInteraction::MessageTexts() const {
    QStringList texts;
    for (const Asked& a : asked) {
        if (a.kind == Asked::Kind::Message) texts << a.message.text;
    }
    return texts;
}

}  // namespace orvanta::app
