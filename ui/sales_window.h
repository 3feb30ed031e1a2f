// The SD-card sales base window, TForm4: a grid of the goods and their sales counters read from a
// Neon register's memory card, the directory of the card's files and the load, save and close
// buttons.
#pragma once

#include <array>

#include "ui/controls.h"

namespace orvanta::ui {

// The form and its controls. The form's width and height are its client area.
ControlList SalesWindowControls();

// The grid's column headers in Russian, marked for translation: the window's description and its
// controller, which puts them in the grid's first row, share them.
inline constexpr std::array<const char*, 17> kSalesHeaders = {
    ORVANTA_TR("Orvanta", "Ряд"),       ORVANTA_TR("Orvanta", "Код"),        ORVANTA_TR("Orvanta", "Название"),
    ORVANTA_TR("Orvanta", "Цена"),      ORVANTA_TR("Orvanta", "Количество"), ORVANTA_TR("Orvanta", "Отдел"),
    ORVANTA_TR("Orvanta", "Группа"),    ORVANTA_TR("Orvanta", "Налог"),      ORVANTA_TR("Orvanta", "Тип"),
    ORVANTA_TR("Orvanta", "КНЛ"),       ORVANTA_TR("Orvanta", "Штрих-код"),  ORVANTA_TR("Orvanta", "Прз"),
    ORVANTA_TR("Orvanta", "Клво прод"), ORVANTA_TR("Orvanta", "Об. прод"),   ORVANTA_TR("Orvanta", "Клво возв"),
    ORVANTA_TR("Orvanta", "Об. возв"),  ORVANTA_TR("Orvanta", "Скидки")};

}  // namespace orvanta::ui
