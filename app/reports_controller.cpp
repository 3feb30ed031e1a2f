#include "app/reports_controller.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

#include "app/window_language.h"
#include "app/control_wiring.h"
#include "app/directory_edit.h"
#include "app/file_commands.h"
#include "app/form_builder.h"
#include "app/main_window.h"
#include "app/outcome_messages.h"
#include "app/page_control.h"
#include "app/text_codec.h"
#include "orvanta/reports.h"
#include "ui/reports_page.h"

namespace orvanta::app {

namespace {

// Locked while a run is on: "Чтение отчетов" itself, "Подключить"/"Отключить", "Записать в ЭККА",
// "Очистить", "Прочитать из ЭККА", "Прочитать логотип из ЭККА" and "Записать логотип в ЭККА".
constexpr const char* kLockedForRun[] = {"Button19", "Button5",  "Button4", "Button8",
                                         "Button9",  "Button12", "Button13"};

// File and folder names go to the core in UTF-8, as every file name does; they are not register
// text.
std::string LocalName(const QString& name) {
    const QByteArray encoded = name.toUtf8();
    return std::string(encoded.constData(), static_cast<std::size_t>(encoded.size()));
}

}  // namespace

ReportsController::ReportsController(MainWindow& window)
    : QObject(&window),
      window_(window),
      calls_(window.RecordCalls()),
      engine_(calls_, *this, window.state.flags, *this, this) {
    setObjectName(QStringLiteral("ReportsController"));
    const ControlHandler<ReportsController> handlers[] = {
        {"Button17", &ReportsController::TickAllReports},
        {"Button18", &ReportsController::UntickAllReports},
        {"Button19", &ReportsController::ReadReports},
    };
    WireControls<ReportsController>(this, handlers, [this](const char* name) { return window_.Find(name); });
    // The separator is one character.
    if (auto* separator = window_.Find<QLineEdit>("Edit41")) separator->setMaxLength(1);
    // The window's page rules run first and may enable locked buttons for the page chosen; while a
    // run is on they are locked again right after.
    connect(window_.Pages(), &PageControl::pageSelected, this, [this] {
        if (Running()) LockForRun();
    });
}

void ReportsController::TickAll(bool ticked) {
    for (const reports::ReportInfo& report : reports::kReports) {
        const ui::ReportControls& controls = ui::ControlsOfReport(report.kind);
        if (auto* box = window_.Find<QCheckBox>(std::string(controls.checkBox))) box->setChecked(ticked);
    }
}

void ReportsController::TickAllReports() { TickAll(true); }

void ReportsController::UntickAllReports() { TickAll(false); }

void ReportsController::ReadReports() {
    if (Running()) return;
    reports::ReportRunRequest request;
    for (std::size_t i = 0; i < reports::kReports.size(); ++i) {
        const reports::ReportInfo& report = reports::kReports[i];
        const ui::ReportControls& controls = ui::ControlsOfReport(report.kind);
        const auto* box = window_.Find<QCheckBox>(std::string(controls.checkBox));
        request.ticked[i] = box != nullptr && box->isChecked();
        if (const auto* edit = window_.Find<QLineEdit>(std::string(controls.fileNameEdit))) {
            request.fileNames[i] = LocalName(edit->text());
        }
    }
    if (const auto* directory = window_.Find<DirectoryEdit>("DirectoryEdit1")) {
        request.directory = LocalName(directory->Text());
    }
    // The separator goes into the files among the register's Windows-1251 bytes; a character that
    // has no such byte stops the run before any file is touched.
    if (const auto* separator = window_.Find<QLineEdit>("Edit41")) {
        QString refusal;
        const auto bytes = EditBytes(*separator, window_, Tr(ORVANTA_TR("Orvanta", "Отчеты не прочитаны.")), &refusal);
        if (!bytes) {
            window_.interaction().Message({QString(), refusal, MessageIcon::Warning});
            return;
        }
        request.separatorText = *bytes;
    }
    request.model = window_.SelectedModel().value_or(tables::DeviceModel::MP550T);
    const auto* dos = window_.Find<QCheckBox>("CheckBox6");
    request.dosEncoding = dos != nullptr && dos->isChecked();

    LockForRun();
    outcome_ = engine_.Run(request, window_.state.ActiveRegisterNumber);
    ShowOutcome(window_.interaction(), outcome_);
    Unlock();
    window_.DisconnectLostPort();
}

// ---- Buttons during a run --------------------------------------------------------------------

void ReportsController::LockForRun() {
    if (lockedButtons_.empty()) {
        runPage_ = window_.ActivePageIndex();
        for (const char* name : kLockedForRun) {
            if (QWidget* widget = window_.Find(name)) {
                lockedButtons_[name] = !widget->testAttribute(Qt::WA_ForceDisabled);
            }
        }
    }
    for (const char* name : kLockedForRun) {
        if (QWidget* widget = window_.Find(name)) widget->setEnabled(false);
    }
}

void ReportsController::Unlock() {
    for (const auto& [name, enabled] : lockedButtons_) {
        if (QWidget* widget = window_.Find(name)) widget->setEnabled(enabled);
    }
    lockedButtons_.clear();
    // The states given back are those of the page the run started on; an engineer who has moved to
    // another page meanwhile gets the buttons of the page shown.
    if (window_.ActivePageIndex() != runPage_) window_.ApplyPageRules();
    runPage_ = -1;
}

// ---- What a run shows ------------------------------------------------------------------------

void ReportsController::ReportStarted(const reports::ReportStep& step) {
    SetLabelText(window_.Find<QLabel>("Label44"), QString::fromStdString(step.fileName));
    if (auto* progress = window_.Find<QProgressBar>("ProgressBar2")) {
        // An empty range would turn the bar into a busy indicator.
        progress->setRange(0, std::max(step.records.Count(), 1));
        progress->setValue(0);
    }
}

void ReportsController::RecordWritten(const reports::ReportStep&, int position) {
    if (auto* progress = window_.Find<QProgressBar>("ProgressBar2")) {
        progress->setValue(std::min(position, progress->maximum()));
    }
}

void ReportsController::RunCompleted() {
    if (auto* progress = window_.Find<QProgressBar>("ProgressBar2")) progress->setValue(0);
    SetLabelText(window_.Find<QLabel>("Label44"), QString());
}

transfer::PromptChoice ReportsController::Ask(const transfer::FailedRecord& record) {
    return window_.ShowTransferPrompt(record);
}

void ReportsController::ProcessEvents() { QCoreApplication::processEvents(); }

}  // namespace orvanta::app
