// The window's grids and edits as the transfer engine reads and fills them: a byte grid behind the
// engine's GridCells, and the line edits of a parameter page behind its EditFields.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "files/grid.h"
#include "transfer/edit_fields.h"

class QLineEdit;

namespace orvanta::app {

class ByteGridModel;

// A byte grid as the engine's cells. A read sets up to eleven cells a record; announcing each of
// them on its own would make a 10000-record read repaint the grid 110000 times. The data cells
// set here are therefore stored quietly and announced together by Flush(), which the window calls
// once a record. Header cells (row 0 and column 0) are announced at once, as the model does.
class ByteGridCells final : public files::GridCells {
public:
    explicit ByteGridCells(ByteGridModel& model);
    // Announces whatever is still pending.
    ~ByteGridCells() override;
    ByteGridCells(const ByteGridCells&) = delete;
    ByteGridCells& operator=(const ByteGridCells&) = delete;

    int RowCount() const override;
    int ColumnCount() const override;
    const std::string& Cell(int row, int column) const override;
    void SetCell(int row, int column, std::string bytes) override;

    // Tells the grid's views which cells changed since the last call, as one block.
    void Flush();

private:
    ByteGridModel& model_;
    // The block of data cells set since the last Flush(); empty while lastRow_ < firstRow_.
    int firstRow_ = 0;
    int lastRow_ = -1;
    int firstColumn_ = 0;
    int lastColumn_ = -1;
};

// An edit whose text cannot be sent as it stands: a character has no Windows-1251 byte.
struct UnwritableEdit {
    std::string edit;  // its name, "Edit15"
    QString message;   // a sentence for the engineer that names the field and the character
};

// The line edits of the window, found by name. Texts go through the window's one text codec: an
// edit's text is taken as its Windows-1251 bytes and a read's bytes are shown as characters.
class LineEditFields final : public transfer::EditFields {
public:
    explicit LineEditFields(std::function<QLineEdit*(std::string_view name)> find);

    // Empty for an edit the window does not have, and for a text with a character that has no
    // byte; FirstUnwritable() finds such a text before anything is built from it.
    std::string Text(std::string_view edit) const override;
    void SetText(std::string_view edit, std::string bytes) override;

    // The first of `edits` whose text cannot become Windows-1251 bytes; nothing when all can.
    // Empty names (fields that are always sent empty) are passed over.
    std::optional<UnwritableEdit> FirstUnwritable(std::span<const std::string_view> edits) const;

private:
    std::function<QLineEdit*(std::string_view name)> find_;
};

}  // namespace orvanta::app
