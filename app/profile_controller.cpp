/*
 * Runs the profile window: it saves the register's tables to a folder, writes such a folder back,
 * or compares the two and lists the records that differ. A button click first collects the checked
 * pages and the folder, passes the checks and questions of its command, and then goes through Run,
 * which hands the work to the main window's transfer controller. While the run lasts this object
 * is its watcher, and the reports move the progress bar and label. When it ends, a closing
 * callback shows the result and, except after a backup, updates the list of differences. The
 * window is built at its first opening, so the lookups have to bear controls that do not exist
 * yet.
 */
#include "app/profile_controller.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

#include <algorithm>

#include "app/window_language.h"
#include "app/file_commands.h"
#include "app/form_builder.h"
#include "app/main_window.h"
#include "app/text_codec.h"
#include "app/transfer_controller.h"
#include "orvanta/tables.h"
#include "ui/profile_window.h"

namespace orvanta::app {

namespace {

// The caption of the profile messages, in the window's language.
QString Caption() { return Tr(ORVANTA_TR("Orvanta", "Профиль")); }

// The buttons that start a run on the register; UpdateButtons switches them together. The button
// that saves a comparison is not among them, because it depends on there being differences and not
// on the connection.
constexpr const char* kRunButtons[] = {"ProfileBackupButton", "ProfileRestoreButton", "ProfileDiffButton"};

QString PageItemText(tables::Page page) {
    return QStringLiteral("%1  %2").arg(tables::PageIndex(page)).arg(FromUtf8(tables::ShownCaption(page)));
}

QString Lines(const std::vector<std::string>& lines) {
    QStringList texts;
    for (const std::string& line : lines) texts << FromUtf8(line);
    return texts.join(QLatin1Char('\n'));
}

}  // namespace

// Does not build the profile window: until ShowWindow is first called, dialog_ and builder_ stay
// null.
ProfileController::ProfileController(MainWindow& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("ProfileController"));
    if (auto* button = window_.Find<QPushButton>("ProfileButton")) {
        connect(button, &QPushButton::clicked, this, &ProfileController::ShowWindow);
    }
    // "Профиль..." follows the connection button, which a run and the register search lock.
    if (QWidget* connection = window_.Find("Button5")) connection->installEventFilter(this);
    // Sets the opening button's first state, since the event filter reports later changes and not
    // the present one.
    UpdateButtons();
}

ProfileController::~ProfileController() = default;

// Null before Build has run and for an unknown name, so callers test the result before they use
// it.
QWidget* ProfileController::Find(const std::string& name) const {
    return builder_ == nullptr ? nullptr : builder_->Find(name);
}

// The window is placed once, at its first opening; later openings leave it where the user moved
// it.
void ProfileController::ShowWindow() {
    if (dialog_ == nullptr) Build();
    if (dialog_->isVisible()) {
        // Already open, perhaps behind the main window: brought to the front.
        dialog_->raise();
        dialog_->activateWindow();
    } else {
        if (!placed_) Place();
        placed_ = true;
        dialog_->show();
    }
}

// Picks the first position for the window so that a run's progress and its stop button in the main
// window stay in view. It works in screen coordinates and tries four places in order of
// preference.
void ProfileController::Place() {
    // The row the main window shows a run's progress in, and its "Стоп", on the screen.
    QRect row;
    // A null rectangle united with another gives that other one, so the row grows from nothing to
    // the bounds of the controls found.
    for (const char* name : {"ProgressBar1", "Edit1", "Button6"}) {
        if (const QWidget* control = window_.Find(name))
            row |= QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
    }
    const QRect main = window_.frameGeometry();
    // Not shown yet, the window has no frame of its own: it will get one like the main window's.
    const QSize frame = window_.frameGeometry().size() - window_.geometry().size();
    // The size with title bar and borders, because move() positions the frame and not the
    // contents.
    const QSize size = dialog_->size() + frame;
    const QScreen* screen = window_.screen();
    const QRect room = screen != nullptr ? screen->availableGeometry() : QRect(main.topLeft(), main.size());
    // Centres the window on the main one: with the main window at 100 and 800 wide, and this one
    // 400 wide, the left edge is 100 + (800 - 400) / 2 = 300.
    const int middle = main.left() + (main.width() - size.width()) / 2;
    // QRect's right() and bottom() are the last pixels inside, hence the + 1: a window at 100 that
    // is 800 wide has right() 899, and its neighbour starts at 900.
    const QPoint candidates[] = {
        {main.right() + 1, main.top()},            // right of the main window
        {main.left() - size.width(), main.top()},  // left of it
        {middle, row.bottom() + 1},                // over the main window, below the progress row
        {middle, row.top() - size.height()},       // over it, above the row
    };
    // The first place wholly on the screen; else the one showing most of the window with its
    // title bar on the screen; never over the progress row.
    std::optional<QPoint> chosen;
    long best = 0;
    for (const QPoint& place : candidates) {
        const QRect rect(place, size);
        if (rect.intersects(row)) continue;
        if (room.contains(rect)) {
            chosen = place;
            break;
        }
        const QRect visible = rect.intersected(room);
        const long area = static_cast<long>(visible.width()) * visible.height();
        // A place above the top of the screen is passed over, as its title bar could not be
        // reached. The strict comparison drops places with nothing visible, whose area is 0, and
        // lets the earlier of two equal places win.
        if (rect.top() >= room.top() && area > best) {
            best = area;
            chosen = place;
        }
    }
    // With no place chosen the window goes to the right of the main one, even if that is off the
    // screen.
    dialog_->move(chosen.value_or(candidates[0]));
}

// Called once, from ShowWindow. The flags are passed along with the new parent because setParent
// without them would make the dialog a child widget inside the main window. dialog_ must be set
// before the closing UpdateButtons, which leaves the run buttons alone while it is null.
void ProfileController::Build() {
    builder_ = std::make_unique<FormBuilder>(nullptr, &window_.interaction());
    builder_->Build(ui::ProfileWindowControls());
    dialog_ = qobject_cast<QDialog*>(builder_->Root());
    // Owned by the main window, so it stands over it and goes with it; not modal, so the main
    // window's "Стоп" stays within reach during a run.
    dialog_->setParent(&window_, dialog_->windowFlags());
    dialog_->setModal(false);

    const std::pair<const char*, void (ProfileController::*)()> handlers[] = {
        {"ProfileBrowseButton", &ProfileController::ChooseFolder},
        {"ProfileBackupButton", &ProfileController::Backup},
        {"ProfileRestoreButton", &ProfileController::Restore},
        {"ProfileDiffButton", &ProfileController::Compare},
        {"ProfileSaveDiffButton", &ProfileController::SaveComparison},
    };
    // A name the form does not have is skipped, and its command is then out of reach without an
    // error.
    for (const auto& [name, handler] : handlers) {
        if (auto* button = qobject_cast<QPushButton*>(Find(name))) {
            connect(button, &QPushButton::clicked, this, handler);
        }
    }
    // Another model has its own set of pages, so the list is made anew and earlier check marks are
    // lost.
    if (auto* models = window_.Find<QComboBox>("ComboBox4")) {
        connect(models, &QComboBox::currentIndexChanged, this, &ProfileController::ListPages);
    }
    if (auto* stop = qobject_cast<QPushButton*>(Find("ProfileStopButton"))) {
        connect(stop, &QPushButton::clicked, this, [this] { window_.Transfers().Stop(); });
    }
    connect(&window_, &MainWindow::connectionChanged, this, &ProfileController::UpdateButtons);

    // The signals connected above tell of later changes; these two calls take in the model and the
    // connection as they are now.
    ListPages();
    UpdateButtons();
}

// Watches the connection button. The base class returns false, so the event still reaches the
// button.
bool ProfileController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::EnabledChange) UpdateButtons();
    return QObject::eventFilter(watched, event);
}

// Lists the pages of the selected model, all checked. Without a model the list stays empty, and
// TakeTarget then refuses for want of a page.
void ProfileController::ListPages() {
    auto* list = qobject_cast<QListWidget*>(Find("ProfilePagesList"));
    if (list == nullptr) return;
    list->clear();
    const std::optional<tables::DeviceModel> model = window_.SelectedModel();
    if (!model) return;
    for (const tables::Page page : profile::ProfilePages(*model)) {
        auto* item = new QListWidgetItem(PageItemText(page), list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        // The page's index travels with the item, and TakeTarget turns it back into a page; the
        // shown text is never parsed.
        item->setData(Qt::UserRole, tables::PageIndex(page));
    }
}

// The opening button needs a free line, the run buttons a free line and a connection. With the
// connection button enabled but Connected at 0, the window can be opened while its three run
// buttons stay grey.
void ProfileController::UpdateButtons() {
    const QWidget* connection = window_.Find("Button5");
    // isEnabledTo asks about the button and its parents below the main window, so disabling the
    // main window as a whole does not count as a busy line.
    const bool lineFree = connection != nullptr && connection->isEnabledTo(&window_);
    if (QWidget* open = window_.Find("ProfileButton")) open->setEnabled(lineFree);
    if (dialog_ == nullptr) return;
    const bool free = window_.state.Connected == 1 && lineFree;
    for (const char* name : kRunButtons) {
        if (QWidget* button = Find(name)) button->setEnabled(free);
    }
}

// ---- The runs --------------------------------------------------------------------------------

std::optional<ProfileController::Target> ProfileController::TakeTarget() {
    // Reads the checked pages and the folder from the window. An empty result means the user has
    // already been told why, so callers just return.
    Target target;
    if (const auto* list = qobject_cast<QListWidget*>(Find("ProfilePagesList"))) {
        for (int row = 0; row < list->count(); ++row) {
            const QListWidgetItem* item = list->item(row);
            if (item->checkState() != Qt::Checked) continue;
            if (const auto page = tables::PageAt(item->data(Qt::UserRole).toInt())) target.pages.push_back(*page);
        }
    }
    if (const auto* folder = qobject_cast<QLineEdit*>(Find("ProfileFolderEdit")))
        target.shown = folder->text().trimmed();
    // The folder is tested first: with both folder and pages missing, one message appears, about
    // the folder.
    if (target.shown.isEmpty()) {
        Say(Tr(ORVANTA_TR("Orvanta", "Укажите папку профиля.")), true);
        return std::nullopt;
    }
    if (target.pages.empty()) {
        Say(Tr(ORVANTA_TR("Orvanta", "Отметьте хотя бы одну страницу.")), true);
        return std::nullopt;
    }
    // Two forms of one folder: shown is the user's text, for messages, and folder is the path for
    // file work.
    target.folder = LocalPath(target.shown);
    return target;
}

// Reads the profile from the folder for the checked pages, with the model and encoding of the
// transfer request. Restore and Compare call it before Run, so a refused profile ends the command
// before a run begins.
std::optional<profile::LoadedProfile> ProfileController::Load(const Target& target) {
    const profile::RunRequest run = window_.Transfers().ProfileRequest();
    profile::LoadRequest request;
    request.model = run.model;
    request.dosEncoding = run.dosEncoding;
    request.pages = target.pages;
    profile::LoadedProfile loaded = profile::LoadProfile(target.folder, request);
    if (!loaded.Ok()) {
        Say(Lines(profile::DescribeRefusal(*loaded.refusal)), true);
        return std::nullopt;
    }
    return loaded;
}

void ProfileController::Backup() {
    // The window is not modal, so a command may be asked for while a run is going on; a second run
    // must not start inside it.
    if (window_.Transfers().Running()) return;
    const std::optional<Target> target = TakeTarget();
    if (!target) return;
    // Only a profile is ever replaced, and only when the engineer says so: replacing removes
    // everything in the folder. A file, a folder of other things, a mount point are refused.
    const profile::BackupTargetCheck check = profile::InspectBackupTarget(target->folder);
    if (check.kind == profile::BackupTarget::Refused) {
        Say(FromUtf8(profile::DescribeBackupTarget(check)), true);
        return;
    }
    // Passed on to the run as leave to replace the folder. It is true only for an existing
    // profile, and then the run is reached only after a Yes.
    const bool occupied = check.kind == profile::BackupTarget::Profile;
    if (occupied && !Ask(Tr(ORVANTA_TR("Orvanta",
                                       "Папка \"%1\" не пуста: всё, что в ней есть, будет удалено.\n"
                                       "Заменить её профилем?"))
                             .arg(target->shown),
                         true)) {
        return;
    }
    // The lambdas refer to locals of this method, so Run must be finished with them before it
    // returns; the same holds in Restore and Compare.
    Run(
        [&](profile::ProfileRun& run, const profile::RunRequest& request) {
            return run.Backup(request, target->pages, target->folder, occupied);
        },
        [&](const profile::ProfileResult& result) { ShowResult(result, target->pages.size(), false); });
}

// The profile is loaded before the question is asked, so the user is not asked to confirm a
// restore from a folder that is then refused.
void ProfileController::Restore() {
    if (window_.Transfers().Running()) return;
    const std::optional<Target> target = TakeTarget();
    if (!target) return;
    const std::optional<profile::LoadedProfile> loaded = Load(*target);
    if (!loaded) return;
    if (!Ask(Tr(ORVANTA_TR("Orvanta", "Таблицы ЭККА будут перезаписаны профилем из папки \"%1\". Продолжить ?"))
                 .arg(target->shown),
             true)) {
        return;
    }
    Run([&](profile::ProfileRun& run, const profile::RunRequest& request) { return run.Restore(request, *loaded); },
        [&](const profile::ProfileResult& result) {
            // The register has changed: the records a comparison found before no longer tell
            // how it differs from any profile.
            differences_.clear();
            ShowDifferences();
            ShowResult(result, loaded->pages.size(), false);
        });
}

void ProfileController::Compare() {
    if (window_.Transfers().Running()) return;
    // The old result goes before any check, so a comparison that is refused leaves an empty table
    // and not the records of an earlier one.
    differences_.clear();
    ShowDifferences();
    const std::optional<Target> target = TakeTarget();
    if (!target) return;
    const std::optional<profile::LoadedProfile> loaded = Load(*target);
    if (!loaded) return;
    Run([&](profile::ProfileRun& run, const profile::RunRequest& request) { return run.Diff(request, *loaded); },
        [&](const profile::ProfileResult& result) {
            // What a comparison ended early found is shown as well: those records do differ.
            differences_ = result.differences;
            // The table is filled before the result box opens, so the records can be seen behind
            // it.
            ShowDifferences();
            ShowResult(result, loaded->pages.size(), true);
        });
}

// The common course of the three commands: resets the progress display, enables the stop button,
// has the transfer controller carry out run, and passes the result to close.
void ProfileController::Run(
    const std::function<profile::ProfileResult(profile::ProfileRun&, const profile::RunRequest&)>& run,
    const std::function<void(const profile::ProfileResult&)>& close) {
    if (auto* bar = qobject_cast<QProgressBar*>(Find("ProfileProgressBar"))) bar->setValue(bar->minimum());
    if (auto* label = qobject_cast<QLabel*>(Find("ProfileProgressLabel"))) label->clear();
    if (QWidget* stop = Find("ProfileStopButton")) stop->setEnabled(true);
    // An invalid timer lets the first report of this run through at once, however recently the
    // previous run painted.
    painted_.invalidate();
    window_.Transfers().RunProfile(
        [&](profile::ProfileRun& profileRun, const profile::RunRequest& request) {
            // From here on the run reports to PageStarted and Progress of this object.
            profileRun.SetWatcher(this);
            return run(profileRun, request);
        },
        [&](const profile::ProfileResult& result) {
            if (QWidget* stop = Find("ProfileStopButton")) stop->setEnabled(false);
            // The bar stays where the run left it: full only when every record went through.
            ShowProgress(lastProgress_, true);
            close(result);
        });
    // Repeated after the call so that the stop button ends up disabled whether or not the closing
    // callback was reached.
    if (QWidget* stop = Find("ProfileStopButton")) stop->setEnabled(false);
}

// A new page is painted at once, while reports within a page are held to the paint interval.
void ProfileController::PageStarted(const profile::ProfileProgress& progress) { ShowProgress(progress, true); }

void ProfileController::Progress(const profile::ProfileProgress& progress) { ShowProgress(progress, false); }

void ProfileController::ShowProgress(const profile::ProfileProgress& progress, bool now) {
    // Kept before the interval test, so that a report too early to be painted is still there for
    // the closing call in Run, which paints without waiting.
    lastProgress_ = progress;
    if (!now && painted_.isValid() && painted_.elapsed() < kPaintIntervalMs) return;
    painted_.start();
    if (auto* bar = qobject_cast<QProgressBar*>(Find("ProfileProgressBar"))) {
        // An empty range would turn the bar into a busy indicator.
        bar->setRange(0, static_cast<int>(std::max(progress.recordsTotal, 1L)));
        // Held within the range: with 0 records in total the range is 0 to 1 and the value 0, an
        // empty bar.
        bar->setValue(static_cast<int>(std::min(progress.recordsDone, progress.recordsTotal)));
    }
    if (auto* label = qobject_cast<QLabel*>(Find("ProfileProgressLabel"))) {
        // The caption is put into a string of its own and appended, so a percent sign in it cannot
        // be taken for a place marker by the later arg() calls.
        QString text = Tr(ORVANTA_TR("Orvanta", "Страница %1")).arg(tables::PageIndex(progress.page));
        text += QStringLiteral(" \"%1\"").arg(FromUtf8(tables::ShownCaption(progress.page)));
        // The page number counts the one in progress: with 2 of 5 pages done it reads 3, and with
        // all 5 done it is held at 5 instead of 6.
        text += Tr(ORVANTA_TR("Orvanta", " (%1 из %2): записей %3 из %4"))
                    .arg(std::min(progress.pagesDone + 1, progress.pagesTotal))
                    .arg(progress.pagesTotal)
                    .arg(progress.recordsDone)
                    .arg(progress.recordsTotal);
        // The time is left out when there is no estimate or no record remains. Adding 0.5 before
        // the cut rounds to the nearest second: 12.6 gives 13.
        if (progress.secondsLeft && progress.recordsDone < progress.recordsTotal) {
            text +=
                Tr(ORVANTA_TR("Orvanta", ", осталось около %1 с")).arg(static_cast<long>(*progress.secondsLeft + 0.5));
        }
        label->setText(text);
    }
}

// Anything but a completed run is shown as a warning. The count of differences is added only to a
// completed comparison, since one that ended early has not seen all the records.
void ProfileController::ShowResult(const profile::ProfileResult& result, std::size_t pagesAsked, bool comparison) {
    std::vector<std::string> lines = profile::DescribeProfileResult(result, pagesAsked);
    const bool done = result.end == profile::RunEnd::Done;
    if (comparison && done) lines.push_back(profile::DescribeDifferenceCount(result.differences.size()));
    Say(Lines(lines), !done);
}

// ---- The comparison --------------------------------------------------------------------------

void ProfileController::ShowDifferences() {
    // Rebuilds the table from differences_ and lets the save button follow it; callers run this
    // after each change of the list. An empty list leaves no rows and a disabled button.
    auto* table = qobject_cast<QTableWidget*>(Find("ProfileDiffTable"));
    if (table != nullptr) {
        table->setRowCount(static_cast<int>(differences_.size()));
        for (int row = 0; row < table->rowCount(); ++row) {
            const profile::Difference& difference = differences_[static_cast<std::size_t>(row)];
            // Both texts are Windows-1251 bytes and are decoded for display; the order here is the
            // order of the table's columns.
            const QString cells[] = {QString::number(tables::PageIndex(difference.page)),
                                     QString::number(difference.record), FromWin1251(difference.registerText),
                                     FromWin1251(difference.profileText)};
            // The table takes ownership of the new item and deletes the one it replaces.
            for (int column = 0; column < 4; ++column) table->setItem(row, column, new QTableWidgetItem(cells[column]));
        }
    }
    if (QWidget* save = Find("ProfileSaveDiffButton")) save->setEnabled(!differences_.empty());
}

void ProfileController::SaveComparison() {
    if (differences_.empty()) return;
    FileRequest request;
    request.title = Tr(ORVANTA_TR("Orvanta", "Сохранить сравнение"));
    request.filter = Tr(ORVANTA_TR("Orvanta", "Текстовые файлы (*.txt);;Все файлы (*)"));
    request.directory = CurrentDirectory();
    request.defaultSuffix = QStringLiteral("txt");
    const QString path = window_.interaction().ChooseSaveFile(request);
    // An empty path means the user cancelled, and nothing is written.
    if (path.isEmpty()) return;
    std::string bytes;
    // Joins the lines in memory with Windows line ends, so that the file is written in one call.
    for (const profile::Difference& difference : differences_) bytes += profile::DifferenceLine(difference) + "\r\n";
    if (const auto failure = files::ReplaceFile(LocalPath(path), bytes)) {
        ShowFileFailure(window_.interaction(), *failure);
    }
}

// ---- Small services --------------------------------------------------------------------------

void ProfileController::ChooseFolder() {
    auto* folder = qobject_cast<QLineEdit*>(Find("ProfileFolderEdit"));
    if (folder == nullptr) return;
    // The dialog opens at the folder already typed, or at the current directory when the field is
    // blank.
    const QString start = folder->text().trimmed().isEmpty() ? CurrentDirectory() : folder->text().trimmed();
    const QString chosen = window_.interaction().ChooseDirectory(Tr(ORVANTA_TR("Orvanta", "Папка профиля")), start);
    // Cancelling keeps the typed folder. Qt returns forward slashes, which are changed to the
    // system's own.
    if (!chosen.isEmpty()) folder->setText(QDir::toNativeSeparators(chosen));
}

// True only for an explicit Yes; any other answer counts as a refusal. A warning also sets
// defaultNo, as with the questions before data is overwritten.
bool ProfileController::Ask(const QString& question, bool warning) {
    MessageRequest request{Caption(), question, warning ? MessageIcon::Warning : MessageIcon::Question,
                           MessageButtons::YesNo};
    request.defaultNo = warning;
    return window_.interaction().Message(request) == MessageAnswer::Yes;
}

void ProfileController::Say(const QString& text, bool warning) {
    window_.interaction().Message({Caption(), text, warning ? MessageIcon::Warning : MessageIcon::Information});
}

}  // namespace orvanta::app
