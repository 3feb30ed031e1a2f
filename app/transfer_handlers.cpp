// The main window's table transfer commands. They are the window's handlers, named after their
// buttons, and hand the work to the window's TransferController.
#include "app/main_window.h"
#include "app/transfer_controller.h"

namespace orvanta::app {

void MainWindow::Button4Click() { transfers_->Write(); }

void MainWindow::Button8Click() { transfers_->Clear(); }

void MainWindow::Button9Click() { transfers_->Read(); }

}  // namespace orvanta::app
