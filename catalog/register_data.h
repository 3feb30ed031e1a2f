// Register data, not for translation: the default records that a clear writes into the register's
// tables. They are table contents as the register keeps them, in Windows-1251, the same whatever
// language the programs speak, so they are no texts of the catalog and no list gathers them.
#pragma once

#include <string_view>

#include "text/cp1251_literal.h"

namespace orvanta::catalog::register_data {

using namespace text::literals;

// The names of the numbered sample goods, operators and departments; the number follows the name.
inline constexpr std::string_view kGoodsName = "Товар"_cp1251;
inline constexpr std::string_view kOperatorName = "Оператор"_cp1251;
inline constexpr std::string_view kDepartmentName = "Відділ "_cp1251;

// Payment types 2 to 5, whole records.
inline constexpr std::string_view kPaymentCheque = "1;1;Чек;0;0;"_cp1251;
inline constexpr std::string_view kPaymentCredit = "1;1;Кредит;0;0;"_cp1251;
inline constexpr std::string_view kPaymentCard = "1;1;Картка;0;0;"_cp1251;
inline constexpr std::string_view kPaymentTransfer = "1;1;Переказ;0;0;"_cp1251;

// The sample header lines, centred by hand with spaces: the country and the city, for the models
// without a print width field and for Neon-W, which puts one before the text.
inline constexpr std::string_view kHeaderCountry = "            Україна;"_cp1251;
inline constexpr std::string_view kHeaderCity = "            м.Київ;"_cp1251;
inline constexpr std::string_view kHeaderCountryNeonW = "0;            Україна;"_cp1251;
inline constexpr std::string_view kHeaderCityNeonW = "0;             м.Київ;"_cp1251;
// The Datecs MP-550T's third header line names the model in Cyrillic letters М, Р and Т.
inline constexpr std::string_view kHeaderModelMP550T = "            МР-550Т;"_cp1251;

}  // namespace orvanta::catalog::register_data
