// The eight kinds of table file: which page each belongs to, what the open and save dialogs say,
// and how many lines and fields a file of each kind has for each register model.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "tables/models.h"

namespace orvanta::files {

using tables::DeviceModel;

enum class FileKind {
    Goods,               // art
    Operators,           // opr
    PaymentTypes,        // opl
    Departments,         // otd
    HeaderText,          // hft, on pages 4 and 12
    RegisterParameters,  // pak
    ReceiptParameters,   // pac
    ServiceInformation,  // slu
};

// The file kind of one page. The header text kind has two pages, so there are nine of these.
struct TableFileKind {
    FileKind kind;
    int page;                    // page index, hidden pages counted
    std::string_view extension;  // without a dot; also the save dialog's default extension
    std::string_view grid;       // the grid the file fills, or empty for a kind of one line of edits
    std::string_view filter;     // dialog filter, "description|patterns|description|patterns"
    std::string_view openTitle;
    std::string_view saveTitle;

    bool IsGrid() const { return !grid.empty(); }
};

// The kind of a page, or nothing for a page without one.
std::optional<TableFileKind> TableFileKindOfPage(int page);
std::span<const TableFileKind> AllTableFileKinds();

// Lines and fields of a grid kind's file; file line n is grid row n, field c is grid column c.
struct GridFileShape {
    int lines = 0;
    int fields = 0;
};
// Zero lines and fields for a kind of one line.
GridFileShape GridShapeOf(const TableFileKind& kind, DeviceModel model);

// The edits of a kind of one line, by their control names. `written` is the line a save writes, in
// order; an empty name there is a field written empty whatever the page holds (the eleventh field of
// the service kind for Neon, Datecs MP-50.43 and Neon-W). `reading` is the order an open fills.
// Both are empty for a grid kind.
struct EditLineLayout {
    std::span<const std::string_view> written;
    std::span<const std::string_view> reading;
};
EditLineLayout EditLayoutOf(const TableFileKind& kind, DeviceModel model);

}  // namespace orvanta::files
