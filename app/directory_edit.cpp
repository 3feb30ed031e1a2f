/*
 * Joins a line edit and a browse button into one widget that holds its text only in the edit. A
 * click asks the Interaction for a folder, starting from the present text, and writes the answer
 * back through SetText.
 */
#include "app/directory_edit.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include "app/window_language.h"
#include "app/interaction.h"

namespace orvanta::app {

DirectoryEdit::DirectoryEdit(Interaction* interaction, QWidget* parent)
    : QWidget(parent), interaction_(interaction), edit_(new QLineEdit(this)), browse_(new QToolButton(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(edit_);
    layout->addWidget(browse_);
    browse_->setText(QStringLiteral("…"));
    browse_->setToolTip(Tr(ORVANTA_TR("Orvanta", "Выбрать папку")));
    browse_->setAccessibleName(Tr(ORVANTA_TR("Orvanta", "Выбрать папку")));
    // Focus given to the whole widget goes to the edit, so typing can start at once.
    setFocusProxy(edit_);
    connect(browse_, &QToolButton::clicked, this, &DirectoryEdit::Browse);
}

QString DirectoryEdit::Text() const { return edit_->text(); }

void DirectoryEdit::SetText(const QString& text) { edit_->setText(text); }

void DirectoryEdit::Browse() {
    // Without an Interaction the button does nothing, and the edit still works by hand.
    if (interaction_ == nullptr) return;
    const QString chosen = interaction_->ChooseDirectory(Tr(ORVANTA_TR("Orvanta", "Выбор папки")), Text());
    if (chosen.isEmpty()) return;
    // The folder is shown with a trailing separator, as the report file names are appended to it.
    QString folder = QDir::toNativeSeparators(chosen);
    // A root folder already ends in a separator and gets no second one: "/" stays as it is, while
    // "/data" becomes "/data/".
    if (!folder.endsWith(QDir::separator())) folder += QDir::separator();
    SetText(folder);
}

}  // namespace orvanta::app
