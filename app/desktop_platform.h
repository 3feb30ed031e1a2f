// What the window asks of the system it runs on, with one implementation per system
// (posix_desktop_platform.cpp, win_desktop_platform.cpp): where the user's settings belong, the
// program's arguments as the user typed them, and a console for what it prints.
#pragma once

#include <QStringList>

#include <cstdio>
#include <string>

namespace orvanta::app {

// The folders under which the user's own settings belong, in UTF-8, empty when the system names
// none: on Linux XDG_CONFIG_HOME and HOME, on Windows %APPDATA% (as the configuration home) and no
// home.
struct ConfigurationHome {
    std::string configHome;
    std::string home;
};
ConfigurationHome UserConfigurationHome();

// The environment variable that names the configuration home ("XDG_CONFIG_HOME", "APPDATA").
const char* ConfigurationHomeVariable();

// The program's arguments, the program's name first, every name as the user typed it: Windows
// passes main() its arguments in the ANSI code page, which has no letters for most names.
QStringList ProgramArguments(int argc, char** argv);

// The widget style of the windows: Fusion, which looks the same on every Linux desktop, or the
// Windows style on Windows. Either keeps the controls at the places and sizes they are given.
QString WidgetStyleName();

// Makes the fonts that come with the program known to the toolkit: on Windows the DejaVu faces in
// the fonts folder beside the program, so that captions have the widths the windows were drawn for;
// on Linux the system has them.
void LoadProgramFonts();

// Makes what the program prints before its window opens (--help, a mistyped option) reach the
// console it was started from. A Windows program with a window of its own has no console.
void AttachToStartingConsole();

// Prints a text to the standard output or error (`stream`) so that every letter reads as written:
// in UTF-8, or on a Windows console through the console's own Unicode output (a console's code page
// is the OEM one, which is neither the ANSI code page nor UTF-8).
void PrintText(std::FILE* stream, const QString& text);

}  // namespace orvanta::app
