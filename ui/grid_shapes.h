// The grids' shapes as data: what a connection and a disconnection do to the grids' columns, rows
// and headers for each model, and the width of every grid's columns as shares of the window's
// width. The window copies them onto its grids; nothing here knows a widget.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "orvanta/tables.h"

namespace orvanta::ui {

// ---- Rows, columns and headers ----------------------------------------------------------------

struct HeaderText {
    int column = 0;
    std::string_view text;  // UTF-8
};

// One step of reshaping a grid; the steps of a list are taken in their order, so that a grid cut
// to fewer rows and grown again loses what stood in the rows cut.
struct GridShape {
    std::string_view grid;                // "StringGrid2"
    int columns = 0;                      // header column included; 0 leaves the count as it is
    int rows = 0;                         // header row included; 0 leaves the count as it is
    std::span<const HeaderText> headers;  // texts of row 0
    int numberedFrom = 0;                 // rows whose column 0 gets the row's number, from...
    int numberedTo = -1;                  // ...to; none when numberedTo < numberedFrom
};

// What a connection to a register of the model does to the goods, operator and department grids.
std::span<const GridShape> ConnectedGridShapes(tables::DeviceModel model);

// What a disconnection does to them: the goods grid without its second barcode, the operator grid
// with its four columns in their usual order.
std::span<const GridShape> DisconnectedGridShapes();

// ---- Column widths ----------------------------------------------------------------------------
//
// The window's width W lays out the grids: the goods grid is W * 577 / 601 wide, and a grid's
// column c is that goods width times parts[c] / whole. Column 0 is the grid's header column.

inline constexpr int kGoodsWidthPart = 577;
inline constexpr int kGoodsWidthWhole = 601;
// The usual whole of the column parts.
inline constexpr int kColumnWhole = 580;

struct ColumnWidths {
    std::string_view grid;
    int columns = 0;  // the column count the widths come with; 0 leaves it as it is
    std::span<const int> parts;
    int whole = kColumnWhole;
    // The parts are shares of the grid's own width rather than the goods grid's.
    bool ownWidth = false;
};

// The widths of every grid for the model chosen in the model box (none chosen: nothing), in the
// order the window applies them. A part for a column the grid does not have is passed over.
std::span<const ColumnWidths> GridColumnWidths(std::optional<tables::DeviceModel> model);

// The header text grid's width is the window's width W times this part of kColumnWhole.
inline constexpr int kHeaderGridWidthPart = 577;

// The widths of the operator grid's four columns, as a disconnection gives them back.
ColumnWidths OperatorColumnWidths();

// The widths of a header text grid of three columns (Neon-W), as the model switch gives them.
ColumnWidths ThreeColumnHeaderWidths();

}  // namespace orvanta::ui
