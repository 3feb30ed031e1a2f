// The look every window of the program shares: one widget style and a font that shows Cyrillic
// and keeps the captions within the sizes the windows give their controls.
#pragma once

class QApplication;

namespace orvanta::app {

void ApplyLook(QApplication& application);

}  // namespace orvanta::app
