#include "app/fleet_controller.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <filesystem>

#include "app/file_commands.h"
#include "app/form_builder.h"
#include "app/main_window.h"
#include "app/text_codec.h"
#include "app/window_language.h"
#include "orvanta/tables.h"
#include "ui/fleet_window.h"

namespace orvanta::app {

namespace {

// The caption of the window's messages, in the window's language.
QString Caption() { return Tr(ORVANTA_TR("Orvanta", "Парк касс")); }

// The main window's controls locked while a run or a search holds the ports: the connection and
// its boxes, the search, the runs of the table pages, the logo and the reports, and the buttons
// that close the window or open another over it. "Профиль..." follows the connection button.
constexpr const char* kMainLocked[] = {"Button5",   "SearchButton", "ComboBox1", "ComboBox2", "ComboBox3",
                                       "ComboBox4", "Button1",      "Button10",  "Button4",   "Button8",
                                       "Button9",   "Button12",     "Button13",  "Button19",  "FleetButton"};
// This window's controls locked meanwhile; "Стоп" alone is left.
constexpr const char* kOwnLocked[] = {"FleetList",   "FleetOpenList", "FleetSearch", "FleetJob",
                                      "FleetFolder", "FleetBrowse",   "FleetRun",    "FleetSaveReport"};

enum Column { kPort, kNumber, kStep, kResult, kTime, kColumns };

QString Lines(const std::vector<std::string>& lines) {
    QStringList texts;
    for (const std::string& line : lines) texts << FromUtf8(line);
    return texts.join(QLatin1Char('\n'));
}

void SetCell(QTableWidget& table, int row, int column, const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setToolTip(text);
    table.setItem(row, column, item);
}

}  // namespace

FleetController::FleetController(MainWindow& window)
    : QObject(&window), window_(window), search_(window.Opener(), window.Platform()) {
    setObjectName(QStringLiteral("FleetController"));
    if (auto* button = window_.Find<QPushButton>("FleetButton")) {
        connect(button, &QPushButton::clicked, this, &FleetController::ShowWindow);
    }
    // "Парк касс..." follows the connection button, which the main window's runs and search lock.
    if (QWidget* connection = window_.Find("Button5")) connection->installEventFilter(this);
    UpdateButtons();
}

FleetController::~FleetController() {
    // The run's threads use this controller as their view and its job: they end first.
    if (run_ != nullptr) run_->Stop();
    if (worker_.joinable()) worker_.join();
}

QWidget* FleetController::Find(const std::string& name) const {
    return builder_ == nullptr ? nullptr : builder_->Find(name);
}

void FleetController::ShowWindow() {
    if (dialog_ == nullptr) Build();
    if (dialog_->isVisible()) {
        dialog_->raise();
        dialog_->activateWindow();
    } else {
        dialog_->show();
    }
}

void FleetController::Build() {
    builder_ = std::make_unique<FormBuilder>(nullptr, &window_.interaction());
    builder_->Build(ui::FleetWindowControls());
    dialog_ = qobject_cast<QDialog*>(builder_->Root());
    // Owned by the main window, so it stands over it and goes with it; not modal, so that the
    // main window stays in view of the engineer during a long run.
    dialog_->setParent(&window_, dialog_->windowFlags());
    dialog_->setModal(false);
    dialog_->installEventFilter(this);

    if (auto* jobs = qobject_cast<QComboBox*>(Find("FleetJob"))) {
        // In the order of ui::FleetJobKind.
        jobs->addItems({Tr(ORVANTA_TR("Orvanta", "Записать в ЭККА")), Tr(ORVANTA_TR("Orvanta", "Сохранить из ЭККА")),
                        Tr(ORVANTA_TR("Orvanta", "Сравнить"))});
        jobs->setCurrentIndex(static_cast<int>(ui::FleetJobKind::Restore));
    }
    const std::pair<const char*, void (FleetController::*)()> handlers[] = {
        {"FleetOpenList", &FleetController::OpenList},   {"FleetSearch", &FleetController::SearchAll},
        {"FleetBrowse", &FleetController::ChooseFolder}, {"FleetRun", &FleetController::Run},
        {"FleetStop", &FleetController::Stop},           {"FleetSaveReport", &FleetController::SaveReport},
    };
    for (const auto& [name, handler] : handlers) {
        if (auto* button = qobject_cast<QPushButton*>(Find(name))) {
            connect(button, &QPushButton::clicked, this, handler);
        }
    }
    connect(&window_, &MainWindow::connectionChanged, this, &FleetController::UpdateButtons);
    UpdateButtons();
}

bool FleetController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == dialog_ && Busy()) {
        // The window stays while its run or search goes on: "Стоп" ends them first.
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) return true;
    }
    if (event->type() == QEvent::EnabledChange && watched != dialog_) UpdateButtons();
    return QObject::eventFilter(watched, event);
}

void FleetController::UpdateButtons() {
    // During this window's own run the connection button is locked by the run itself.
    if (Busy()) return;
    const QWidget* connection = window_.Find("Button5");
    const bool lineFree = connection != nullptr && connection->isEnabledTo(&window_);
    if (QWidget* open = window_.Find("FleetButton")) open->setEnabled(lineFree);
    if (dialog_ == nullptr) return;
    for (const char* name : {"FleetRun", "FleetSearch"}) {
        if (QWidget* button = Find(name)) button->setEnabled(lineFree);
    }
    if (QWidget* save = Find("FleetSaveReport")) save->setEnabled(!results_.empty());
}

void FleetController::Lock(bool locked) {
    if (locked) {
        locked_.clear();
        const auto lock = [this](const std::string& name, QWidget* widget) {
            if (widget == nullptr) return;
            locked_[name] = !widget->testAttribute(Qt::WA_ForceDisabled);
            widget->setEnabled(false);
        };
        for (const char* name : kMainLocked) lock(name, window_.Find(name));
        for (const char* name : kOwnLocked) lock(std::string("fleet:") + name, Find(name));
    } else {
        for (const auto& [name, enabled] : locked_) {
            const bool own = name.rfind("fleet:", 0) == 0;
            QWidget* widget = own ? Find(name.substr(6)) : window_.Find(name);
            if (widget != nullptr) widget->setEnabled(enabled);
        }
        locked_.clear();
    }
    if (QWidget* stop = Find("FleetStop")) stop->setEnabled(locked);
}

void FleetController::SetStatus(const QString& text) {
    if (auto* status = qobject_cast<QLabel*>(Find("FleetStatus"))) status->setText(text);
}

// ---- The list --------------------------------------------------------------------------------

void FleetController::OpenList() {
    if (Busy()) return;
    FileRequest request;
    request.title = Tr(ORVANTA_TR("Orvanta", "Открыть список касс"));
    request.filter = Tr(ORVANTA_TR("Orvanta", "Текстовые файлы (*.txt);;Все файлы (*)"));
    request.directory = CurrentDirectory();
    const QString path = window_.interaction().ChooseOpenFile(request);
    if (path.isEmpty()) return;
    std::error_code error;
    // A list is a few lines a register; a megabyte is far beyond any shop's.
    const auto text = files::ReadFileStart(LocalPath(path), std::size_t{1} << 20, &error);
    if (!text) {
        ShowFileFailure(window_.interaction(), files::WithSystemReason(files::OpenFailure(), error));
        return;
    }
    if (auto* list = qobject_cast<QPlainTextEdit*>(Find("FleetList"))) list->setPlainText(FromUtf8(*text));
}

void FleetController::SearchAll() {
    if (Busy()) return;
    if (window_.state.Connected == 1) {
        Say(Tr(ORVANTA_TR("Orvanta", "ЭККА подключен в главном окне. Отключите его, чтобы работать с кассами списка.")),
            true);
        return;
    }
    link::SearchRequest request;
    request.scope = link::SearchScope::All;
    for (const link::PortDescription& port : window_.DescribePorts()) request.ports.push_back(port.name);
    if (request.ports.empty()) {
        Say(Tr(ORVANTA_TR("Orvanta", "Последовательные порты не найдены.")), true);
        return;
    }
    searching_ = true;
    Lock(true);
    SetStatus(Tr(ORVANTA_TR("Orvanta", "Поиск ЭККА...")));
    const link::SearchResult result = search_.Run(request, *this);
    searching_ = false;
    Lock(false);
    SetStatus(QString());
    UpdateButtons();
    // The registers found replace the list, one a line as the list takes them; a search that found
    // none leaves the list as it was.
    if (!result.found.empty()) {
        QString lines;
        for (const link::Candidate& candidate : result.found) lines += FromUtf8(link::CandidateLine(candidate)) + '\n';
        if (auto* list = qobject_cast<QPlainTextEdit*>(Find("FleetList"))) list->setPlainText(lines);
    }
    Say(FromUtf8(link::DescribeSearchResult(result)), result.found.empty());
}

void FleetController::Trying(const link::Candidate& candidate, std::size_t done, std::size_t total) {
    SetStatus(Tr(ORVANTA_TR("Orvanta", "Поиск ЭККА: %1 (%2 из %3)"))
                  .arg(FromUtf8(link::CandidateLine(candidate)))
                  .arg(done)
                  .arg(total));
}

void FleetController::ProcessEvents() { QCoreApplication::processEvents(); }

// ---- The run ---------------------------------------------------------------------------------

bool FleetController::PrepareJob() {
    const auto* folderEdit = qobject_cast<QLineEdit*>(Find("FleetFolder"));
    const QString shown = folderEdit != nullptr ? folderEdit->text().trimmed() : QString();
    if (shown.isEmpty()) {
        Say(Tr(ORVANTA_TR("Orvanta", "Укажите папку профиля.")), true);
        return false;
    }
    const std::filesystem::path folder = LocalPath(shown);
    fleet::ProfileJobOptions options;
    options.model = window_.SelectedModel().value_or(tables::DeviceModel::MP550T);
    const auto* dos = window_.Find<QCheckBox>("CheckBox6");
    options.dosEncoding = dos != nullptr && dos->isChecked();
    const auto* jobs = qobject_cast<QComboBox*>(Find("FleetJob"));
    const auto kind = static_cast<ui::FleetJobKind>(jobs != nullptr ? jobs->currentIndex() : 0);

    loaded_.reset();
    job_.reset();
    if (kind == ui::FleetJobKind::Backup) {
        // The chosen folder is made if it is not there, as the registers' folders go into it; made
        // here and not used after all, it goes again.
        std::error_code error;
        const bool made = !std::filesystem::exists(folder, error) && std::filesystem::create_directories(folder, error);
        const auto giveUp = [&] {
            if (made) std::filesystem::remove(folder, error);
            return false;
        };
        // Each register's folder under the chosen one is checked as a single backup's folder is:
        // one that holds a profile already is replaced only when the engineer says so.
        bool occupied = false;
        for (const fleet::Target& target : targets_) {
            const std::filesystem::path own = fleet::TargetFolder(folder, target);
            if (profile::CheckBackupTarget(own, false)) {
                if (const auto refused = profile::CheckBackupTarget(own, true)) {
                    Say(FromUtf8(*refused), true);
                    return giveUp();
                }
                occupied = true;
            }
        }
        if (occupied && !Ask(Tr(ORVANTA_TR("Orvanta",
                                           "В папке \"%1\" уже есть профили касс списка: всё, что в их "
                                           "папках есть, будет удалено.\nЗаменить их?"))
                                 .arg(shown))) {
            return giveUp();
        }
        job_ = fleet::BackupJob(options, profile::ProfilePages(options.model), folder, occupied);
        return true;
    }

    profile::LoadRequest request;
    request.model = options.model;
    request.dosEncoding = options.dosEncoding;
    profile::LoadedProfile loaded = profile::LoadProfile(folder, request);
    if (!loaded.Ok()) {
        Say(Lines(profile::DescribeRefusal(*loaded.refusal)), true);
        return false;
    }
    if (kind == ui::FleetJobKind::Restore &&
        !Ask(Tr(ORVANTA_TR("Orvanta", "Таблицы ЭККА будут перезаписаны профилем из папки \"%1\". Продолжить ?"))
                 .arg(shown))) {
        return false;
    }
    // The jobs keep a reference to the profile: it lives here until the next run.
    loaded_ = std::move(loaded);
    job_ = kind == ui::FleetJobKind::Restore ? fleet::RestoreJob(options, *loaded_, false)
                                             : fleet::DiffJob(options, *loaded_);
    return true;
}

void FleetController::Run() {
    if (Busy()) return;
    if (window_.state.Connected == 1) {
        Say(Tr(ORVANTA_TR("Orvanta", "ЭККА подключен в главном окне. Отключите его, чтобы работать с кассами списка.")),
            true);
        return;
    }
    // The whole list is read before anything else: its first bad line refuses it.
    const auto* box = qobject_cast<QPlainTextEdit*>(Find("FleetList"));
    const fleet::FleetList list = fleet::ReadFleetList(box != nullptr ? box->toPlainText().toStdString() : "");
    if (!list.Ok()) {
        Say(FromUtf8(list.refusal->message), true);
        return;
    }
    targets_ = list.targets;
    if (!PrepareJob()) return;

    results_.clear();
    ListTargets();
    SetStatus(Tr(ORVANTA_TR("Orvanta", "Выполняется: касс %1")).arg(targets_.size()));
    const tables::DeviceModel model = window_.SelectedModel().value_or(tables::DeviceModel::MP550T);
    // The system's platform, made for being used from many threads at once, as every run on a
    // list uses it.
    run_ = std::make_unique<fleet::FleetRun>(fleet::SystemConnector(window_.Opener(), link::SystemPlatform(), model),
                                             *job_, static_cast<fleet::FleetView*>(this));
    running_ = true;
    Lock(true);
    worker_ = std::thread([this] {
        std::vector<fleet::TargetResult> results = run_->Run(targets_, fleet::RunOptions{});
        QMetaObject::invokeMethod(
            this, [this, results = std::move(results)]() mutable { Finish(std::move(results)); }, Qt::QueuedConnection);
    });
}

void FleetController::Stop() {
    if (searching_) search_.Stop();
    if (running_ && run_ != nullptr) run_->Stop();
}

void FleetController::Finish(std::vector<fleet::TargetResult> results) {
    if (worker_.joinable()) worker_.join();
    results_ = std::move(results);
    for (const fleet::TargetResult& result : results_) ShowEnd(RowOf(result.target), result);
    running_ = false;
    Lock(false);
    const auto done = std::count_if(results_.begin(), results_.end(), [](const fleet::TargetResult& result) {
        return result.result.verdict == fleet::Verdict::Ok;
    });
    SetStatus(Tr(ORVANTA_TR("Orvanta", "Готово: %1 из %2")).arg(done).arg(results_.size()));
    UpdateButtons();
    window_.DisconnectLostPort();
}

void FleetController::ListTargets() {
    auto* table = qobject_cast<QTableWidget*>(Find("FleetTable"));
    if (table == nullptr) return;
    table->clearContents();
    table->setRowCount(static_cast<int>(targets_.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        const fleet::Target& target = targets_[static_cast<std::size_t>(row)];
        SetCell(*table, row, kPort, FromUtf8(target.port));
        SetCell(*table, row, kNumber, QString::number(target.number));
        auto* bar = new QProgressBar(table);
        bar->setRange(0, 1);
        bar->setValue(0);
        bar->setFormat(QString());
        table->setCellWidget(row, kStep, bar);
        SetCell(*table, row, kResult, Tr(ORVANTA_TR("Orvanta", "Ожидает")));
        SetCell(*table, row, kTime, QString());
    }
}

int FleetController::RowOf(const fleet::Target& target) const {
    // A list names each register (its port and number) once.
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        if (targets_[i].port == target.port && targets_[i].number == target.number) return static_cast<int>(i);
    }
    return -1;
}

void FleetController::ShowStep(int row, const fleet::JobProgress& progress) {
    auto* table = qobject_cast<QTableWidget*>(Find("FleetTable"));
    if (table == nullptr || row < 0 || row >= table->rowCount()) return;
    auto* bar = qobject_cast<QProgressBar*>(table->cellWidget(row, kStep));
    if (bar == nullptr) return;
    // An empty range would turn the bar into a busy indicator.
    bar->setRange(0, std::max(progress.pagesTotal, 1));
    bar->setValue(std::clamp(progress.pagesDone, 0, bar->maximum()));
    QString text = Tr(ORVANTA_TR("Orvanta", "%1 из %2")).arg(progress.pagesDone).arg(progress.pagesTotal);
    if (!progress.step.empty()) text += QLatin1Char(' ') + FromUtf8(progress.step);
    bar->setToolTip(text);
    // The bar's text is a format in which "%" starts a field.
    bar->setFormat(text.replace(QLatin1Char('%'), QStringLiteral("%%")));
}

void FleetController::ShowEnd(int row, const fleet::TargetResult& result) {
    auto* table = qobject_cast<QTableWidget*>(Find("FleetTable"));
    if (table == nullptr || row < 0 || row >= table->rowCount()) return;
    SetCell(*table, row, kResult, FromUtf8(result.result.text));
    SetCell(*table, row, kTime,
            result.attempts == 0 ? QString() : Tr(ORVANTA_TR("Orvanta", "%1 с")).arg(result.seconds, 0, 'f', 1));
}

// FleetView: every call is copied and handed to the window's thread, where the table lives.

void FleetController::Started(const fleet::Target& target, int attempt) {
    QMetaObject::invokeMethod(
        this,
        [this, target, attempt] {
            auto* table = qobject_cast<QTableWidget*>(Find("FleetTable"));
            const int row = RowOf(target);
            if (table == nullptr || row < 0) return;
            SetCell(*table, row, kResult,
                    attempt > 1 ? Tr(ORVANTA_TR("Orvanta", "Попытка %1")).arg(attempt)
                                : Tr(ORVANTA_TR("Orvanta", "Выполняется")));
        },
        Qt::QueuedConnection);
}

void FleetController::Progress(const fleet::Target& target, const fleet::JobProgress& progress) {
    QMetaObject::invokeMethod(
        this, [this, target, progress] { ShowStep(RowOf(target), progress); }, Qt::QueuedConnection);
}

void FleetController::Ended(const fleet::TargetResult& result) {
    QMetaObject::invokeMethod(
        this, [this, result] { ShowEnd(RowOf(result.target), result); }, Qt::QueuedConnection);
}

// ---- The report ------------------------------------------------------------------------------

void FleetController::SaveReport() {
    if (Busy() || results_.empty()) return;
    FileRequest request;
    request.title = Tr(ORVANTA_TR("Orvanta", "Сохранить отчёт"));
    request.filter = Tr(ORVANTA_TR("Orvanta", "Файлы CSV (*.csv);;Все файлы (*)"));
    request.directory = CurrentDirectory();
    request.defaultSuffix = QStringLiteral("csv");
    const QString path = window_.interaction().ChooseSaveFile(request);
    if (path.isEmpty()) return;
    // Written whole under a temporary name and then put in the file's place, or not at all.
    if (const auto failure = files::ReplaceFile(LocalPath(path), fleet::WriteFleetReport(results_))) {
        ShowFileFailure(window_.interaction(), *failure);
    }
}

// ---- Small services --------------------------------------------------------------------------

void FleetController::ChooseFolder() {
    auto* folder = qobject_cast<QLineEdit*>(Find("FleetFolder"));
    if (folder == nullptr) return;
    const QString start = folder->text().trimmed().isEmpty() ? CurrentDirectory() : folder->text().trimmed();
    const QString chosen = window_.interaction().ChooseDirectory(Tr(ORVANTA_TR("Orvanta", "Папка профиля")), start);
    if (!chosen.isEmpty()) folder->setText(QDir::toNativeSeparators(chosen));
}

bool FleetController::Ask(const QString& question) {
    MessageRequest request{Caption(), question, MessageIcon::Warning, MessageButtons::YesNo};
    request.defaultNo = true;
    return window_.interaction().Message(request) == MessageAnswer::Yes;
}

void FleetController::Say(const QString& text, bool warning) {
    window_.interaction().Message({Caption(), text, warning ? MessageIcon::Warning : MessageIcon::Information});
}

}  // namespace orvanta::app
