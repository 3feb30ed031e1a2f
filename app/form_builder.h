// Turns the window descriptions (ui::ControlList) into Qt widgets: each control becomes the
// widget of its kind with its name as objectName, its caption, hint, place, size, visibility and
// state, inside the widget of its owner; each label becomes the buddy of the field it names. No
// control needs code of its own.
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <unordered_map>
#include <vector>

#include "ui/controls.h"

class QDialog;
class QLabel;
class QWidget;

namespace orvanta::app {

class Interaction;

class FormBuilder {
public:
    // `root` stands for the list's Form control when it is given; otherwise a Form control makes a
    // new QDialog. `interaction` serves the folder buttons of directory edits.
    FormBuilder(QWidget* root, Interaction* interaction);

    // Builds the controls of a list. Owners must come before the controls they hold, in this list
    // or in one built before; buddies may name a field of any list built with this builder.
    void Build(const ui::ControlList& controls);

    QWidget* Root() const { return root_; }
    QWidget* Find(const std::string& name) const;
    const std::unordered_map<std::string, QWidget*>& Widgets() const { return widgets_; }
    // What could not be built as described: unknown owners, repeated names, buddies not built.
    QStringList Problems() const;

private:
    QWidget* Create(const ui::Control& control, QWidget* owner);
    void Place(QWidget* widget, const ui::Control& control);
    void ResolveBuddies();

    QWidget* root_;
    Interaction* interaction_;
    std::unordered_map<std::string, QWidget*> widgets_;
    std::vector<std::pair<QLabel*, std::string>> pendingBuddies_;
    QStringList problems_;
};

// Sets a label's text; a label without a width of its own grows or shrinks to fit it.
void SetLabelText(QLabel* label, const QString& text);

}  // namespace orvanta::app
