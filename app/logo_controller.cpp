#include "app/logo_controller.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

#include "app/control_wiring.h"
#include "app/file_commands.h"
#include "app/file_filter.h"
#include "app/main_window.h"
#include "app/outcome_messages.h"
#include "app/text_codec.h"
#include "app/window_language.h"
#include "orvanta/files.h"
#include "logo/qt/picture_image.h"
#include "orvanta/tables.h"

namespace orvanta::app {

namespace {

constexpr std::string_view kBmpFilter = ORVANTA_TR("Orvanta", "BMP files (*.BMP)|*.BMP|All files (*.*)|*.*");
constexpr std::string_view kLoadTitle = ORVANTA_TR("Orvanta", "Загрузка логотипа из BMP-файла");
constexpr std::string_view kSaveTitle = ORVANTA_TR("Orvanta", "Сохранение логотипа в BMP-файл");
const QString kBmpExtension = QStringLiteral(".BMP");

FileRequest BmpDialog(std::string_view title) {
    FileRequest request;
    request.title = Tr(title);
    request.filter = QtFileFilter(Tr(kBmpFilter).toStdString());
    request.directory = CurrentDirectory();
    return request;
}

}  // namespace

QString LogoFileName(const QString& chosen) {
    const qsizetype nameStart = chosen.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = chosen.lastIndexOf(QLatin1Char('.'));
    if (dot < nameStart) return chosen + kBmpExtension;
    return chosen.left(dot) + kBmpExtension;
}

LogoController::LogoController(MainWindow& window)
    : QObject(&window), window_(window), calls_(window.RecordCalls()), transfer_(calls_, *this) {
    setObjectName(QStringLiteral("LogoController"));
    // The box follows CheckBox2's mark however it changes, by a click or from the program.
    const ControlHandler<LogoController> handlers[] = {
        {"Button7", &LogoController::LoadLogoFile},  {"Button11", &LogoController::SaveLogoFile},
        {"Button13", &LogoController::WriteLogo},    {"Button12", &LogoController::ReadLogo},
        {"CheckBox2", &LogoController::StretchLogo},
    };
    WireControls<LogoController>(this, handlers, [this](const char* name) { return window_.Find(name); });
}

// ---- The picture and its files ---------------------------------------------------------------

void LogoController::LoadLogoFile() {
    const QString path = window_.interaction().ChooseOpenFile(BmpDialog(kLoadTitle));
    if (path.isEmpty()) return;
    // A file larger than any BMP of an acceptable picture is read only as far as one can reach.
    const auto bytes = files::ReadFileStart(LocalPath(path), logo::kLargestBmpFile);
    if (!bytes) {
        ShowFileFailure(window_.interaction(), files::OpenFailure());
        return;
    }
    std::string refusal;
    auto picture = logo::ReadBmp(*bytes, &refusal);
    if (!picture) {
        // The picture, LogoLoaded and the buttons stay as they were.
        window_.interaction().Message({QString(), FromUtf8(refusal) + QStringLiteral(": ") + path, MessageIcon::Error});
        return;
    }
    picture_ = std::move(*picture);
    ShowPicture();
    MarkLoaded();
}

void LogoController::StretchLogo() {
    auto* box = window_.Find<QLabel>("Image1");
    const auto* scale = window_.Find<QCheckBox>("CheckBox2");
    if (box != nullptr && scale != nullptr) box->setScaledContents(scale->isChecked());
}

void LogoController::SaveLogoFile() {
    QString path = window_.interaction().ChooseSaveFile(BmpDialog(kSaveTitle));
    if (path.isEmpty()) return;
    path = LogoFileName(path);
    const std::string bytes = logo::WriteBmp(picture_);
    // The button is enabled only once a picture is present, so there is always something to save.
    if (bytes.empty()) return;
    if (const auto failure = files::ReplaceFile(LocalPath(path), bytes)) {
        ShowFileFailure(window_.interaction(), *failure);
    }
}

void LogoController::ShowPicture() {
    auto* box = window_.Find<QLabel>("Image1");
    if (box == nullptr) return;
    if (picture_.Empty()) {
        box->clear();
        return;
    }
    box->setPixmap(QPixmap::fromImage(logo::ImageFromPicture(picture_)));
}

void LogoController::MarkLoaded() {
    window_.state.LogoLoaded = 1;
    for (const char* name : {"Button13", "Button11"}) {
        if (QWidget* button = window_.Find(name)) button->setEnabled(true);
    }
}

// ---- Register runs -------------------------------------------------------------------------

std::optional<int> LogoController::Repeats() {
    const auto* edit = window_.Find<QLineEdit>("Edit46");
    return window_.WholeNumber(edit == nullptr ? QString() : edit->text());
}

void LogoController::WriteLogo() {
    const auto repeats = Repeats();
    if (!repeats) return;
    const auto model = window_.SelectedModel().value_or(tables::DeviceModel::MP550T);
    // The connected register is the one the number box showed at the connect: the box is locked
    // while connected, so the two cannot differ.
    outcome_ = transfer_.Write(picture_, model, window_.state.ActiveRegisterNumber, *repeats);
    ShowOutcome(window_.interaction(), outcome_);
    window_.DisconnectLostPort();
}

void LogoController::ReadLogo() {
    const auto repeats = Repeats();
    if (!repeats) return;
    reading_ = true;
    outcome_ = transfer_.Read(picture_, window_.state.ActiveRegisterNumber, *repeats);
    reading_ = false;
    ShowOutcome(window_.interaction(), outcome_);
    if (outcome_.status == Status::LogoDone || outcome_.status == Status::LogoFailed) {
        // Rows whose record failed keep what they showed; the picture counts as present either way.
        ShowPicture();
        MarkLoaded();
    }
    window_.DisconnectLostPort();
}

// ---- What a run shows ------------------------------------------------------------------------

void LogoController::ProgressRange(int maximum) {
    if (auto* progress = window_.Find<QProgressBar>("ProgressBar1")) {
        // An empty range would turn the bar into a busy indicator.
        progress->setRange(0, std::max(maximum, 1));
        progress->setValue(0);
    }
}

void LogoController::ProgressPosition(int position) {
    if (auto* progress = window_.Find<QProgressBar>("ProgressBar1")) {
        progress->setValue(std::clamp(position, 0, progress->maximum()));
    }
}

void LogoController::Repaint() {
    // A read shows its rows as they arrive, ten at a time; a write leaves the picture as it is.
    if (reading_) ShowPicture();
    window_.repaint();
}

}  // namespace orvanta::app
