// A one-line edit of a folder name with a browse button beside it that picks the folder through
// the window's Interaction.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace orvanta::app {

class Interaction;

class DirectoryEdit : public QWidget {
    Q_OBJECT

public:
    DirectoryEdit(Interaction* interaction, QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text);
    QLineEdit* LineEdit() const { return edit_; }

private:
    void Browse();

    Interaction* interaction_;
    QLineEdit* edit_;
    QToolButton* browse_;
};

}  // namespace orvanta::app
