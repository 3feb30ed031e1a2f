// The About window, TForm2, as data. Its text names the program's version and release date; a
// second label below it, filled in by the window, names the settings file in use.
#pragma once

#include <string>

#include "ui/controls.h"

namespace orvanta::ui {

// The lines of the About text, joined by line breaks.
std::string AboutText(const std::string& version, const std::string& releaseDate);

ControlList AboutWindowControls(const std::string& version, const std::string& releaseDate);

}  // namespace orvanta::ui
