// What the model switch writes on the window for each of the five models, as plain data. The switch and the connect
// handler copy it onto the controls.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "orvanta/tables.h"

namespace orvanta::app {

// One label and the field it names. No text: the label is emptied and the field hidden. Texts are
// the Russian sources, translated where the window shows them.
struct FieldLabel {
    const char* label;
    const char* field;
    std::optional<std::string> text;
};

struct ModelLayout {
    int goodsRecordCount;                        // data rows of StringGrid1, and the "Конец" text
    int paymentRows;                             // StringGrid3 rows, header row included
    std::string headerGrid;                      // "StringGrid5" or "StringGrid6"
    int headerRows;                              // header row included
    int headerColumns;                           // 0 leaves the column count as it is
    std::vector<std::string> headerTitles;       // row 0, from column 0
    std::vector<std::string> headerLabels;       // column 0, from row 1: a word and a number
    std::vector<FieldLabel> registerParameters;  // TabSheet6
    std::vector<FieldLabel> serviceParameters;   // TabSheet8; empty leaves the page as it is
};

const ModelLayout& LayoutOf(tables::DeviceModel model);

}  // namespace orvanta::app
