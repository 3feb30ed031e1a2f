// Texts of the logo: the messages that close a run, the reasons a run does not start, and the
// refusals of a picture that cannot become a logo.
#pragma once

#include <array>

#include "catalog/catalog.h"

namespace orvanta::catalog {

inline constexpr Text kLogoSuccess{"logo.success", "Успешно!"};
inline constexpr Text kLogoFailure{"logo.failure", "Фатальная ошибка!"};
inline constexpr Text kLogoNegativeRepeats{"logo.negative-repeats",
                                           "Количество повторений при ошибке не может быть отрицательным"};
inline constexpr Text kLogoNoRecords{"logo.no-records", "В логотипе нет ни одной записи для ЭККА"};
inline constexpr Text kLogoUnreadableBmp{"logo.unreadable-bmp", "Файл не является читаемым BMP-файлом"};
// %1 the width, %2 the height, %3 the most dots a logo may have.
inline constexpr Text kLogoTooLarge{
    "logo.too-large", "Рисунок %1 × %2 точек слишком велик для логотипа: в нём может быть не больше %3 точек"};

inline constexpr std::array kLogoTexts{&kLogoSuccess,   &kLogoFailure,       &kLogoNegativeRepeats,
                                       &kLogoNoRecords, &kLogoUnreadableBmp, &kLogoTooLarge};
inline constexpr std::array<const PluralText*, 0> kLogoPluralTexts{};

}  // namespace orvanta::catalog
