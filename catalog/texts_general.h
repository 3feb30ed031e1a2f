// Texts that every part of the programs shares.
#pragma once

#include <array>

#include "catalog/catalog.h"

namespace orvanta::catalog {

inline constexpr Text kRegisterNotFound{"general.register-not-found", "Касса не обнаружена"};

inline constexpr std::array kGeneralTexts{&kRegisterNotFound};
inline constexpr std::array<const PluralText*, 0> kGeneralPluralTexts{};

}  // namespace orvanta::catalog
