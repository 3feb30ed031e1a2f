// The unattended picture run behind the hidden option --screenshots: every shown page of the main
// window and the program's other windows, saved as PNG files, so that the look of the window can
// be checked on a machine without a screen (under Xvfb) and without a screenshot tool.
#pragma once

#include <QString>

namespace orvanta::app {

class MainWindow;

struct ScreenshotRun {
    QString directory;
    // Connect first, with the port, speed and number the window shows.
    bool connect = false;
    // The model to pick before connecting, as the user does in the model box; -1 keeps the one
    // the settings restored.
    int model = -1;
};

// Saves the pictures and returns the number of files written. A connect that fails is told on
// the standard error output and the pictures show the window as it then is.
int TakeScreenshots(MainWindow& window, const ScreenshotRun& run);

}  // namespace orvanta::app
