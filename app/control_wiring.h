// The one table by which each window class ties its controls to its handlers: every row names a
// control by its objectName and the handler that serves it. The control's kind decides what runs
// the handler, so that a table needs no signal column:
//   a push button           its click;
//   a check box             every change of its mark, whether by a click or by the program;
//   a combo box             an item chosen by the user (the program's own selections run nothing);
//   the page control        a page selected by the user.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QWidget>

#include <span>
#include <type_traits>

#include "app/page_control.h"

namespace orvanta::app {

template <typename Owner>
struct ControlHandler {
    const char* control;  // the control's objectName
    void (Owner::*handler)();
};

// Connects every control of `table` that `find` returns (a control that is missing is skipped)
// to its handler on `owner`, in the table's order. The order matters where two classes answer
// the same signal: the handler connected first runs first.
template <typename Owner, typename Finder>
void WireControls(Owner* owner, std::type_identity_t<std::span<const ControlHandler<Owner>>> table, Finder find) {
    for (const ControlHandler<Owner>& row : table) {
        QWidget* control = find(row.control);
        if (auto* pages = qobject_cast<PageControl*>(control)) {
            QObject::connect(pages, &PageControl::pageSelected, owner, row.handler);
        } else if (auto* box = qobject_cast<QComboBox*>(control)) {
            QObject::connect(box, &QComboBox::activated, owner, row.handler);
        } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
            QObject::connect(check, &QCheckBox::toggled, owner, row.handler);
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            QObject::connect(button, &QPushButton::clicked, owner, row.handler);
        }
    }
}

}  // namespace orvanta::app
