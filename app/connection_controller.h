// The window side of the connection: "Подключить" and "Отключить" (Button5), the connect step of
// the core over the window's link, and the window left disconnected when the port goes away under
// a run.
//
// A connect takes the speed, port and number boxes, connects through link::ConnectRegister and,
// when the register answers, shows the window connected to it: the status, the model's pages and
// grids, the table buttons, the locked connection boxes and the "Отключить" caption; then it saves
// the choices in the settings file. A disconnect closes the link and gives the window back its
// disconnected look.
//
// Whether the window is connected is this controller's own state: the result of the last connect
// that reached a register, held until the disconnect. Button5's caption only shows it.
#pragma once

#include <QObject>

#include <optional>
#include <string>

#include "orvanta/link.h"
#include "orvanta/tables.h"

namespace orvanta::app {

class MainWindow;

class ConnectionController final : public QObject {
    Q_OBJECT

public:
    // The window must outlive this; `link` is the window's link.
    ConnectionController(MainWindow& window, link::RegisterLink& link);

    // Button5: a connect while no register is connected, a disconnect while one is. The window's
    // connectionChanged() follows either, however it ended.
    void ConnectOrDisconnect();
    // A port that went away under a run (a cable or adapter pulled out) leaves the window
    // disconnected, as after "Отключить"; nothing changes while the port is there.
    void DisconnectLostPort();

    // Whether a register is connected.
    bool Connected() const { return connection_.has_value(); }
    // The port of the last connect that opened its port; the port box keeps showing it while the
    // connection lasts.
    const std::string& ConnectedPort() const { return port_; }

private:
    void Connect();
    void Disconnect();
    // The speed box's number; says so and gives nothing when it holds no whole number.
    std::optional<int> ChosenSpeed();
    // "Порт подключен" in purple, painted at once.
    void ShowPortOpen();
    // The status, buttons and message (`words`) of a register that did not answer.
    void ShowRegisterMissing(const std::string& words);
    // The status, the connected register, the model's layout, the table buttons, the locked
    // connection boxes and the "Отключить" caption.
    void ShowConnected(int number);
    // The connection boxes' texts into the window's state.
    void RememberConnectionChoices();
    // The memory card buttons and "Кодировка DOS", which only some models have.
    void OfferModelCommands(tables::DeviceModel model);
    // Writes the connection choices to the settings file, selecting each saved item in its box;
    // a typed port or speed stays in its box as the link was opened with it.
    void SaveConnectionChoices();
    // The pages the connected model shows and hides.
    void ShowPagesForConnection(tables::DeviceModel model);
    // Shows or hides a page as a connection or a disconnection says; a kept page stays as it is.
    void ApplyPageState(const tables::PageInfo& info, tables::PageState change);
    // The columns, headers and rows of the goods, operator and department grids for the model.
    void ShapeGridsForConnection(tables::DeviceModel model);
    // The connection boxes and "Найти" take choices, or not.
    void UnlockConnectionBoxes(bool unlocked);

    MainWindow& window_;
    link::RegisterLink& link_;
    std::optional<link::ConnectResult> connection_;
    std::string port_;
};

}  // namespace orvanta::app
