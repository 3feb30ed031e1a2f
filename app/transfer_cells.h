// The window's edits as the transfer engine reads and fills them: the line edits of a parameter
// page behind its EditFields. (The grids are app/grid_model_cells.h.)
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "orvanta/transfer.h"

class QLineEdit;

namespace orvanta::app {

// An edit whose text cannot be sent as it stands: a character has no Windows-1251 byte.
struct UnwritableEdit {
    std::string edit;  // the id of the field it shows, "receipt.1"
    QString message;   // a sentence for the engineer that names the field and the character
};

// The line edits of the window, found by the id of the field each shows. Texts go through the window's one text codec:
// an edit's text is taken as its Windows-1251 bytes and a read's bytes are shown as characters.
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
