// The five register models and what tells them apart at the simplest level.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta::tables {

// The index of the model in the model box, in this order.
enum class DeviceModel { MP550T = 0, MP50Junior = 1, Neon = 2, MP5043 = 3, NeonW = 4 };

inline constexpr int kModelCount = 5;

// The model names as the model box lists them.
inline constexpr std::array<std::string_view, kModelCount> kModelNames = {
    "Datecs MP-550T", "Datecs MP-50 Junior", "Neon", "Datecs MP-50.43", "Neon-W"};

std::string_view ModelName(DeviceModel model);

// A model from its index "0".."4" or its name, matched without regard to case.
std::optional<DeviceModel> ParseModel(std::string_view text);

// How many goods records the model's goods table holds.
int GoodsRecordCount(DeviceModel model);

}  // namespace orvanta::tables
