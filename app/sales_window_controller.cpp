#include "app/sales_window_controller.h"

#include <QDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>

#include <array>

#include "app/byte_grid_view.h"
#include "app/control_wiring.h"
#include "app/directory_edit.h"
#include "app/file_commands.h"
#include "app/file_filter.h"
#include "app/grid_model_cells.h"
#include "app/interaction.h"
#include "app/text_codec.h"
#include "app/window_language.h"
#include "orvanta/files.h"
#include "orvanta/sdcard.h"
#include "ui/sales_window.h"
#include "ui/table_files.h"

namespace orvanta::app {

namespace {

// The window was designed as 924 x 706 pixels with its frame: a 4-pixel border on each side and a
// 19-pixel title bar. The resize rules work on that outer size.
constexpr int kFrameWidth = 2 * 4;
constexpr int kFrameHeight = 19 + 2 * 4;
constexpr QSize kDesignSize(924, 706);

// A window narrower than this is widened to kWidenedWidth at its next size change; one lower than
// kMinimumHeight gets that height.
constexpr int kNarrowestWidth = 920;
constexpr int kWidenedWidth = 931;
constexpr int kMinimumHeight = 380;

// Shares of the grid's width per column, in 899ths.
constexpr std::array<int, 17> kColumnShares = {30, 46, 135, 51, 55, 40, 40, 40, 27, 24, 70, 24, 57, 57, 57, 57, 55};
constexpr int kShareWhole = 899;

}  // namespace

SalesWindowController::SalesWindowController(QDialog& window, Interaction& interaction)
    : QObject(&window), window_(window), interaction_(interaction), ruledSize_(kDesignSize) {
    setObjectName(QStringLiteral("SalesWindowController"));
    const ControlHandler<SalesWindowController> handlers[] = {
        {"Button1", &SalesWindowController::LoadSales},
        {"Button3", &SalesWindowController::SaveSales},
        {"Button2", &SalesWindowController::CloseSalesWindow},
    };
    WireControls<SalesWindowController>(
        this, handlers, [&window](const char* name) { return window.findChild<QWidget*>(QString::fromLatin1(name)); });
    window.installEventFilter(this);
}

ByteGridView* SalesWindowController::Grid() const {
    return window_.findChild<ByteGridView*>(QStringLiteral("StringGrid1"));
}

DirectoryEdit* SalesWindowController::Directory() const {
    return window_.findChild<DirectoryEdit*>(QStringLiteral("DirectoryEdit1"));
}

void SalesWindowController::SetProgress(int maximum, int value) {
    if (auto* bar = window_.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))) {
        bar->setRange(0, maximum);
        bar->setValue(value);
    }
}

void SalesWindowController::PrepareForShowing() {
    if (ByteGridView* grid = Grid()) {
        GridModelCells cells(grid->Model());
        for (std::size_t c = 0; c < ui::kSalesHeaders.size(); ++c) {
            // A translation with a letter the grid cannot hold leaves the Russian header.
            cells.SetCell(0, static_cast<int>(c),
                          ToWin1251(Tr(ui::kSalesHeaders[c])).value_or(*ToWin1251(FromUtf8(ui::kSalesHeaders[c]))));
        }
        for (int row = 1; row <= sdcard::kSalesRows; ++row) cells.SetCell(row, 0, std::to_string(row));
    }
    if (DirectoryEdit* directory = Directory()) directory->SetText(CurrentDirectory());
}

void SalesWindowController::LoadSales() {
    window_.repaint();
    ByteGridView* grid = Grid();
    DirectoryEdit* directory = Directory();
    if (grid == nullptr || directory == nullptr) return;

    sdcard::SalesLoad load;
    {
        GridModelCells cells(grid->Model());
        load = sdcard::LoadSalesBaseFromDirectory(files::PathToUtf8(LocalPath(directory->Text())), cells);
    }
    // The bar counts the rows of a load; it shows nothing once the load is over.
    SetProgress(sdcard::kSalesRows, 0);
    if (load.failure) ShowFileFailure(interaction_, *load.failure);
}

void SalesWindowController::SaveSales() {
    FileRequest request;
    request.title = Tr(ui::SalesExportDialog().saveTitle);
    request.filter = QtFileFilter(Tr(ui::SalesExportDialog().filter).toStdString());
    request.defaultSuffix = FromUtf8(sdcard::kSalesExportExtension);
    request.fileName = saveDialogFileName_;
    const QString path = interaction_.ChooseSaveFile(request);
    if (path.isEmpty()) return;
    saveDialogFileName_ = path;
    window_.repaint();
    ByteGridView* grid = Grid();
    if (grid == nullptr) return;

    SetProgress(sdcard::kSalesRows, 0);
    const std::string bytes = sdcard::WriteSalesExport(GridModelCells(grid->Model()));
    if (const auto failure = files::ReplaceFile(LocalPath(path), bytes)) {
        ShowFileFailure(interaction_, *failure);
        return;
    }
    SetProgress(sdcard::kSalesRows, 0);
    saveDialogFileName_.clear();
}

void SalesWindowController::CloseSalesWindow() { window_.accept(); }

bool SalesWindowController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Resize) {
        const QSize client = static_cast<QResizeEvent*>(event)->size();
        int width = client.width() + kFrameWidth;
        int height = client.height() + kFrameHeight;
        ApplySizeRules(width, height);
        const QSize ruled(width - kFrameWidth, height - kFrameHeight);
        if (ruled != client) window_.resize(ruled);
    }
    return QObject::eventFilter(watched, event);
}

bool SalesWindowController::ApplySizeRules(int& width, int& height) {
    // The current size is tested, not the proposed one, as on the main window.
    if (ruledSize_.width() < kNarrowestWidth) width = kWidenedWidth;
    if (ruledSize_.height() < kMinimumHeight) height = kMinimumHeight;
    ruledSize_ = QSize(width, height);
    ByteGridView* grid = Grid();
    if (grid == nullptr) return true;
    const int gridWidth = width * 577 / 601;
    grid->SetWidth(gridWidth);
    for (std::size_t c = 0; c < kColumnShares.size(); ++c) {
        grid->SetColumnWidth(static_cast<int>(c), gridWidth * kColumnShares[c] / kShareWhole);
    }
    return true;
}

}  // namespace orvanta::app
