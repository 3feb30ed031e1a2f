// Texts that every part of the programs shares.
#pragma once

#include <array>

#include "catalog/catalog.h"

namespace orvanta::catalog {

inline constexpr Text kRegisterNotFound{"general.register-not-found", "Касса не обнаружена"};
// The same, with what was tried: the port (%1), the speed (%2) and the register number (%3).
inline constexpr Text kRegisterNotFoundAt{"general.register-not-found-at",
                                          "Касса не обнаружена (порт %1, скорость %2, номер %3)"};
// A port that did not open, on one line: the caption of the failure (%1) and its description (%2).
inline constexpr Text kOpenFailureLine{"general.open-failure-line", "%1: %2"};

inline constexpr std::array kGeneralTexts{&kRegisterNotFound, &kRegisterNotFoundAt, &kOpenFailureLine};
inline constexpr std::array<const PluralText*, 0> kGeneralPluralTexts{};

}  // namespace orvanta::catalog
