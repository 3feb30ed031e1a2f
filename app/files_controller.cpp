#include "app/files_controller.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include "app/window_language.h"
#include "app/byte_grid_view.h"
#include "app/control_wiring.h"
#include "app/file_commands.h"
#include "app/file_filter.h"
#include "app/grid_model_cells.h"
#include "app/main_window.h"
#include "app/page_control.h"
#include "app/sales_window_controller.h"
#include "app/text_codec.h"
#include "orvanta/files.h"
#include "orvanta/sdcard.h"
#include "ui/parameter_pages.h"
#include "ui/table_files.h"

namespace orvanta::app {

namespace {

// The grids that Clear scrolls back to their first row, whichever page is active.
constexpr const char* kClearedGrids[] = {"StringGrid1", "StringGrid2", "StringGrid3", "StringGrid4", "StringGrid5"};

// Every page with a file kind has its dialog texts among the window's descriptions.
const ui::TableFileDialog& DialogOf(const files::TableFileKind& kind) { return *ui::TableFileDialogOf(kind.page); }

// The grid a grid file fills.
std::string GridOf(const files::TableFileKind& kind) { return std::string(DialogOf(kind).grid); }

FileRequest DialogFor(const files::TableFileKind& kind, bool saving) {
    const ui::TableFileDialog& dialog = DialogOf(kind);
    FileRequest request;
    request.title = Tr(saving ? dialog.saveTitle : dialog.openTitle);
    request.filter = QtFileFilter(Tr(dialog.filter).toStdString());
    request.directory = CurrentDirectory();
    if (saving) request.defaultSuffix = FromUtf8(kind.extension);
    return request;
}

}  // namespace

FilesController::FilesController(MainWindow& window) : QObject(&window), window_(window), sales_(nullptr) {
    setObjectName(QStringLiteral("FilesController"));
    sales_ = new SalesWindowController(*window.SalesWindow(), window.interaction());

    const ControlHandler<FilesController> handlers[] = {
        {"Button3", &FilesController::OpenTableFile},   {"Button2", &FilesController::SaveTableFile},
        {"Button16", &FilesController::ClearTableGrid}, {"Button15", &FilesController::WriteSdCard},
        {"Button14", &FilesController::ReadSdCard},
    };
    WireControls<FilesController>(this, handlers, [&window](const char* name) { return window.Find(name); });
}

files::DeviceModel FilesController::Model() const {
    // The model box always has a model chosen once the window is active; before that the first
    // model's shapes apply, as they do to the grids.
    return window_.SelectedModel().value_or(tables::DeviceModel::MP550T);
}

void FilesController::SetProgress(int value) {
    if (auto* bar = window_.Find<QProgressBar>("ProgressBar1")) bar->setValue(value);
}

std::optional<files::TableFileKind> FilesController::ActiveKind(bool saving) {
    const int page = window_.ActivePageIndex();
    const std::optional<tables::Page> active = window_.ActivePage();
    if (auto kind = active ? files::TableFileKindOfPage(*active) : std::nullopt) return kind;
    // Open and Save stay enabled on most pages without a file, so pressing them there must not
    // look as if something had been read or written.
    const QString caption = window_.Pages()->PageCaption(page);
    const QString text =
        saving ? Tr(ORVANTA_TR("Orvanta", "Страница «%1» не сохраняется в файл: у неё нет файла таблицы."))
               : Tr(ORVANTA_TR("Orvanta", "Страница «%1» не открывается из файла: у неё нет файла таблицы."));
    window_.interaction().Message({QStringLiteral("Orvanta"), text.arg(caption), MessageIcon::Information});
    return std::nullopt;
}

std::optional<files::EditTexts> FilesController::WrittenEdits(const files::TableFileKind& kind) {
    files::EditTexts edits;
    for (const std::string_view field : files::EditLayoutOf(kind, Model()).written) {
        if (field.empty()) continue;
        const auto* edit = window_.Find<QLineEdit>(std::string(ui::EditOfField(field)));
        if (edit == nullptr) continue;
        QString refusal;
        auto bytes = EditBytes(*edit, window_, Tr(ORVANTA_TR("Orvanta", "Файл не сохранён.")), &refusal);
        if (!bytes) {
            window_.interaction().Message(
                {Tr(ORVANTA_TR("Orvanta", "Ошибка работы с файлом")), refusal, MessageIcon::Error});
            return std::nullopt;
        }
        edits.emplace(std::string(field), std::move(*bytes));
    }
    return edits;
}

void FilesController::ApplyEdits(const files::EditTexts& edits) {
    for (const auto& [field, bytes] : edits) {
        if (auto* edit = window_.Find<QLineEdit>(std::string(ui::EditOfField(field))))
            edit->setText(FromWin1251(bytes));
    }
}

bool FilesController::Replace(const QString& path, const std::string& bytes) {
    if (const auto failure = files::ReplaceFile(LocalPath(path), bytes)) {
        ShowFileFailure(window_.interaction(), *failure);
        return false;
    }
    return true;
}

void FilesController::OpenTableFile() {
    const auto kind = ActiveKind(false);
    if (!kind) return;
    const QString path = window_.interaction().ChooseOpenFile(DialogFor(*kind, false));
    if (path.isEmpty()) return;
    window_.repaint();

    // Only the lines the page can take are read, so a huge file is never held whole.
    const auto bytes =
        files::ReadFileLines(LocalPath(path), files::LinesReadOf(*kind, Model()), files::kLongestTableLine);
    if (!bytes) {
        ShowFileFailure(window_.interaction(), files::OpenFailure());
        return;
    }
    SetProgress(0);
    files::TableFileRead read;
    if (kind->IsGrid()) {
        GridModelCells cells(*window_.Grid(GridOf(*kind)));
        read = files::ReadTableFile(*kind, Model(), *bytes, cells);
    } else {
        files::EditTexts edits;
        read = files::ReadTableFile(*kind, Model(), *bytes, edits);
        ApplyEdits(edits);
    }
    SetProgress(0);
    if (read.failure) {
        ShowFileFailure(window_.interaction(), *read.failure);
        return;
    }
    if (auto* label = window_.Find<QLabel>("Label5")) label->setText(QDir::toNativeSeparators(path));
}

void FilesController::SaveTableFile() {
    const auto kind = ActiveKind(true);
    if (!kind) return;
    // A field the code page cannot hold is refused before a file is chosen, so that no file is
    // ever written with a text other than the one on the page. Grid cells hold bytes already.
    std::optional<files::EditTexts> edits;
    if (!kind->IsGrid()) {
        edits = WrittenEdits(*kind);
        if (!edits) return;
    }

    FileRequest request = DialogFor(*kind, true);
    request.fileName = saveDialogFileName_;
    const QString path = window_.interaction().ChooseSaveFile(request);
    if (path.isEmpty()) return;
    saveDialogFileName_ = path;
    window_.repaint();

    SetProgress(0);
    const std::string bytes = kind->IsGrid()
                                  ? files::WriteTableFile(*kind, Model(), GridModelCells(*window_.Grid(GridOf(*kind))))
                                  : files::WriteTableFile(*kind, Model(), *edits);
    if (!Replace(path, bytes)) return;
    SetProgress(0);
    saveDialogFileName_.clear();
}

void FilesController::ClearTableGrid() {
    for (const char* name : kClearedGrids) {
        if (ByteGridView* view = window_.GridView(name)) view->scrollToTop();
    }
    // The button is offered on the Datecs MP-50.43's header page as well, but only the grids of the
    // first five pages are emptied; there it brings the grids back to their first row and no more.
    const std::optional<tables::Page> page = window_.ActivePage();
    if (page && *page <= tables::Page::HeaderTexts) {
        const auto kind = files::TableFileKindOfPage(*page);
        GridModelCells cells(*window_.Grid(GridOf(*kind)));
        files::ClearTableGrid(*page, Model(), cells);
    }
    window_.repaint();
}

void FilesController::WriteSdCard() {
    FileRequest request;
    request.title = Tr(ui::GoodsBaseDialog().saveTitle);
    request.filter = QtFileFilter(Tr(ui::GoodsBaseDialog().filter).toStdString());
    request.directory = CurrentDirectory();
    request.defaultSuffix = FromUtf8(sdcard::kGoodsBaseExtension);
    request.fileName = FromUtf8(sdcard::kGoodsBaseDefaultName);
    const QString path = window_.interaction().ChooseSaveFile(request);
    if (path.isEmpty()) return;
    saveDialogFileName_ = path;
    window_.repaint();

    SetProgress(0);
    // The names go to the file with their spaces as 0x96; the goods page keeps its spaces.
    const std::string bytes = sdcard::WriteGoodsBase(GridModelCells(*window_.Grid("StringGrid1")));
    if (!Replace(path, bytes)) return;
    SetProgress(0);
    saveDialogFileName_.clear();
}

void FilesController::ReadSdCard() {
    sales_->PrepareForShowing();
    window_.interaction().ShowModal(sales_->Window());
}

}  // namespace orvanta::app
