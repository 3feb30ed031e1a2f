// Texts of the search for registers: how a search ended.
#pragma once

#include <array>

#include "catalog/catalog.h"

namespace orvanta::catalog {

// A register named by %1 port, %2 speed, %3 number.
inline constexpr Text kSearchCandidate{"search.candidate", "порт %1, скорость %2, номер %3"};
inline constexpr Text kSearchFoundOne{"search.found-one", "Найден ЭККА: %1."};
// %1 how many, %2 the first of them.
inline constexpr Text kSearchFoundMany{"search.found-many", "Найдено ЭККА: %1. Выбран первый: %2."};
inline constexpr Text kSearchStopped{"search.stopped", "Поиск остановлен, касса не найдена"};
inline constexpr Text kSearchNoneFound{"search.none-found", "Касса не найдена: ни один ЭККА не ответил"};
// After the words of a search that found nothing: %1 candidates tried of %2.
inline constexpr Text kSearchTried{"search.tried", " (проверено %1 из %2 сочетаний порта, скорости и номера)."};

inline constexpr std::array kSearchTexts{&kSearchCandidate, &kSearchFoundOne,  &kSearchFoundMany,
                                         &kSearchStopped,   &kSearchNoneFound, &kSearchTried};
inline constexpr std::array<const PluralText*, 0> kSearchPluralTexts{};

}  // namespace orvanta::catalog
