// The grid shapes and column widths name grids the main window has, and stay inside the columns
// and rows those grids have at each step.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "ui/controls.h"
#include "ui/grid_shapes.h"
#include "ui/main_window.h"

namespace orvanta::ui {
namespace {

struct Shape {
    int columns = 0;
    int rows = 0;
};

// The grids of the main window with their shape at start.
std::map<std::string, Shape, std::less<>> StartShapes() {
    std::map<std::string, Shape, std::less<>> grids;
    for (const Control& control : MainWindowControls()) {
        if (control.kind == ControlKind::Grid) grids[control.name] = {control.columns, control.rows};
    }
    return grids;
}

// Takes the steps in order, as the window does, and checks each against the grid it reshapes.
void Follow(std::span<const GridShape> steps, std::map<std::string, Shape, std::less<>>& grids,
            const std::string& what) {
    for (const GridShape& step : steps) {
        const auto grid = grids.find(step.grid);
        ASSERT_NE(grid, grids.end()) << what << ": no grid " << step.grid;
        if (step.columns > 0) grid->second.columns = step.columns;
        if (step.rows > 0) grid->second.rows = step.rows;
        for (const HeaderText& header : step.headers) {
            EXPECT_GT(header.column, 0) << what << ": " << step.grid << " column 0 holds the row labels";
            EXPECT_LT(header.column, grid->second.columns) << what << ": " << step.grid << " " << header.text;
        }
        if (step.numberedTo >= step.numberedFrom) {
            EXPECT_GE(step.numberedFrom, 1) << what << ": " << step.grid;
            EXPECT_LT(step.numberedTo, grid->second.rows) << what << ": " << step.grid;
        }
    }
}

TEST(GridShapes, ConnectAndDisconnectStayInsideTheGrids) {
    for (int index = 0; index < tables::kModelCount; ++index) {
        const auto model = static_cast<tables::DeviceModel>(index);
        const std::string what = std::string(tables::ModelName(model));
        auto grids = StartShapes();
        Follow(ConnectedGridShapes(model), grids, what + " connected");
        Follow(DisconnectedGridShapes(), grids, what + " disconnected");
        // A disconnection gives every model's window the goods and operator columns of the start.
        const auto start = StartShapes();
        EXPECT_EQ(grids["StringGrid1"].columns, start.at("StringGrid1").columns) << what;
        EXPECT_EQ(grids["StringGrid2"].columns, start.at("StringGrid2").columns) << what;
    }
}

// Every model's widths name grids of the window, give each column it widens a part, and keep the
// columns together no wider than the goods grid they are shares of.
TEST(GridShapes, ColumnWidthsNameGridsAndFitTheirWhole) {
    const auto grids = StartShapes();
    for (int index = -1; index < tables::kModelCount; ++index) {
        const std::optional<tables::DeviceModel> model =
            index < 0 ? std::nullopt : std::optional(static_cast<tables::DeviceModel>(index));
        for (const ColumnWidths& widths : GridColumnWidths(model)) {
            ASSERT_TRUE(grids.contains(widths.grid)) << widths.grid;
            EXPECT_FALSE(widths.parts.empty()) << widths.grid;
            EXPECT_GT(widths.whole, 0) << widths.grid;
            if (widths.columns > 0) {
                EXPECT_LE(static_cast<int>(widths.parts.size()), widths.columns) << widths.grid;
            }
            int sum = 0;
            for (const int part : widths.parts) sum += part;
            // The goods grid's second barcode column is counted only where a model has one.
            EXPECT_LE(sum, widths.whole + (widths.grid == "StringGrid1" ? 70 : 0)) << widths.grid;
        }
    }
    EXPECT_EQ(OperatorColumnWidths().parts.size(), 4u);
    EXPECT_EQ(ThreeColumnHeaderWidths().columns, 3);
}

}  // namespace
}  // namespace orvanta::ui
