/*
 * Takes the main window through one fixed sequence: start up, pick a model if asked, connect if
 * asked, then select each visible tab and grab it as a PNG. The other windows follow only in a run
 * that did not ask for a connection. Each picture goes through Save, which lets pending events run
 * before the grab. A picture that cannot be written is reported and left out of the returned
 * count, and the run goes on.
 */
#include "app/screenshots.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QPlainTextEdit>
#include <QPixmap>

#include <cstdio>

#include "app/fleet_controller.h"
#include "app/main_window.h"
#include "app/page_control.h"
#include "app/profile_controller.h"
#include "orvanta/tables.h"
#include "ui/page_sheets.h"

namespace orvanta::app {

namespace {

// More than one pass, because handling one batch of events can leave further ones queued, such as
// layout and paint requests.
void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

bool Save(QWidget& widget, const QString& path) {
    Settle();
    const bool saved = widget.grab().save(path, "PNG");
    if (!saved) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return saved;
}

// The sheet name of the page at a tab index, which names its screenshot.
QString SheetName(int index) {
    const std::optional<tables::Page> page = tables::PageAt(index);
    const std::string_view sheet = page ? ui::SheetOfPage(*page) : std::string_view();
    return QString::fromLatin1(sheet.data(), static_cast<qsizetype>(sheet.size()));
}

}  // namespace

int TakeScreenshots(MainWindow& window, const ScreenshotRun& run) {
    QDir().mkpath(run.directory);
    window.show();
    Settle();
    window.StartUp();

    if (run.model >= 0) {
        auto* models = window.Find<QComboBox>("ComboBox4");
        models->setCurrentIndex(run.model);
        // Setting the index from code does not emit the signal QComboBox keeps for a user's
        // choice, so the switch is called here. It must come before connecting, which then works
        // with the new model.
        window.SwitchModel();
    }
    if (run.connect) window.ConnectOrDisconnect();
    // State and model are read after the switch and the connect attempt, so a connect that failed
    // gives files named "disconnected".
    const QString state = window.state.Connected == 1 ? QStringLiteral("connected") : QStringLiteral("disconnected");
    const QString model = QString::number(window.DeviceModel());

    int written = 0;
    PageControl* pages = window.Pages();
    for (int index = 0; index < pages->PageCount(); ++index) {
        if (!pages->IsPageVisible(index)) continue;
        pages->SelectPage(index);
        // The index is padded to two digits so that the names sort in tab order: model 2, tab 3
        // without a connection gives "disconnected-model2-page03-" and the sheet name.
        const QString name = QStringLiteral("%1/%2-model%3-page%4-%5.png")
                                 .arg(run.directory, state, model)
                                 .arg(index, 2, 10, QLatin1Char('0'))
                                 .arg(SheetName(index));
        if (Save(window, name)) ++written;
    }
    // This tests the request and not the outcome, so a connect that failed skips these windows
    // too.
    if (!run.connect) {
        for (QDialog* dialog : {window.AboutWindow(), window.TransferPromptWindow(), window.SalesWindow()}) {
            dialog->show();
            if (Save(*dialog, QStringLiteral("%1/window-%2.png").arg(run.directory, dialog->objectName()))) ++written;
            dialog->hide();
        }
        ProfileController& profiles = window.Profiles();
        profiles.ShowWindow();
        QDialog* dialog = profiles.Window();
        if (Save(*dialog, QStringLiteral("%1/window-%2.png").arg(run.directory, dialog->objectName()))) ++written;
        dialog->hide();
        // The fleet window with a list typed in, as the engineer sees it before a run.
        FleetController& fleet = window.Fleet();
        fleet.ShowWindow();
        if (auto* list = qobject_cast<QPlainTextEdit*>(fleet.Find("FleetList")))
            list->setPlainText(QStringLiteral("# shop\nttyUSB0 115200 1\nttyUSB1 115200 2\n"));
        QDialog* fleetDialog = fleet.Window();
        if (Save(*fleetDialog, QStringLiteral("%1/window-%2.png").arg(run.directory, fleetDialog->objectName())))
            ++written;
        fleetDialog->hide();
    }
    return written;
}

}  // namespace orvanta::app
