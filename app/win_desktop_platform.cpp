// The window's system calls on Windows.
#include <windows.h>
#include <shellapi.h>

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

#include <cstdio>

#include "app/desktop_platform.h"
#include "app/file_commands.h"

namespace orvanta::app {

// Windows keeps a user's program settings under %APPDATA%, read as UTF-16 and passed on as UTF-8.
ConfigurationHome UserConfigurationHome() { return {CoreFileName(qEnvironmentVariable("APPDATA")), {}}; }

const char* ConfigurationHomeVariable() { return "APPDATA"; }

QStringList ProgramArguments(int, char**) {
    QStringList arguments;
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (words == nullptr) return arguments;
    for (int i = 0; i < count; ++i) arguments << QString::fromWCharArray(words[i]);
    LocalFree(words);
    return arguments;
}

QString WidgetStyleName() { return QStringLiteral("windowsvista"); }

void LoadProgramFonts() {
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& name : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
        QFontDatabase::addApplicationFont(fonts.filePath(name));
    }
}

// Started from a console with nothing redirected, the program borrows that console for its
// standard streams; a stream already redirected to a file or a pipe is left as it is.
void AttachToStartingConsole() {
    const auto unset = [](DWORD stream) {
        const HANDLE handle = GetStdHandle(stream);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE;
    };
    if (!unset(STD_OUTPUT_HANDLE) && !unset(STD_ERROR_HANDLE)) return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (unset(STD_OUTPUT_HANDLE) || GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_UNKNOWN) {
        std::freopen("CONOUT$", "w", stdout);
    }
    if (unset(STD_ERROR_HANDLE) || GetFileType(GetStdHandle(STD_ERROR_HANDLE)) == FILE_TYPE_UNKNOWN) {
        std::freopen("CONOUT$", "w", stderr);
    }
}

void PrintText(std::FILE* stream, const QString& text) {
    std::fflush(stream);
    const HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        const std::wstring wide = text.toStdWString();
        DWORD written = 0;
        WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        return;
    }
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

}  // namespace orvanta::app
