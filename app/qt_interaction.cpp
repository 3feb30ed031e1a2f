#include "app/qt_interaction.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace orvanta::app {

namespace {

QMessageBox::Icon ToQt(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Warning: return QMessageBox::Warning;
        case MessageIcon::Error: return QMessageBox::Critical;
        case MessageIcon::Question: return QMessageBox::Question;
        case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Window managers draw a caption in a bold face larger than the windows' own 11-pixel font, and
// keep room beside it for the window's icon and its close, minimize and maximize buttons. The
// toolkit's own allowance for the caption is smaller than either.
constexpr int kCaptionPixelSize = 15;
constexpr int kTitleBarButtonsWidth = 150;

QFileDialog::Options DialogOptions() {
    // A replaced file is not asked about: saving over an existing file replaces it.
    return QFileDialog::DontConfirmOverwrite;
}

// The file an open or save dialog of the request returns, or nothing when it was cancelled.
QString ChooseFile(QWidget* owner, const FileRequest& request, QFileDialog::AcceptMode accept,
                   QFileDialog::FileMode mode) {
    QFileDialog dialog(owner);
    dialog.setWindowTitle(request.title);
    dialog.setNameFilter(request.filter);
    if (!request.directory.isEmpty()) dialog.setDirectory(request.directory);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setOptions(DialogOptions());
    dialog.setAcceptMode(accept);
    dialog.setFileMode(mode);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

}  // namespace

int CaptionWidth(const QString& caption) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(kCaptionPixelSize);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(caption) + kTitleBarButtonsWidth;
}

std::unique_ptr<QMessageBox> MakeMessageBox(const MessageRequest& request, QWidget* parent) {
    const QString caption = request.caption.isEmpty() ? QApplication::applicationDisplayName() : request.caption;
    auto box = std::make_unique<QMessageBox>(ToQt(request.icon), caption, request.text, QMessageBox::NoButton, parent);
    switch (request.buttons) {
        case MessageButtons::Ok: box->setStandardButtons(QMessageBox::Ok); break;
        case MessageButtons::OkCancel: box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case MessageButtons::YesNo: box->setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    }
    if (request.defaultNo && request.buttons == MessageButtons::YesNo) box->setDefaultButton(QMessageBox::No);
    // The box gives itself the width of its contents when it is shown, so the caption's width is
    // made the least width of the row of buttons, which spans the whole box.
    auto* buttons = box->findChild<QDialogButtonBox*>();
    if (buttons != nullptr && box->layout() != nullptr) {
        const QMargins margins = box->layout()->contentsMargins();
        buttons->setMinimumWidth(std::max(0, CaptionWidth(caption) - margins.left() - margins.right()));
    }
    return box;
}

MessageAnswer QtInteraction::Message(const MessageRequest& request) {
    QWidget* parent = request.ownerless ? nullptr : Owner();
    const std::unique_ptr<QMessageBox> shown = MakeMessageBox(request, parent);
    QMessageBox& box = *shown;
    switch (box.exec()) {
        case QMessageBox::Ok: return MessageAnswer::Ok;
        case QMessageBox::Cancel: return MessageAnswer::Cancel;
        case QMessageBox::Yes: return MessageAnswer::Yes;
        case QMessageBox::No: return MessageAnswer::No;
        default: break;
    }
    // Escape on a box without a Cancel or No button.
    if (request.buttons == MessageButtons::YesNo) return MessageAnswer::No;
    return request.buttons == MessageButtons::OkCancel ? MessageAnswer::Cancel : MessageAnswer::Ok;
}

QString QtInteraction::ChooseOpenFile(const FileRequest& request) {
    return ChooseFile(Owner(), request, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
}

QString QtInteraction::ChooseSaveFile(const FileRequest& request) {
    return ChooseFile(Owner(), request, QFileDialog::AcceptSave, QFileDialog::AnyFile);
}

QString QtInteraction::ChooseDirectory(const QString& title, const QString& start) {
    return QFileDialog::getExistingDirectory(Owner(), title, start);
}

PromptChoice QtInteraction::TransferPrompt(QDialog& prompt) {
    // The prompt's buttons end the modal run with their own code; its close box rejects it.
    constexpr int kSkip = 10, kRetry = 11, kFinish = 12;
    std::vector<QMetaObject::Connection> links;
    const std::pair<const char*, int> buttons[] = {{"Button1", kSkip}, {"Button3", kRetry}, {"Button2", kFinish}};
    for (const auto& [name, code] : buttons) {
        if (auto* button = prompt.findChild<QPushButton*>(QString::fromLatin1(name))) {
            links.push_back(QObject::connect(button, &QPushButton::clicked, &prompt,
                                             [&prompt, code = code] { prompt.done(code); }));
        }
    }
    const int result = prompt.exec();
    for (const auto& link : links) QObject::disconnect(link);
    switch (result) {
        case kSkip: return PromptChoice::Skip;
        case kRetry: return PromptChoice::Retry;
        case kFinish: return PromptChoice::Finish;
        default: return PromptChoice::Closed;
    }
}

void QtInteraction::ShowModal(QDialog& window) { window.exec(); }

}  // namespace orvanta::app
