// Texts of the SD-card files: the save dialogs of the goods base and of the sales export.
#pragma once

#include <array>

#include "catalog/catalog.h"

namespace orvanta::catalog {

// A dialog's filter: pairs of a description and its patterns, "|" between them.
inline constexpr Text kCardGoodsFilter{"sdcard.goods-filter", "Файлы артикулов(*.art)|*.ART|Все файлы (*.*)|*.*"};
inline constexpr Text kCardGoodsBaseSaveTitle{"sdcard.goods-base.save-title", "Сохранить файл артикулов на SD-диск"};
inline constexpr Text kCardSalesExportSaveTitle{"sdcard.sales-export.save-title", "Сохранить файл артикулов"};

inline constexpr std::array kSdcardTexts{&kCardGoodsFilter, &kCardGoodsBaseSaveTitle, &kCardSalesExportSaveTitle};
inline constexpr std::array<const PluralText*, 0> kSdcardPluralTexts{};

}  // namespace orvanta::catalog
