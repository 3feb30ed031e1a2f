// The edits of a parameter page, by name, as the write reads them and the read fills them.
#pragma once

#include <string>
#include <string_view>

#include "tables/record_text.h"

namespace orvanta::transfer {

class EditFields {
public:
    virtual ~EditFields() = default;
    // The Windows-1251 bytes of an edit ("Edit15"); empty for an edit the page does not have.
    virtual std::string Text(std::string_view edit) const = 0;
    virtual void SetText(std::string_view edit, std::string bytes) = 0;
};

// Edits held in a map, for the command line's table files and the tests.
class EditMap final : public EditFields {
public:
    EditMap() = default;
    explicit EditMap(tables::EditTexts texts) : texts_(std::move(texts)) {}

    std::string Text(std::string_view edit) const override;
    void SetText(std::string_view edit, std::string bytes) override;
    const tables::EditTexts& Texts() const { return texts_; }

private:
    tables::EditTexts texts_;
};

}  // namespace orvanta::transfer
