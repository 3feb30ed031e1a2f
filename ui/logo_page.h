// The logo page, TabSheet9 ("Логотип"): the picture box in its panel, the scaling check box, the
// four logo buttons and the repeat count of a failed record.
#pragma once

#include "ui/controls.h"

namespace orvanta::ui {

// The controls of TabSheet9 as created: "Сохранить логотип в файл" and "Записать логотип в ЭККА"
// are disabled until a picture is loaded or read.
ControlList LogoPageControls();

}  // namespace orvanta::ui
