// The port box (ComboBox1): its list shows each port with what the system knows of it, while the
// item's text, which the box shows once chosen, which connects and which the settings keep, stays
// the port's name. The box is built as a ComboBox, which says when its list is about to open, so
// that the window can list the ports again then and an adapter plugged in after the start shows.
#pragma once

#include <QComboBox>

#include <string>
#include <vector>

#include "orvanta/link.h"

namespace orvanta::app {

// A drop-down box that says when its list is about to open, and widens the open list to its
// longest line.
class ComboBox : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;
    void showPopup() override;

signals:
    void popupAboutToShow();
};

// Gives `box` the model of a port box: the list shows an item's port line (link::FormatPortLine)
// and the item's text stays the port's name.
void MakePortBox(QComboBox& box);

// Fills the port box: `offered` first when it is not empty, then `ports` in their order (offered
// not again). Nothing is selected afterwards, and the edit text is whatever the box makes of that.
void ListPorts(QComboBox& box, const std::vector<link::PortDescription>& ports, const std::string& offered);

// The line an item of the port box shows in its list.
QString PortLine(const QComboBox& box, int index);

}  // namespace orvanta::app
