// The main window's table transfer commands. They hand the work to the window's
// TransferController, which also ties them to their buttons.
#include "app/main_window.h"
#include "app/transfer_controller.h"

namespace orvanta::app {

void MainWindow::WriteTable() { transfers_->Write(); }

void MainWindow::ClearTable() { transfers_->Clear(); }

void MainWindow::ReadTable() { transfers_->Read(); }

}  // namespace orvanta::app
