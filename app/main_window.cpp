#include "app/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/window_language.h"
#include "app/byte_grid_view.h"
#include "app/connection_controller.h"
#include "app/control_wiring.h"
#include "app/desktop_platform.h"
#include "app/directory_edit.h"
#include "app/file_commands.h"
#include "app/files_controller.h"
#include "app/logo_controller.h"
#include "app/model_layout.h"
#include "app/page_control.h"
#include "app/port_box.h"
#include "app/fleet_controller.h"
#include "app/profile_controller.h"
#include "app/qt_interaction.h"
#include "app/reports_controller.h"
#include "app/search_controller.h"
#include "app/text_codec.h"
#include "app/transfer_controller.h"
#include "orvanta/version.h"
#include "orvanta/link.h"
#include "orvanta/tables.h"
#include "ui/about_window.h"
#include "ui/logo_page.h"
#include "ui/main_window.h"
#include "ui/page_sheets.h"
#include "ui/parameter_pages.h"
#include "ui/reports_page.h"
#include "ui/sales_window.h"
#include "ui/transfer_prompt.h"

namespace orvanta::app {

namespace {

// The window's title names the model chosen.
constexpr const char* kProgrammingCaption = ORVANTA_TR("Orvanta", "Программирование %1");

// The resize rules were drawn for the window's outer size: the client area plus a 3-pixel border
// on each side and a 17-pixel title bar. With these the rules put the bottom row of buttons
// exactly where the window's design has it.
constexpr int kFrameWidth = 2 * 3;
constexpr int kFrameHeight = 17 + 2 * 3;

constexpr int kMinimumWidth = 601;
constexpr int kMinimumHeight = 380;

const QColor kRed(255, 0, 0);

// Report file name fields in the order of ReportSettings.
constexpr const char* kReportFields[] = {"Edit38", "Edit39", "Edit40", "Edit42", "Edit43", "Edit44", "Edit45"};

void NumberRows(ByteGridModel* grid, int first, int last) {
    if (grid == nullptr) return;
    for (int row = first; row <= last; ++row) grid->SetCellText(row, 0, QString::number(row));
}

}  // namespace

MainWindow::MainWindow(MainWindowServices services)
    : interaction_(services.interaction ? std::move(services.interaction) : std::make_unique<QtInteraction>()),
      opener_(std::move(services.opener)),
      describePorts_(std::move(services.describePorts)),
      offeredPort_(std::move(services.offeredPort)),
      settingsDirOverride_(std::move(services.settingsDir)),
      traceFileOverride_(std::move(services.traceFile)),
      offeredModel_(services.offeredModel),
      builder_(this, interaction_.get()) {
    interaction_->SetOwner(this);
    if (!opener_) opener_ = link::OpenSystemPort;
    if (!describePorts_ && services.listPorts) {
        describePorts_ = [names = std::move(services.listPorts)] {
            std::vector<link::PortDescription> ports;
            for (std::string& name : names()) ports.push_back({std::move(name), {}, {}});
            return ports;
        };
    }
    if (!describePorts_) describePorts_ = link::DescribeSerialPorts;
    link::LinkPlatform& platform = services.platform != nullptr ? *services.platform : link::SystemPlatform();
    // The trace is known only once the settings file has been read at start-up, so the opener of
    // the link and of the register search looks for it at every open.
    tracedOpener_ = [this](const std::string& name, int speed) {
        // Each open is noted with the register number and the model the boxes show then.
        const auto note = [this] {
            const std::optional<tables::DeviceModel> model = SelectedModel();
            std::string text = "номер " + Box("ComboBox3")->currentText().toStdString();
            if (model) text += ", модель " + std::string(tables::ModelName(*model));
            return text;
        };
        return link::TracedOpener(opener_, trace_, note)(name, speed);
    };
    link_ = std::make_unique<link::RegisterLink>(tracedOpener_, platform);
    platform_ = &platform;

    // A window with a title bar and no system menu, so no close box: "Закрыть" closes it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    builder_.Build(ui::MainWindowControls());
    builder_.Build(ui::ParameterPageControls());
    builder_.Build(ui::LogoPageControls());
    builder_.Build(ui::ReportsPageControls());
    ruledSize_ = size() + QSize(kFrameWidth, kFrameHeight);

    pages_ = Find<PageControl>("PageControl1");
    SetStatus(Tr(ORVANTA_TR("Orvanta", "Не подключена")), kRed);

    // Grids refuse an edit that Windows-1251 cannot hold, and say why.
    for (const auto& [name, widget] : builder_.Widgets()) {
        if (auto* view = qobject_cast<ByteGridView*>(widget)) {
            connect(&view->Model(), &ByteGridModel::editRefused, this, [this](const QString& message) {
                interaction_->Message({QStringLiteral("Orvanta"), message, MessageIcon::Warning});
            });
        }
    }

    // The window's page rules are tied before the controllers are made, so that they run before
    // the controllers' own answers to a page change.
    const ControlHandler<MainWindow> handlers[] = {
        {"PageControl1", &MainWindow::ApplyPageRules}, {"Button1", &MainWindow::CloseWindow},
        {"Button5", &MainWindow::ConnectOrDisconnect}, {"Button6", &MainWindow::RequestStop},
        {"Button10", &MainWindow::ShowAbout},          {"ComboBox4", &MainWindow::SwitchModel},
        {"Button4", &MainWindow::WriteTable},          {"Button8", &MainWindow::ClearTable},
        {"Button9", &MainWindow::ReadTable},
    };
    WireControls<MainWindow>(this, handlers, [this](const char* name) { return Find(name); });

    // The port box lists the ports again each time its list opens: an adapter plugged in after
    // the start is there without a restart.
    if (QComboBox* ports = Box("ComboBox1")) {
        MakePortBox(*ports);
        if (auto* box = qobject_cast<ComboBox*>(ports)) {
            connect(box, &ComboBox::popupAboutToShow, this, &MainWindow::RelistPorts);
        }
    }

    CreateOtherWindows();
    // "Подключить" and "Отключить": the connection over the window's link; a child of this window.
    connection_ = new ConnectionController(*this, *link_);
    transfers_ = std::make_unique<TransferController>(*this);
    // "Найти": the register search over the same ports and platform as a connect.
    searches_ = new SearchController(*this, tracedOpener_, platform, [this] {
        std::vector<std::string> names;
        for (const link::PortDescription& port : describePorts_()) names.push_back(port.name);
        return names;
    });
    // Open, Save and Clear of the table pages and the SD-card commands; a child of this window.
    new FilesController(*this);
    // The logo page and the reports page; children of this window as well.
    new LogoController(*this);
    new ReportsController(*this);
    // "Профиль...": the whole-register profiles, in a window of their own made when first opened.
    profiles_ = new ProfileController(*this);
    // "Парк касс...": one job on a list of registers, in a window of its own made when first opened.
    fleet_ = new FleetController(*this);
}

MainWindow::~MainWindow() = default;

void MainWindow::CreateOtherWindows() {
    const auto makeDialog = [this](std::unique_ptr<FormBuilder>& builder, const ui::ControlList& controls) {
        builder = std::make_unique<FormBuilder>(nullptr, interaction_.get());
        builder->Build(controls);
        auto* dialog = qobject_cast<QDialog*>(builder->Root());
        // Owned by the main window, so each stands over it and goes with it.
        if (dialog != nullptr) dialog->setParent(this, dialog->windowFlags());
        return dialog;
    };
    about_ = makeDialog(aboutBuilder_, ui::AboutWindowControls(ProgramVersion(), ReleaseDate()));
    prompt_ = makeDialog(promptBuilder_, ui::TransferPromptControls());
    sales_ = makeDialog(salesBuilder_, ui::SalesWindowControls());

    // The About window has a title and no system menu, so no close box: its button closes it.
    about_->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    if (auto* close = qobject_cast<QPushButton*>(aboutBuilder_->Find("Button1"))) {
        connect(close, &QPushButton::clicked, about_, &QDialog::accept);
    }
    // The About text is put together from the version and the date, so it is translated whole
    // before they go in.
    if (auto* text = qobject_cast<QLabel*>(aboutBuilder_->Find("Label1"))) {
        text->setText(Tr(ui::kAboutTextTemplate).arg(FromUtf8(ProgramVersion()), FromUtf8(ReleaseDate())));
    }
    // The box shows the language the programs speak now; only a choice of the user's stores one.
    if (auto* languages = qobject_cast<QComboBox*>(aboutBuilder_->Find("LanguageBox"))) {
        languages->setCurrentIndex(static_cast<int>(catalog::CurrentLanguage()));
        connect(languages, &QComboBox::activated, this, &MainWindow::StoreLanguage);
    }
    if (auto* message = qobject_cast<QLabel*>(promptBuilder_->Find("Label1"))) {
        QFont font = message->font();
        font.setItalic(true);
        message->setFont(font);
    }
}

QStringList MainWindow::BuildProblems() const {
    QStringList problems = builder_.Problems();
    for (const auto* builder : {aboutBuilder_.get(), promptBuilder_.get(), salesBuilder_.get()}) {
        for (const QString& problem : builder->Problems()) {
            problems << builder->Root()->objectName() + QStringLiteral(": ") + problem;
        }
    }
    return problems;
}

QWidget* MainWindow::Find(const std::string& name) const { return builder_.Find(name); }

ByteGridView* MainWindow::GridView(const std::string& name) const { return Find<ByteGridView>(name); }

ByteGridModel* MainWindow::Grid(const std::string& name) const {
    ByteGridView* view = GridView(name);
    return view == nullptr ? nullptr : &view->Model();
}

int MainWindow::ActivePageIndex() const { return pages_->ActivePageIndex(); }

std::optional<tables::Page> MainWindow::ActivePage() const { return tables::PageAt(ActivePageIndex()); }

int MainWindow::DeviceModel() const { return Box("ComboBox4")->currentIndex(); }

std::optional<tables::DeviceModel> MainWindow::SelectedModel() const {
    const int index = DeviceModel();
    if (index < 0 || index >= tables::kModelCount) return std::nullopt;
    return static_cast<tables::DeviceModel>(index);
}

const tables::PageInfo& MainWindow::ActivePageInfo() const {
    static constexpr tables::PageInfo kNoPage = [] {
        tables::PageInfo info;
        info.clearable = true;
        info.clearKeptAfterRun = true;
        return info;
    }();
    const std::optional<tables::Page> page = ActivePage();
    return page ? tables::InfoOf(*page) : kNoPage;
}

QComboBox* MainWindow::Box(const char* name) const { return Find<QComboBox>(name); }

void MainWindow::SetEnabled(const char* name, bool enabled) {
    if (QWidget* widget = Find(name)) widget->setEnabled(enabled);
}

void MainWindow::SetPageShown(const char* page, bool shown) {
    if (const auto found = ui::PageOfSheet(page)) pages_->SetPageVisible(tables::PageIndex(*found), shown);
}

void MainWindow::SetLabel(const char* name, const QString& text) { SetLabelText(Find<QLabel>(name), text); }

void MainWindow::SetStatus(const QString& text, const QColor& colour) {
    auto* label = Find<QLabel>("Label3");
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setText(text);
}

bool MainWindow::SelectItem(QComboBox* box, const QString& text) {
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i).compare(text, Qt::CaseInsensitive) == 0) {
            box->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

// ---- Start-up ------------------------------------------------------------------------------

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) StartUp();
    return QWidget::event(event);
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Where the platform never activates a window (no window manager, offscreen), the first show
    // stands in for the first activation.
    if (!activated_) QTimer::singleShot(0, this, [this] { StartUp(); });
}

void MainWindow::StartUp() {
    if (activated_) return;
    activated_ = true;

    // Numbers are formatted with "." whatever the system's locale says.
    QLocale::setDefault(QLocale::c());

    // TabSheet1 to TabSheet15 take their start-up visibility; the Neon-W pages keep theirs.
    for (const tables::PageInfo& info : tables::Pages()) {
        if (info.page <= tables::Page::ServiceMP5043 || info.page == tables::Page::Reports) {
            pages_->SetPageVisible(tables::PageIndex(info.page), info.shownAtStart);
        }
    }

    QComboBox* ports = Box("ComboBox1");
    ListPorts(*ports, describePorts_(), offeredPort_);
    ports->clearEditText();

    SetEnabled("Button2", true);
    SetEnabled("Button3", true);
    pages_->SetActivePageIndex(0);
    setWindowTitle(Tr(kProgrammingCaption).arg(FromUtf8(tables::ModelName(tables::DeviceModel::MP550T))));
    Box("ComboBox3")->setCurrentIndex(0);
    Box("ComboBox4")->setCurrentIndex(0);
    ApplyStartGrids();
    SetLabel("Label42", QString());
    if (QWidget* edit = Find("Edit37")) edit->hide();
    state.LogoLoaded = 0;
    ports->setCurrentIndex(ports->count() > 0 ? 0 : -1);
    LoadSettings();
    StartTrace();
}

void MainWindow::ShowSettingsFileInAbout(const QString& path) {
    auto* line = qobject_cast<QLabel*>(aboutBuilder_->Find("Label2"));
    if (line == nullptr) return;
    // A path longer than the line loses the middle of its folder, which names the least, and keeps
    // the file's name whole; the hint has the path whole.
    const QFontMetrics metrics = line->fontMetrics();
    QString shown = path;
    if (metrics.horizontalAdvance(path) > line->width()) {
        const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1;
        const QString name = path.mid(cut);
        shown =
            metrics.elidedText(path.left(cut), Qt::ElideMiddle, line->width() - metrics.horizontalAdvance(name)) + name;
    }
    line->setText(Tr(ORVANTA_TR("Orvanta", "Файл настроек:\n")) + shown);
    line->setToolTip(path);
}

void MainWindow::StoreLanguage(int index) {
    if (index < 0 || index > static_cast<int>(catalog::Language::English)) return;
    const auto language = static_cast<catalog::Language>(index);
    // Told in the language chosen, which the user reads; the window keeps its language until then.
    if (!StoreLanguageChoice(state.SettingsDir, language)) {
        interaction_->Message(
            {QStringLiteral("Orvanta"),
             TranslateIn(language, ORVANTA_TR("Orvanta", "Не удалось сохранить выбор языка в файле настроек «%1»."))
                 .arg(QDir::toNativeSeparators(FromCoreFileName(settings::SettingsFilePath(state.SettingsDir)))),
             MessageIcon::Error});
        return;
    }
    interaction_->Message(
        {QStringLiteral("Orvanta"),
         TranslateIn(language, ORVANTA_TR("Orvanta", "Язык интерфейса будет изменён при следующем запуске программы.")),
         MessageIcon::Information});
}

void MainWindow::ApplyStartGrids() {
    for (const ui::Control& control : ui::MainWindowControls()) {
        if (control.kind != ui::ControlKind::Grid) continue;
        ByteGridModel* grid = Grid(control.name);
        grid->SetRowCount(control.rows);
        grid->SetColumnCount(control.columns);
        for (std::size_t c = 0; c < control.headers.size(); ++c) {
            grid->SetCellText(0, static_cast<int>(c), Tr(control.headers[c]));
        }
        for (int row = 1; row < control.rows; ++row) {
            const auto index = static_cast<std::size_t>(row - 1);
            grid->SetCellText(
                row, 0, index < control.rowLabels.size() ? TrRowLabel(control.rowLabels[index]) : QString::number(row));
        }
    }
}

void MainWindow::LoadSettings() {
    std::string currentDir = files::PathToUtf8(std::filesystem::current_path());
    // The same folder main() reads the language from.
    const std::string base = settingsDirOverride_.empty() ? StartSettingsDirectory() : settingsDirOverride_;
    state.SettingsDir = base.empty() || base.back() == '/' || base.back() == '\\' ? base : base + "/";
    settings_ = std::make_unique<settings::SettingsFile>(settings::SettingsFilePath(state.SettingsDir));
    ShowSettingsFileInAbout(QDir::toNativeSeparators(FromCoreFileName(settings_->path())));
    // The file holds Windows-1251 text and the report folder is shown from it as such, while the
    // system names the current folder in its own encoding; a name the code page lacks stays as it is.
    const std::string currentDirText = ToWin1251(FromCoreFileName(currentDir)).value_or(currentDir);
    const settings::LoadedSettings loaded = settings_->Load(currentDirText);
    state.connection = loaded.connection;

    const settings::ReportSettings& reports = loaded.reports;
    const std::string* names[] = {&reports.art,   &reports.otd, &reports.grp,   &reports.operat,
                                  &reports.nalog, &reports.opl, &reports.operac};
    for (std::size_t i = 0; i < std::size(kReportFields); ++i) {
        if (auto* edit = Find<QLineEdit>(kReportFields[i])) edit->setText(FromWin1251(*names[i]));
    }
    if (auto* directory = Find<DirectoryEdit>("DirectoryEdit1")) {
        QString folder = FromWin1251(reports.directory);
        // The folder ends in a separator of the kind it already uses: a Windows path keeps its
        // backslashes.
        if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\'))) {
            folder += folder.contains(QLatin1Char('\\')) ? QLatin1Char('\\') : QLatin1Char('/');
        }
        directory->SetText(folder);
    }

    QComboBox* speed = Box("ComboBox2");
    if (!SelectItem(speed, FromWin1251(state.connection.speed))) speed->setCurrentIndex(0);
    QComboBox* ports = Box("ComboBox1");
    // A port named on the command line is the one the user came to connect to.
    const QString port =
        offeredPort_.empty() ? FromWin1251(state.connection.port) : QString::fromLocal8Bit(offeredPort_.c_str());
    if (!SelectItem(ports, port)) {
        // A saved port that the list does not hold (a /dev/serial/by-id name the user typed) is
        // typed in again while its device is there; otherwise the first port, as for a port gone.
        // A network port (tcp://, rfc2217://) has no device to look for: its server is only known
        // to be there when the window connects, so its name is always typed in again.
        std::error_code error;
        const std::string name = QFile::encodeName(port).toStdString();
        const std::string path = link::PortDevicePath(name);
        if (link::IsNetworkPortName(name) || (!path.empty() && std::filesystem::exists(path, error))) {
            ports->setEditText(port);
        } else if (ports->count() > 0) {
            ports->setCurrentIndex(0);
        }
    }
    QComboBox* model = Box("ComboBox4");
    // A model named on the command line is the register the user came to connect to.
    if (offeredModel_) {
        model->setCurrentIndex(static_cast<int>(*offeredModel_));
        // The window then looks as after choosing that model in the box: its title, the
        // connection group's caption, the grids and the parameter labels follow the model.
        SwitchModel();
    } else if (!SelectItem(model, FromWin1251(state.connection.model))) {
        model->setCurrentIndex(0);
    }
    // The number box shows the number last connected to, typed in when it is not one of the items.
    QComboBox* number = Box("ComboBox3");
    const QString savedNumber = FromWin1251(state.connection.number);
    if (!SelectItem(number, savedNumber)) number->setEditText(savedNumber);

    // "Кодировка DOS" belongs to the Datecs MP-50.43 alone.
    const std::optional<tables::DeviceModel> chosen = SelectedModel();
    auto* dos = Find<QCheckBox>("CheckBox6");
    if (chosen != tables::DeviceModel::MP5043) dos->setChecked(false);
    dos->setVisible(chosen == tables::DeviceModel::MP5043);
    const int end = tables::GoodsRecordCount(chosen.value_or(tables::DeviceModel::MP550T));
    Find<QLineEdit>("Edit3")->setText(QString::number(end));
}

void MainWindow::StartTrace() {
    const std::string path =
        traceFileOverride_ ? *traceFileOverride_ : CoreFileName(FromWin1251(settings_->TraceFile()));
    if (path.empty()) return;
    trace_ = link::OpenWireTrace(path, "orvanta");
    if (trace_) return;
    interaction_->Message(
        {Tr(ORVANTA_TR("Orvanta", "Предупреждение")),
         Tr(ORVANTA_TR("Orvanta", "Не удалось создать файл трассировки «%1».\nОбмен с ЭККА идёт без трассировки."))
             .arg(FromCoreFileName(path)),
         MessageIcon::Warning});
}

// ---- Page change -----------------------------------------------------------------------------

void MainWindow::ApplyPageRules() {
    const std::optional<tables::Page> page = ActivePage();
    const tables::PageInfo& info = ActivePageInfo();
    const bool connected = state.Connected == 1;
    const bool goods = page == tables::Page::Goods;
    const bool logo = page == tables::Page::Logo;
    SetEnabled("GroupBox2", goods);
    if (!goods) Find<QCheckBox>("CheckBox1")->setChecked(false);

    SetEnabled("Button16", info.clearable);
    SetEnabled("Button8", connected && info.clearable);
    // Without a connection "Записать в ЭККА" keeps its state on a page it serves.
    if (!info.writable) {
        SetEnabled("Button4", false);
    } else if (connected) {
        SetEnabled("Button4", true);
    }
    // The logo has reads of its own, so the page offers no table read.
    SetEnabled("Button9", connected && !logo);
    SetEnabled("Button3", info.hasFiles);
    SetEnabled("Button2", info.hasFiles);

    if (logo) {
        SetEnabled("Button7", true);
        SetEnabled("Button12", true);
        SetEnabled("Button11", state.LogoLoaded == 1);
        SetEnabled("Button13", state.LogoLoaded == 1);
    }
}

// ---- Resize ----------------------------------------------------------------------------------

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    int width = event->size().width() + kFrameWidth;
    int height = event->size().height() + kFrameHeight;
    ApplySizeRules(width, height);
    const QSize ruled(width - kFrameWidth, height - kFrameHeight);
    if (ruled != size()) resize(ruled);
}

bool MainWindow::ApplySizeRules(int& width, int& height) {
    // The current size is tested, not the proposed one: a window dragged below the minimum gets
    // that size once, and the next change brings it back to the minimum.
    if (ruledSize_.width() < kMinimumWidth) width = kMinimumWidth;
    if (ruledSize_.height() < kMinimumHeight) height = kMinimumHeight;
    ruledSize_ = QSize(width, height);
    const int W = width;
    const int H = height;
    const std::optional<tables::DeviceModel> model = SelectedModel();

    ByteGridView* goods = GridView("StringGrid1");
    const int G1 = W * ui::kGoodsWidthPart / ui::kGoodsWidthWhole;
    goods->SetWidth(G1);
    GridView("StringGrid5")->SetWidth(W * ui::kHeaderGridWidthPart / ui::kColumnWhole);
    for (const ui::ColumnWidths& widths : ui::GridColumnWidths(model)) {
        ApplyColumnWidths(*GridView(std::string(widths.grid)), widths, G1);
    }

    const std::pair<const char*, int> tops[] = {
        {"Button6", H - 138},     {"Button9", H - 138}, {"Button14", H - 138},     {"Button15", H - 108},
        {"Button3", H - 108},     {"Button8", H - 108}, {"Button4", H - 108},      {"Button1", H - 56},
        {"Button2", H - 56},      {"Button16", H - 56}, {"Button10", H - 56},      {"ProfileButton", H - 56},
        {"FleetButton", H - 108}, {"Edit1", H - 140},   {"ProgressBar1", H - 172}, {"GroupBox1", H - 177},
    };
    for (const auto& [name, top] : tops) {
        QWidget* widget = Find(name);
        widget->move(widget->x(), top);
    }
    return true;
}

// ---- Stop, Close, About ----------------------------------------------------------------------

void MainWindow::RequestStop() {
    transfers_->Stop();
    searches_->Stop();
}

void MainWindow::CloseWindow() {
    // The link is not closed first and no release is sent: the port is freed with the process.
    close();
}

void MainWindow::ShowAbout() { interaction_->ShowModal(*about_); }

// ---- Model switch ----------------------------------------------------------------------------

void MainWindow::SwitchModel() {
    const std::optional<tables::DeviceModel> model = SelectedModel();
    if (!model) return;
    const ModelLayout& layout = LayoutOf(*model);

    const QString name = FromUtf8(tables::ModelName(*model));
    setWindowTitle(Tr(kProgrammingCaption).arg(name));
    Find<QWidget>("GroupBox1")->setProperty("title", Tr(ORVANTA_TR("Orvanta", "Подключить %1")).arg(name));
    ByteGridView* goods = GridView("StringGrid1");
    goods->Model().SetRowCount(layout.goodsRecordCount + 1);
    Find<QLineEdit>("Edit3")->setText(QString::number(layout.goodsRecordCount));
    Grid("StringGrid3")->SetRowCount(layout.paymentRows);

    ByteGridView* header = GridView(layout.headerGrid);
    header->Model().SetRowCount(layout.headerRows);
    if (layout.headerColumns == 3) {
        ApplyColumnWidths(*header, ui::ThreeColumnHeaderWidths(), goods->Width());
    } else if (layout.headerColumns == 2) {
        header->Model().SetColumnCount(2);
    }
    for (std::size_t c = 0; c < layout.headerTitles.size(); ++c) {
        header->Model().SetCellText(0, static_cast<int>(c), Tr(layout.headerTitles[c]));
    }
    for (std::size_t r = 0; r < layout.headerLabels.size(); ++r) {
        header->Model().SetCellText(static_cast<int>(r) + 1, 0, TrRowLabel(layout.headerLabels[r]));
    }

    const auto applyLabels = [this](const std::vector<FieldLabel>& labels) {
        for (const FieldLabel& field : labels) {
            SetLabel(field.label, field.text ? Tr(*field.text) : QString());
            if (QWidget* edit = Find(field.field)) edit->setVisible(field.text.has_value());
        }
    };
    applyLabels(layout.registerParameters);
    applyLabels(layout.serviceParameters);
}

// ---- Connection ------------------------------------------------------------------------------

void MainWindow::ConnectOrDisconnect() { connection_->ConnectOrDisconnect(); }

void MainWindow::DisconnectLostPort() { connection_->DisconnectLostPort(); }

const std::string& MainWindow::ConnectedPort() const { return connection_->ConnectedPort(); }

void MainWindow::ApplyGridShapes(std::span<const ui::GridShape> shapes) {
    for (const ui::GridShape& shape : shapes) {
        ByteGridModel* grid = Grid(std::string(shape.grid));
        if (shape.columns > 0) grid->SetColumnCount(shape.columns);
        if (shape.rows > 0) grid->SetRowCount(shape.rows);
        NumberRows(grid, shape.numberedFrom, shape.numberedTo);
        for (const ui::HeaderText& header : shape.headers) {
            grid->SetCellText(0, header.column, Tr(header.text));
        }
    }
}

void MainWindow::ApplyColumnWidths(ByteGridView& grid, const ui::ColumnWidths& widths, int goodsWidth) {
    if (widths.columns > 0) grid.Model().SetColumnCount(widths.columns);
    const int whole = widths.ownWidth ? grid.Width() : goodsWidth;
    const int columns = grid.Model().ColumnCount();
    for (int column = 0; column < static_cast<int>(widths.parts.size()) && column < columns; ++column) {
        grid.SetColumnWidth(column, whole * widths.parts[static_cast<std::size_t>(column)] / widths.whole);
    }
}

// ---- Shared services of the handlers ---------------------------------------------------------

PromptChoice MainWindow::ShowTransferPrompt(const transfer::FailedRecord& record) {
    // The label holds one line; words with a second line (a port that vanished) make the window
    // taller while it is shown, and it is put back as it was afterwards.
    auto* label = qobject_cast<QLabel*>(promptBuilder_->Find("Label1"));
    const QString words = FromUtf8(transfer::PromptText(record));
    const QString usual = label != nullptr ? label->text() : QString();
    const QSize dialogSize = prompt_->size();
    int extra = 0;
    if (label != nullptr && words != usual) {
        label->setText(words);
        label->setWordWrap(true);
        extra = std::max(0, label->heightForWidth(label->width()) - label->height());
        label->resize(label->width(), label->height() + extra);
        for (QPushButton* button : prompt_->findChildren<QPushButton*>())
            button->move(button->pos() + QPoint(0, extra));
        prompt_->setFixedSize(dialogSize + QSize(0, extra));
    }
    const PromptChoice choice = interaction_->TransferPrompt(*prompt_);
    if (label != nullptr && words != usual) {
        for (QPushButton* button : prompt_->findChildren<QPushButton*>())
            button->move(button->pos() - QPoint(0, extra));
        label->resize(label->width(), label->height() - extra);
        label->setWordWrap(false);
        label->setText(usual);
        prompt_->setFixedSize(dialogSize);
    }
    switch (choice) {
        case PromptChoice::Skip: state.flags.SkipRequested = true; break;
        case PromptChoice::Retry: state.flags.RetryRequested = true; break;
        case PromptChoice::Finish:
            state.flags.StopRequested = true;
            GridView("StringGrid1")->SetEditable(true);
            break;
        case PromptChoice::Closed: break;
    }
    return choice;
}

transfer::RegisterLinkCalls MainWindow::RecordCalls() { return transfer::RegisterLinkCalls(*link_); }

void MainWindow::RelistPorts() {
    QComboBox* ports = Box("ComboBox1");
    const QString shown = ports->currentText();
    ListPorts(*ports, describePorts_(), offeredPort_);
    if (!SelectItem(ports, shown)) ports->setEditText(shown);
}

bool MainWindow::RequireConnection() {
    if (state.ActiveRegisterNumber > 0) return true;
    interaction_->Message({QString(), Tr(ORVANTA_TR("Orvanta", "ЭККА не подключен"))});
    return false;
}

std::optional<int> MainWindow::WholeNumber(const QString& text) {
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    if (isNumber) return value;
    interaction_->Message(
        {QString(), Tr(ORVANTA_TR("Orvanta", "«%1» не является целым числом.")).arg(text), MessageIcon::Error});
    return std::nullopt;
}

}  // namespace orvanta::app
