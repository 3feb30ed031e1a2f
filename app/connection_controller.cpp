#include "app/connection_controller.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>

#include "app/window_language.h"
#include "app/byte_grid_view.h"
#include "app/main_window.h"
#include "app/page_control.h"
#include "app/text_codec.h"
#include "ui/grid_shapes.h"

namespace orvanta::app {

namespace {

const QColor kRed(255, 0, 0);
const QColor kPurple(128, 0, 128);
const QColor kGreen(0, 128, 0);

std::string Bytes(const QString& text) {
    // The connection texts are digits, port names and model names; one that cannot be written in
    // Windows-1251 is kept as UTF-8 rather than lost.
    auto bytes = ToWin1251(text);
    return bytes ? *bytes : text.toStdString();
}

}  // namespace

ConnectionController::ConnectionController(MainWindow& window, link::RegisterLink& link)
    : QObject(&window), window_(window), link_(link) {}

void ConnectionController::ConnectOrDisconnect() {
    if (Connected()) {
        Disconnect();
    } else {
        Connect();
    }
    emit window_.connectionChanged();
}

void ConnectionController::Connect() {
    const std::optional<int> speed = ChosenSpeed();
    if (!speed) return;
    const std::string portName = QFile::encodeName(window_.Box("ComboBox1")->currentText()).toStdString();
    // A number that is not a whole number cannot name a register: it is taken as a register that
    // does not answer, and nothing is sent for it.
    bool numberIsNumber = false;
    const int number = window_.Box("ComboBox3")->currentText().toInt(&numberIsNumber);
    const link::ConnectResult result =
        link::ConnectRegister(link_, portName, *speed, numberIsNumber ? number : 0, [this] { ShowPortOpen(); });
    if (result.status != Status::Connected && result.status != Status::RegisterNotFound) {
        window_.interaction().Message({FromUtf8(link::OpenFailureCaption()),
                                       FromUtf8(link::DescribeConnectFailure(result, link_)), MessageIcon::Information,
                                       MessageButtons::Ok, true});
        window_.state.Connected = 0;
        return;
    }
    port_ = portName;
    if (result.status == Status::RegisterNotFound) {
        ShowRegisterMissing(link::DescribeConnectFailure(result, link_));
        return;
    }
    connection_ = result;
    ShowConnected(number);
    RememberConnectionChoices();
    // The model is taken before the choices are saved: saving selects the saved model's item
    // again, and the pages and grids follow the model that was connected.
    const tables::DeviceModel model = window_.SelectedModel().value_or(tables::DeviceModel::MP550T);
    OfferModelCommands(model);
    SaveConnectionChoices();
    ShowPagesForConnection(model);
    ShapeGridsForConnection(model);
}

std::optional<int> ConnectionController::ChosenSpeed() {
    return window_.WholeNumber(window_.Box("ComboBox2")->currentText());
}

void ConnectionController::ShowPortOpen() {
    // Painted at once: the presence check that follows may keep the window busy for a while.
    window_.SetStatus(Tr(ORVANTA_TR("Orvanta", "Порт подключен")), kPurple);
    window_.repaint();
}

void ConnectionController::ShowRegisterMissing(const std::string& words) {
    window_.state.Connected = 0;
    window_.SetEnabled("Button5", true);
    window_.SetEnabled("Button4", false);
    window_.SetEnabled("Button9", false);
    window_.SetEnabled("Button8", false);
    window_.SetStatus(Tr(ORVANTA_TR("Orvanta", "Не подключена")), kRed);
    window_.interaction().Message({Tr(ORVANTA_TR("Orvanta", "Предупреждение")), FromUtf8(words), MessageIcon::Error});
    window_.state.ActiveRegisterNumber = -1;
}

void ConnectionController::ShowConnected(int number) {
    window_.SetStatus(Tr(ORVANTA_TR("Orvanta", "%1 подключена")).arg(window_.Box("ComboBox4")->currentText()), kGreen);
    window_.state.ActiveRegisterNumber = number;
    window_.SetEnabled("Button4", true);
    window_.SetEnabled("Button9", true);
    window_.SwitchModel();
    window_.SetEnabled("Button8", window_.ActivePageInfo().clearKeptAfterRun);
    UnlockConnectionBoxes(false);
    window_.state.Connected = 1;
    window_.Find<QPushButton>("Button5")->setText(Tr(ORVANTA_TR("Orvanta", "Отключить")));
}

void ConnectionController::UnlockConnectionBoxes(bool unlocked) {
    for (const char* box : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "SearchButton"}) {
        window_.SetEnabled(box, unlocked);
    }
}

void ConnectionController::RememberConnectionChoices() {
    settings::ConnectionSettings& choices = window_.state.connection;
    choices.speed = Bytes(window_.Box("ComboBox2")->currentText());
    choices.port = Bytes(window_.Box("ComboBox1")->currentText());
    choices.model = Bytes(window_.Box("ComboBox4")->currentText());
    choices.number = Bytes(window_.Box("ComboBox3")->currentText());
}

void ConnectionController::OfferModelCommands(tables::DeviceModel model) {
    // Only a Neon keeps its goods and sales bases on a memory card, and only the Datecs MP-50.43
    // can translate its text to the DOS code page, which starts unticked at every connect.
    window_.SetEnabled("Button14", model == tables::DeviceModel::Neon);
    window_.SetEnabled("Button15", model == tables::DeviceModel::Neon);
    auto* dos = window_.Find<QCheckBox>("CheckBox6");
    dos->setChecked(false);
    dos->setVisible(model == tables::DeviceModel::MP5043);
}

void ConnectionController::SaveConnectionChoices() {
    // Each saved text selects its item when there is one (the item's own spelling is then what
    // is written). A speed typed outside the list stores the default and a port typed outside it
    // (a pseudo-terminal, a /dev/serial/by-id name) stores itself; both stay in their boxes, which
    // show the port and speed the link is open at for as long as the connection lasts.
    const settings::ConnectionSettings& choices = window_.state.connection;
    settings::SettingsFile& file = window_.Settings();
    QComboBox* speed = window_.Box("ComboBox2");
    if (MainWindow::SelectItem(speed, FromWin1251(choices.speed))) {
        file.WriteSpeed(Bytes(speed->currentText()));
    } else {
        file.WriteSpeed("4800");
    }
    QComboBox* port = window_.Box("ComboBox1");
    if (MainWindow::SelectItem(port, FromWin1251(choices.port))) {
        file.WriteSerialPort(Bytes(port->currentText()));
    } else {
        file.WriteSerialPort(choices.port);
    }
    file.WriteRegisterNumber(choices.number);
    QComboBox* model = window_.Box("ComboBox4");
    if (MainWindow::SelectItem(model, FromWin1251(choices.model))) {
        file.WriteModel(Bytes(model->currentText()));
    } else {
        model->setCurrentIndex(0);
        file.WriteModel("0");
    }
}

void ConnectionController::ShowPagesForConnection(tables::DeviceModel model) {
    for (const tables::PageInfo& info : tables::Pages()) {
        ApplyPageState(info, info.onConnect[static_cast<std::size_t>(model)]);
    }
}

void ConnectionController::ApplyPageState(const tables::PageInfo& info, tables::PageState change) {
    if (change != tables::PageState::Kept) {
        window_.Pages()->SetPageVisible(tables::PageIndex(info.page), change == tables::PageState::Shown);
    }
}

void ConnectionController::ShapeGridsForConnection(tables::DeviceModel model) {
    window_.ApplyGridShapes(ui::ConnectedGridShapes(model));
}

void ConnectionController::Disconnect() {
    link_.CloseLink();
    connection_.reset();
    for (const tables::PageInfo& info : tables::Pages()) ApplyPageState(info, info.onDisconnect);

    window_.ApplyGridShapes(ui::DisconnectedGridShapes());
    MainWindow::ApplyColumnWidths(*window_.GridView("StringGrid2"), ui::OperatorColumnWidths(),
                                  window_.GridView("StringGrid1")->Width());

    window_.SetEnabled("Button5", true);
    window_.SetEnabled("Button4", false);
    window_.SetEnabled("Button9", false);
    window_.SetEnabled("Button8", false);
    UnlockConnectionBoxes(true);

    window_.SetStatus(Tr(ORVANTA_TR("Orvanta", "Не подключена")), kRed);
    window_.state.ActiveRegisterNumber = -1;
    window_.Find<QPushButton>("Button5")->setText(Tr(ORVANTA_TR("Orvanta", "Подключить")));
    window_.state.Connected = 0;
    window_.repaint();
}

void ConnectionController::DisconnectLostPort() {
    if (!Connected() || !link_.PortVanished()) return;
    Disconnect();
    emit window_.connectionChanged();
}

}  // namespace orvanta::app
