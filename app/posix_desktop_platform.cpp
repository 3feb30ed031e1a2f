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

void PrintText(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

}  // namespace orvanta::app
