// The window's file commands at their largest, as the engineer runs them: "Открыть" and
// "Сохранить" of a 10000-line goods file into and out of the goods grid on screen, the SD-card
// goods base of 10000 rows, and the sales base window loading and exporting 10000 rows. The
// dialogs are answered from a script, so only the commands are timed, each until the window has
// handled the events it caused.
//
// For comparison, one more pair reads the goods file into the same grid once as the window does,
// announcing the whole grid to the view once, and once announcing every cell as it is written,
// which is what the window's grid adapter exists to avoid.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "app/byte_grid_model.h"
#include "app/byte_grid_view.h"
#include "app/directory_edit.h"
#include "app/grid_model_cells.h"
#include "app/look.h"
#include "app/main_window.h"
#include "window_bench_main.h"
#include "app/scripted_interaction.h"
#include "orvanta/files.h"

namespace {

using namespace orvanta;
using app::MainWindow;
using app::ScriptedInteraction;
using Clock = std::chrono::steady_clock;

constexpr int kRows = 10000;

// A goods line as a real base of 10000 goods has it: ten fields, a Cyrillic name with spaces.
std::string GoodsLine(int n) {
    const std::string number = std::to_string(n);
    return number + ";\xD2\xEE\xE2\xE0\xF0 \xED\xEE\xEC\xE5\xF0 " + number + ";12.50;100;1;2;1;0;0;48200000" + number +
           ";\r\n";
}

void WriteFile(const QString& path, const std::string& bytes) {
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

// The main window shown on the offscreen platform with the goods page on screen, its dialogs
// answered by a script, and a scratch folder holding its settings and the benchmark's files.
struct Window {
    QTemporaryDir folder;
    ScriptedInteraction* interaction = nullptr;
    std::unique_ptr<MainWindow> window;

    bool Start() {
        app::MainWindowServices services;
        services.settingsDir = folder.path().toStdString();
        services.listPorts = [] { return std::vector<std::string>(); };
        auto scripted = std::make_unique<ScriptedInteraction>();
        interaction = scripted.get();
        services.interaction = std::move(scripted);
        window = std::make_unique<MainWindow>(std::move(services));
        window->show();
        // A guard rather than a time limit keeps a platform that never activates from hanging the run.
        for (int round = 0; round < 100000 && window->state.SettingsDir.empty(); ++round) {
            QCoreApplication::processEvents();
        }
        return !window->state.SettingsDir.empty();
    }
    QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    // Presses a button of `owner` with the next file dialog answered by `answer`, and handles the
    // events that follow. False when the command showed a message: it failed.
    bool Press(QWidget& owner, const char* button, const QString& answer) {
        interaction->asked.clear();
        interaction->fileAnswers.push_back(answer);
        owner.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        QCoreApplication::processEvents();
        return interaction->MessageTexts().isEmpty();
    }
};

// Times `command`, after an untimed `prepare` each round.
template <typename Prepare, typename Command>
void Timed(benchmark::State& state, Prepare prepare, Command command) {
    for (auto _ : state) {
        prepare();
        const auto start = Clock::now();
        if (!command()) {
            state.SkipWithError("the command failed");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["rows"] = kRows;
}

template <typename Command>
void Timed(benchmark::State& state, Command command) {
    Timed(
        state, [] {}, command);
}

// Empties the data cells of a grid, so that the next open or load writes every one of them.
void Empty(app::ByteGridModel& grid) {
    app::GridModelCells cells(grid);
    for (int row = 1; row < grid.RowCount(); ++row) {
        for (int column = 1; column < grid.ColumnCount(); ++column) cells.SetCell(row, column, {});
    }
}

std::string GoodsFile() {
    std::string bytes;
    for (int n = 1; n <= kRows; ++n) bytes += GoodsLine(n);
    return bytes;
}

void BM_GoodsFileOpen(benchmark::State& state) {
    Window w;
    if (!w.Start()) return state.SkipWithError("the window did not start");
    const QString path = w.Path("goods.art");
    WriteFile(path, GoodsFile());
    app::ByteGridModel& goods = *w.window->Grid("StringGrid1");
    Timed(
        state, [&] { Empty(goods); }, [&] { return w.Press(*w.window, "Button3", path); });
}
BENCHMARK(BM_GoodsFileOpen)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_GoodsFileSave(benchmark::State& state) {
    Window w;
    if (!w.Start()) return state.SkipWithError("the window did not start");
    const QString source = w.Path("goods.art");
    WriteFile(source, GoodsFile());
    if (!w.Press(*w.window, "Button3", source)) return state.SkipWithError("the open failed");
    const QString path = w.Path("saved.art");
    Timed(state, [&] { return w.Press(*w.window, "Button2", path); });
}
BENCHMARK(BM_GoodsFileSave)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_GoodsBaseWrite(benchmark::State& state) {
    Window w;
    if (!w.Start()) return state.SkipWithError("the window did not start");
    const QString source = w.Path("goods.art");
    WriteFile(source, GoodsFile());
    if (!w.Press(*w.window, "Button3", source)) return state.SkipWithError("the open failed");
    const QString path = w.Path("goodbase.art");
    Timed(state, [&] { return w.Press(*w.window, "Button15", path); });
}
BENCHMARK(BM_GoodsBaseWrite)->UseManualTime()->Unit(benchmark::kMillisecond);

// The card folder of a full sales base: "upload.art" and "sales.art" of 10000 lines each.
void WriteCard(const Window& w) {
    std::string upload;
    std::string sales;
    for (int n = 1; n <= kRows; ++n) {
        std::string line = GoodsLine(n);
        for (char& c : line) {
            if (c == ' ') c = '\x96';
        }
        upload += "U;" + line;
        sales += ";" + std::to_string(n) + ";1;2;3;4;5;6;\r\n";
    }
    WriteFile(w.Path("upload.art"), upload);
    WriteFile(w.Path("sales.art"), sales);
}

void BM_SalesBaseLoad(benchmark::State& state) {
    Window w;
    if (!w.Start()) return state.SkipWithError("the window did not start");
    WriteCard(w);
    QDialog& sales = *w.window->SalesWindow();
    sales.findChild<app::DirectoryEdit*>(QStringLiteral("DirectoryEdit1"))->SetText(w.folder.path());
    app::ByteGridModel& grid = sales.findChild<app::ByteGridView*>(QStringLiteral("StringGrid1"))->Model();
    Timed(
        state, [&] { Empty(grid); }, [&] { return w.Press(sales, "Button1", QString()); });
}
BENCHMARK(BM_SalesBaseLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SalesExport(benchmark::State& state) {
    Window w;
    if (!w.Start()) return state.SkipWithError("the window did not start");
    WriteCard(w);
    QDialog& sales = *w.window->SalesWindow();
    sales.findChild<app::DirectoryEdit*>(QStringLiteral("DirectoryEdit1"))->SetText(w.folder.path());
    if (!w.Press(sales, "Button1", QString())) return state.SkipWithError("the load failed");
    const QString path = w.Path("export.art");
    Timed(state, [&] { return w.Press(sales, "Button3", path); });
}
BENCHMARK(BM_SalesExport)->UseManualTime()->Unit(benchmark::kMillisecond);

// The grid cells written one by one through the model, each announced to the view on screen.
class CellByCell final : public files::GridCells {
public:
    explicit CellByCell(app::ByteGridModel& model) : model_(model) {}
    int RowCount() const override { return model_.RowCount(); }
    int ColumnCount() const override { return model_.ColumnCount(); }
    const std::string& Cell(int row, int column) const override { return model_.Cell(row, column); }
    void SetCell(int row, int column, std::string bytes) override { model_.SetCell(row, column, std::move(bytes)); }

private:
    app::ByteGridModel& model_;
};

// The goods file's bytes read into the goods grid on screen, without the dialog, the disk and the
// repaint: range(0) 1 announces the whole grid once, as the window does, 0 every cell as it is
// written.
void BM_GoodsFileIntoGrid(benchmark::State& state) {
    Window w;
    if (!w.Start()) return state.SkipWithError("the window did not start");
    const std::string bytes = GoodsFile();
    const auto kind = *files::TableFileKindOfPage(tables::Page::Goods);
    app::ByteGridModel& goods = *w.window->Grid("StringGrid1");
    const bool once = state.range(0) == 1;
    Timed(
        state, [&] { Empty(goods); },
        [&] {
            files::TableFileRead read;
            if (once) {
                app::GridModelCells cells(goods);
                read = files::ReadTableFile(kind, tables::DeviceModel::MP550T, bytes, cells);
            } else {
                CellByCell cells(goods);
                read = files::ReadTableFile(kind, tables::DeviceModel::MP550T, bytes, cells);
            }
            QCoreApplication::processEvents();
            return !read.failure;
        });
    state.SetLabel(once ? "announced once" : "every cell announced");
}
BENCHMARK(BM_GoodsFileIntoGrid)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return orvanta::bench::RunWindowBenchmarks(argc, argv); }
