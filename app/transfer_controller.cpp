#include "app/transfer_controller.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "app/window_language.h"
#include "app/byte_grid_view.h"
#include "app/grid_model_cells.h"
#include "app/main_window.h"
#include "app/page_control.h"
#include "orvanta/settings.h"
#include "app/outcome_messages.h"
#include "app/text_codec.h"
#include "app/transfer_cells.h"
#include "orvanta/tables.h"
#include "ui/parameter_pages.h"

namespace orvanta::app {

namespace {

using tables::Transfer;

constexpr tables::Page kGoodsPage = tables::Page::Goods;

using tables::Page;

struct GridPage {
    Page page;
    const char* grid;
};
constexpr GridPage kPageGrids[] = {
    {Page::Goods, "StringGrid1"},          {Page::Operators, "StringGrid2"},   {Page::PaymentTypes, "StringGrid3"},
    {Page::Departments, "StringGrid4"},    {Page::HeaderTexts, "StringGrid5"}, {Page::HeaderTextsMP5043, "StringGrid6"},
    {Page::WeightBarcodes, "StringGrid7"}, {Page::Refunds, "StringGrid8"},     {Page::Barcodes, "StringGrid9"},
};

// The grids a write or read brings back to their first data row before it starts.
constexpr const char* kGridsScrolledAtStart[] = {"StringGrid1", "StringGrid2", "StringGrid3", "StringGrid4",
                                                 "StringGrid5", "StringGrid6", "StringGrid8", "StringGrid9"};

// Disabled while a grid run is on: "Сохранить", "Открыть", "Записать в ЭККА", "Очистить",
// "Прочитать из ЭККА".
constexpr const char* kRunButtons[] = {"Button2", "Button3", "Button4", "Button8", "Button9"};
// Also disabled while a grid run is on, and given back as they were: "Подключить"/"Отключить",
// "Прочитать логотип из ЭККА", "Записать логотип в ЭККА" and "Чтение отчетов". Each would start a
// second conversation with the register in the middle of the run's.
constexpr const char* kLinkButtons[] = {"Button5", "Button12", "Button13", "Button19"};

std::string Bytes(const QString& text) {
    // A character without a Windows-1251 byte cannot be part of a number, so its UTF-8 form
    // is refused by the interval check just the same.
    return ToWin1251(text).value_or(text.toStdString());
}

}  // namespace

TransferController::TransferController(MainWindow& window)
    : window_(window), link_(window.RecordCalls()), engine_(link_, *this, *this, window.state.flags, this, this) {
    // The window's own page rules run first and may enable the run's buttons for the page chosen;
    // while a run is on they are locked again right after.
    connect(window_.Pages(), &PageControl::pageSelected, this, [this] {
        if (gridRun_ || profileRun_ != nullptr) LockForRun();
    });
}

TransferController::~TransferController() = default;

std::string_view TransferController::GridOfPage(tables::Page page) {
    for (const GridPage& entry : kPageGrids) {
        if (entry.page == page) return entry.grid;
    }
    return {};
}

ByteGridView* TransferController::PageGrid(tables::Page page) const {
    const std::string_view name = GridOfPage(page);
    return name.empty() ? nullptr : window_.GridView(std::string(name));
}

std::optional<transfer::PageRun> TransferController::TakeRun(bool withInterval) const {
    const std::optional<tables::Page> page = window_.ActivePage();
    if (!page) return std::nullopt;
    transfer::PageRun run;
    run.page = *page;
    run.model = static_cast<tables::DeviceModel>(window_.DeviceModel());
    run.registerNumber = window_.state.ActiveRegisterNumber;
    const auto* dos = window_.Find<QCheckBox>("CheckBox6");
    run.dosEncoding = dos != nullptr && dos->isChecked();
    const auto* useInterval = window_.Find<QCheckBox>("CheckBox1");
    if (withInterval && useInterval != nullptr && useInterval->isChecked()) {
        const auto text = [this](const char* edit) {
            const auto* field = window_.Find<QLineEdit>(edit);
            return field == nullptr ? std::string() : Bytes(field->text());
        };
        run.interval = transfer::IntervalTexts{text("Edit2"), text("Edit3"), text("Edit4")};
    }
    return run;
}

void TransferController::ScrollGridsToTop() {
    for (const char* name : kGridsScrolledAtStart) {
        if (ByteGridView* grid = window_.GridView(name)) grid->scrollToTop();
    }
}

// ---- The commands ----------------------------------------------------------------------------

namespace {

// What a write or a read works on: the window's edits, found by the fields they show, and the
// grid of a grid page.
struct PageFields {
    PageFields(MainWindow& window, ByteGridView* view)
        : edits([&window](std::string_view field) {
              return window.Find<QLineEdit>(std::string(ui::EditOfField(field)));
          }) {
        if (view != nullptr) grid.emplace(view->Model());
    }

    GridModelCells* Grid() { return grid ? &*grid : nullptr; }

    LineEditFields edits;
    std::optional<GridModelCells> grid;
};

}  // namespace

std::optional<transfer::PageRun> TransferController::TakeWriteOrReadRun() {
    if (running_) return std::nullopt;
    ScrollGridsToTop();
    // The goods page is shown for every model, connected or not, so a page is always on screen
    // once the window has started; without one there is nothing to write or read.
    return TakeRun(true);
}

void TransferController::Write() {
    const std::optional<transfer::PageRun> taken = TakeWriteOrReadRun();
    if (!taken) return;
    const transfer::PageRun& run = *taken;
    PageFields fields(window_, PageGrid(run.page));
    LineEditFields& edits = fields.edits;

    // The edits are the window's text; the record is made of their Windows-1251 bytes, so a
    // character that has none stops the write here, before the engine builds or sends anything.
    const tables::PageTable* table = tables::FindPageTable(run.page, run.model);
    if (run.registerNumber > 0 && table != nullptr && table->kind == tables::PageKind::Parameters) {
        if (const auto unwritable = edits.FirstUnwritable(table->writtenFields)) {
            window_.interaction().Message({QString(), unwritable->message, MessageIcon::Warning});
            outcome_ = {};
            outcome_.status = Status::BadData;
            return;
        }
    }
    Begin();
    outcome_ = engine_.Write(run, {fields.Grid(), &edits});
    End(run);
    window_.DisconnectLostPort();
}

void TransferController::Read() {
    const std::optional<transfer::PageRun> taken = TakeWriteOrReadRun();
    if (!taken) return;
    const transfer::PageRun& run = *taken;
    PageFields fields(window_, PageGrid(run.page));
    readCells_ = fields.Grid();
    Begin();
    outcome_ = engine_.Read(run, {readCells_, &fields.edits});
    End(run);
    readCells_ = nullptr;
    // A parameter page read that went through leaves the window as after any read: nothing to
    // stop, writing and reading open, no clear on a parameter page. One that gave its record up
    // leaves every control as it was.
    const tables::PageTable* table = tables::FindPageTable(run.page, run.model);
    if (table != nullptr && table->kind == tables::PageKind::Parameters && outcome_.status == Status::ParametersDone) {
        SetEnabled("Button6", false);
        SetEnabled("Button8", false);
        for (const char* name : {"Button1", "Button4", "Button9", "Button10"}) SetEnabled(name, true);
        if (auto* progress = window_.Find<QProgressBar>("ProgressBar1")) progress->setValue(0);
    }
    window_.DisconnectLostPort();
}

void TransferController::Clear() {
    if (running_) return;
    const std::optional<transfer::PageRun> taken = TakeRun(false);
    if (!taken) return;
    const transfer::PageRun& run = *taken;
    // The password is read when the clear is asked for, so that a changed settings file counts at
    // once. A stored value that is no password gives an empty one, which the engine refuses with
    // its message before the clear starts (it asks for it only on the operators page).
    const settings::SettingsFile settingsFile(settings::SettingsFilePath(window_.state.SettingsDir));
    const std::string password = settingsFile.OperatorPassword().value_or(std::string());
    Begin();
    outcome_ = engine_.Clear(run, password);
    End(run);
    window_.DisconnectLostPort();
}

void TransferController::Stop() {
    if (profileRun_ != nullptr) {
        profileRun_->Stop();
    } else {
        engine_.Stop();
    }
}

// ---- Profile runs ----------------------------------------------------------------------------

profile::RunRequest TransferController::ProfileRequest() const {
    profile::RunRequest request;
    request.model = window_.SelectedModel().value_or(tables::DeviceModel::MP550T);
    request.registerNumber = window_.state.ActiveRegisterNumber;
    const auto* dos = window_.Find<QCheckBox>("CheckBox6");
    request.dosEncoding = dos != nullptr && dos->isChecked();
    return request;
}

bool TransferController::RunProfile(
    const std::function<profile::ProfileResult(profile::ProfileRun&, const profile::RunRequest&)>& run,
    const std::function<void(const profile::ProfileResult&)>& close) {
    if (running_) return false;
    running_ = true;
    const int page = window_.ActivePageIndex();
    RememberLockedButtons(true);
    LockForRun();
    gridShown_.invalidate();
    profile::ProfileRun profileRun(link_, *this, window_.state.flags, this);
    profileRun_ = &profileRun;
    const profile::ProfileResult result = run(profileRun, ProfileRequest());
    ShowGrid();
    close(result);
    profileRun_ = nullptr;

    gridShown_.invalidate();
    if (auto* cursor = window_.Find<QLineEdit>("Edit1")) cursor->clear();
    if (auto* progress = window_.Find<QProgressBar>("ProgressBar1")) progress->setValue(0);
    SetEnabled("Button6", false);
    GiveBackLockedButtons();
    // The states given back are those of the page the run started on; an engineer who has moved to
    // another page meanwhile gets the buttons of the page shown.
    if (window_.ActivePageIndex() != page) window_.ApplyPageRules();
    running_ = false;
    window_.DisconnectLostPort();
    return true;
}

void TransferController::PageStarted(const profile::ProfileProgress& progress) {
    if (auto* bar = window_.Find<QProgressBar>("ProgressBar1")) {
        // An empty range would turn the bar into a busy indicator.
        bar->setRange(0, static_cast<int>(std::max(progress.recordsTotal, 1L)));
    }
    if (auto* cursor = window_.Find<QLineEdit>("Edit1"))
        cursor->setText(Tr(ORVANTA_TR("Orvanta", "Страница %1")).arg(tables::PageIndex(progress.page)));
    if (MoveProgress(static_cast<int>(progress.recordsDone))) ShowGrid();
}

void TransferController::Progress(const profile::ProfileProgress& progress) {
    if (MoveProgress(static_cast<int>(progress.recordsDone))) ShowGrid();
}

// ---- Page runs -------------------------------------------------------------------------------

void TransferController::Begin() {
    running_ = true;
    outcome_ = {};
}

void TransferController::End(const transfer::PageRun& run) {
    // The closing message of a run finds the grid at the last record.
    if (gridRun_) ShowGrid();
    ShowOutcome(window_.interaction(), outcome_);
    if (gridRun_) GiveBackAfterGridRun(outcome_.transfer, run.page);
    running_ = false;
}

// ---- Prompt and messages ---------------------------------------------------------------------

transfer::PromptChoice TransferController::Ask(const transfer::FailedRecord& record) {
    ShowGrid();
    return window_.ShowTransferPrompt(record);
}

bool TransferController::Confirm(std::string_view question) {
    const MessageRequest request{QStringLiteral("Orvanta"), FromUtf8(question), MessageIcon::Warning,
                                 MessageButtons::YesNo};
    return window_.interaction().Message(request) == MessageAnswer::Yes;
}

// ---- Progress and buttons --------------------------------------------------------------------

void TransferController::SetEnabled(const char* name, bool enabled) {
    if (QWidget* widget = window_.Find(name)) widget->setEnabled(enabled);
}

void TransferController::LockForRun() {
    SetEnabled("Button6", true);
    for (const char* name : kRunButtons) SetEnabled(name, false);
    for (const char* name : kLinkButtons) SetEnabled(name, false);
}

void TransferController::RunStarted(const transfer::RunStart& start) {
    gridRun_ = true;
    runPage_ = start.page;
    pendingTopRow_ = 0;
    gridShown_.invalidate();
    if (ByteGridView* grid = PageGrid(start.page)) grid->SetEditable(false);
    // The goods grid takes the model's shape for a read: a twelfth column, the second barcode,
    // for the Datecs MP-50.43 alone.
    if (start.transfer == Transfer::Read && start.page == kGoodsPage && start.table != nullptr) {
        if (ByteGridModel* goods = window_.Grid(std::string(GridOfPage(kGoodsPage)))) {
            goods->SetColumnCount(start.table->gridColumns);
            if (start.table->gridColumns == 12) goods->SetCellText(0, 11, Tr(ORVANTA_TR("Orvanta", "Штрих-код2")));
        }
    }
    RememberLockedButtons(false);
    LockForRun();
    if (auto* progress = window_.Find<QProgressBar>("ProgressBar1")) {
        // A bar whose range is empty turns into a busy indicator; a run of one record gets a range
        // of one instead.
        progress->setRange(0, std::max(start.progressMaximum, 1));
        progress->setValue(std::clamp(start.progressPosition, 0, progress->maximum()));
    }
}

void TransferController::RememberLockedButtons(bool runButtons) {
    lockedButtons_.clear();
    const auto remember = [this](const char* name) {
        if (QWidget* widget = window_.Find(name)) lockedButtons_[name] = !widget->testAttribute(Qt::WA_ForceDisabled);
    };
    for (const char* name : kLinkButtons) remember(name);
    if (runButtons) {
        for (const char* name : kRunButtons) remember(name);
    }
}

void TransferController::GiveBackLockedButtons() {
    for (const auto& [name, enabled] : lockedButtons_) SetEnabled(name.c_str(), enabled);
    lockedButtons_.clear();
}

bool TransferController::MoveProgress(int position) {
    const bool showNow = !gridShown_.isValid() || gridShown_.hasExpired(kGridIntervalMs);
    PaintProgress(showNow);
    if (auto* progress = window_.Find<QProgressBar>("ProgressBar1")) {
        progress->setValue(std::min(position, progress->maximum()));
    }
    return showNow;
}

void TransferController::RecordFinished(const transfer::RunStep& step) {
    const bool showNow = MoveProgress(step.progressPosition);
    if (auto* cursor = window_.Find<QLineEdit>("Edit1")) cursor->setText(QString::fromStdString(step.cursorText));
    if (step.topRow > 0) pendingTopRow_ = step.topRow;
    if (showNow) ShowGrid();
}

void TransferController::PaintProgress(bool paint) {
    for (const char* name : {"ProgressBar1", "Edit1"}) {
        QWidget* widget = window_.Find(name);
        // Enabling updates again repaints the widget with what it holds by now.
        if (widget != nullptr && widget->updatesEnabled() != paint) widget->setUpdatesEnabled(paint);
    }
}

void TransferController::ShowGrid() {
    gridShown_.start();
    PaintProgress(true);
    if (readCells_ != nullptr) readCells_->Flush();
    if (pendingTopRow_ <= 0) return;
    if (ByteGridView* grid = runPage_ ? PageGrid(*runPage_) : nullptr) {
        grid->scrollTo(grid->model()->index(pendingTopRow_ - 1, 0), QAbstractItemView::PositionAtTop);
    }
    pendingTopRow_ = 0;
}

void TransferController::GiveBackAfterGridRun(tables::Transfer transfer, tables::Page page) {
    PaintProgress(true);
    if (readCells_ != nullptr) readCells_->Flush();
    pendingTopRow_ = 0;
    gridShown_.invalidate();
    if (auto* cursor = window_.Find<QLineEdit>("Edit1")) cursor->clear();
    if (auto* progress = window_.Find<QProgressBar>("ProgressBar1")) progress->setValue(0);
    if (ByteGridView* grid = PageGrid(page)) {
        grid->SetEditable(true);
        grid->scrollToTop();
    }
    SetEnabled("Button6", false);
    for (const char* name : {"Button1", "Button2", "Button3", "Button4", "Button9", "Button10"}) SetEnabled(name, true);
    SetEnabled("Button8", transfer == Transfer::Clear || tables::InfoOf(page).clearKeptAfterRun);
    GiveBackLockedButtons();
    gridRun_ = false;
    runPage_.reset();
    // The states above are those of the page the run worked on; an engineer who has moved to
    // another page meanwhile gets the buttons of the page shown.
    if (window_.ActivePage() != page) window_.ApplyPageRules();
}

void TransferController::ProcessEvents() { QCoreApplication::processEvents(); }

}  // namespace orvanta::app
