// Texts of the turnover report export.
#pragma once

#include <array>

#include "catalog/catalog.h"

namespace orvanta::catalog {

// Every ticked report was written to its file.
inline constexpr Text kReportsDone{"reports.done", "Успешно!"};

inline constexpr std::array kReportsTexts{&kReportsDone};
inline constexpr std::array<const PluralText*, 0> kReportsPluralTexts{};

}  // namespace orvanta::catalog
