// The window's system calls on Linux and other POSIX systems.
#include <cstdlib>

#include "app/desktop_platform.h"

namespace orvanta::app {

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

ConfigurationHome UserConfigurationHome() { return {Environment("XDG_CONFIG_HOME"), Environment("HOME")}; }

const char* ConfigurationHomeVariable() { return "XDG_CONFIG_HOME"; }

QStringList ProgramArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

QString WidgetStyleName() { return QStringLiteral("Fusion"); }

void LoadProgramFonts() {}

// A program started from a terminal prints there already.
void AttachToStartingConsole() {}

}  // namespace orvanta::app
