#include "app/port_box.h"

#include <QAbstractItemView>
#include <QStandardItemModel>

namespace orvanta::app {

namespace {

// The port line of an item, beside its text (the name).
constexpr int kPortLineRole = Qt::UserRole + 1;

// An editable box takes an item's text from its edit role and its list shows the display role;
// in a standard model the two are one value, so the display role is answered here with the
// item's port line.
class PortListModel final : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
            const QVariant line = QStandardItemModel::data(index, kPortLineRole);
            if (line.isValid()) return line;
        }
        return QStandardItemModel::data(index, role);
    }
};

// Port names and the strings of USB devices are the system's bytes.
QString FromSystemName(const std::string& name) { return QString::fromLocal8Bit(name.c_str()); }

}  // namespace

void ComboBox::showPopup() {
    emit popupAboutToShow();
    QComboBox::showPopup();
    // A box sizes its list by its items' texts; a port box's lines are longer than its names.
    QWidget* popup = view()->window();
    const int wanted = view()->sizeHintForColumn(0) + popup->width() - view()->viewport()->width();
    if (popup != this && popup->width() < wanted) popup->resize(wanted, popup->height());
}

void MakePortBox(QComboBox& box) { box.setModel(new PortListModel(&box)); }

void ListPorts(QComboBox& box, const std::vector<link::PortDescription>& ports, const std::string& offered) {
    box.clear();
    const auto add = [&box](const link::PortDescription& port) {
        box.addItem(FromSystemName(port.name));
        box.setItemData(box.count() - 1, FromSystemName(link::FormatPortLine(port)), kPortLineRole);
    };
    if (!offered.empty()) {
        // The offered port (a simulator's terminal) keeps what the system knows of it when it is listed.
        link::PortDescription first{offered, {}, {}};
        for (const link::PortDescription& port : ports) {
            if (port.name == offered) first = port;
        }
        add(first);
    }
    for (const link::PortDescription& port : ports) {
        if (port.name != offered) add(port);
    }
}

QString PortLine(const QComboBox& box, int index) {
    return box.model()->data(box.model()->index(index, box.modelColumn()), Qt::DisplayRole).toString();
}

}  // namespace orvanta::app
