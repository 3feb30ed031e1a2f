// Table and SD-card files at their largest: opening and saving a 10000-line goods file, the goods
// base and the sales base of 10000 rows, each with and without the disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "orvanta/files.h"
#include "orvanta/sdcard.h"

namespace {

using namespace orvanta;

// A goods grid with every row filled as a real base of 10000 goods would be.
files::Grid FullGoods() {
    // Row 0 and column 0 stay unfilled here, so 10000 goods of ten fields take 10001 rows and 11
    // columns.
    files::Grid goods(10001, 11);
    for (int row = 1; row <= 10000; ++row) {
        const auto n = std::to_string(row);
        // The empty entries stand for columns 1, 2 and 10, which are overwritten below with text
        // that differs per row.
        const char* fields[] = {"", "", "12.50", "100", "1", "2", "1", "0", "0", ""};
        for (int column = 1; column <= 10; ++column) goods.SetCell(row, column, fields[column - 1]);
        goods.SetCell(row, 1, n);
        goods.SetCell(row, 2, "\xD2\xEE\xE2\xE0\xF0 \xED\xEE\xEC\xE5\xF0 " + n);
        // The length grows with the row number: row 7 gives 482000007, row 10000 gives
        // 4820000010000.
        goods.SetCell(row, 10, "48200000" + n);
    }
    return goods;
}

const files::TableFileKind& GoodsKind() {
    // Looked up once, on the first call; later calls return a reference to the same object, which
    // lives until the program ends.
    static const auto kind = *files::TableFileKindOfPage(tables::Page::Goods);
    return kind;
}

std::filesystem::path BenchFile(const char* name) {
    // The process id keeps runs going on at the same time from sharing a file: id 4321 with ".art"
    // ends in orvanta-bench-4321.art.
    return std::filesystem::temp_directory_path() / (std::string("orvanta-bench-") + std::to_string(::getpid()) + name);
}

void GoodsFileSave(benchmark::State& state) {
    const auto goods = FullGoods();
    const auto path = BenchFile(".art");
    for (auto _ : state) {
        // A true result means the replacement failed. Both building the bytes and writing them to
        // disk are inside the timed loop.
        if (files::ReplaceFile(path, files::WriteTableFile(GoodsKind(), tables::DeviceModel::MP550T, goods))) {
            state.SkipWithError("save failed");
        }
    }
    std::filesystem::remove(path);
}
BENCHMARK(GoodsFileSave)->Unit(benchmark::kMillisecond);

void GoodsFileOpen(benchmark::State& state) {
    const auto path = BenchFile(".art");
    // Written before the loop, so the timing covers just reading the file back and parsing it.
    files::ReplaceFile(path, files::WriteTableFile(GoodsKind(), tables::DeviceModel::MP550T, FullGoods()));
    // One grid serves every round, so from the second round on the cells already hold text from
    // the round before.
    files::Grid grid(10001, 11);
    for (auto _ : state) {
        const auto bytes = files::ReadFileBytes(path);
        const auto read = files::ReadTableFile(GoodsKind(), tables::DeviceModel::MP550T, bytes.value_or(""), grid);
        if (read.failure) state.SkipWithError("open failed");
    }
    std::filesystem::remove(path);
}
BENCHMARK(GoodsFileOpen)->Unit(benchmark::kMillisecond);

void GoodsBase(benchmark::State& state) {
    const auto goods = FullGoods();
    // DoNotOptimize keeps the compiler from dropping a result that nothing else uses.
    for (auto _ : state) benchmark::DoNotOptimize(sdcard::WriteGoodsBase(goods));
}
BENCHMARK(GoodsBase)->Unit(benchmark::kMillisecond);

void SalesBaseLoad(benchmark::State& state) {
    std::string upload;
    std::string sales;
    for (int row = 1; row <= 10000; ++row) {
        const auto n = std::to_string(row);
        // Row 7 starts with 7;7; and ends with 482000007; while its sales line below reads
        // 7;1;7;1250;0;0;0; so both texts carry the same number.
        upload += n + ";" + n + ";\xD2\xEE\xE2\xE0\xF0\x96" + n + ";12.50;100;1;2;1;0;0;48200000" + n + ";\r\n";
        sales += n + ";1;" + n + ";1250;0;0;0;\r\n";
    }
    files::Grid grid(10001, 17);
    for (auto _ : state) {
        // Both texts are already in memory, so no disk access by the benchmark itself enters the
        // time.
        if (sdcard::LoadSalesBase(upload, sales, grid).failure) state.SkipWithError("load failed");
    }
}
BENCHMARK(SalesBaseLoad)->Unit(benchmark::kMillisecond);

void SalesExport(benchmark::State& state) {
    auto grid = FullGoods();
    for (int row = 1; row <= 10000; ++row) {
        for (int column = 11; column <= 16; ++column) grid.SetCell(row, column, std::to_string(row * column));
    }
    for (auto _ : state) benchmark::DoNotOptimize(sdcard::WriteSalesExport(grid));
}
BENCHMARK(SalesExport)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
