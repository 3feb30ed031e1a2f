/*
 * Turns a model into its name and goods capacity, and turns user text back into a model, using the
 * enum value as the index into kModelNames.
 */
#include "orvanta/tables.h"

#include <cctype>

namespace orvanta::tables {

namespace {
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}
}  // namespace

std::string_view ModelName(DeviceModel model) { return kModelNames[static_cast<std::size_t>(model)]; }

std::optional<DeviceModel> ParseModel(std::string_view text) {
    // Only a single character counts as an index, so "3" gives MP5043, while "5" or "03" goes on
    // to the name comparison and matches nothing.
    if (text.size() == 1 && text[0] >= '0' && text[0] < '0' + kModelCount) {
        return static_cast<DeviceModel>(text[0] - '0');
    }
    for (int i = 0; i < kModelCount; ++i) {
        if (SameIgnoringCase(text, kModelNames[static_cast<std::size_t>(i)])) return static_cast<DeviceModel>(i);
    }
    return std::nullopt;
}

int GoodsRecordCount(DeviceModel model) {
    switch (model) {
        case DeviceModel::MP50Junior: return 5000;
        case DeviceModel::MP5043: return 5840;
        default: return 10000;
    }
}

}  // namespace orvanta::tables
