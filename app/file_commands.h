// What the window's file commands share: showing a failed file command, naming files on the disk
// and the folder the file dialogs start in.
#pragma once

#include <QString>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/interaction.h"
#include "orvanta/files.h"

class QLineEdit;
class QWidget;

namespace orvanta::app {

// Shows a failure of the file functions as its one message box. The bytes it quotes from a file
// are Windows-1251 and shown as the grids show them.
void ShowFileFailure(Interaction& interaction, const files::FileFailure& failure);

// The path of a file or folder name the user chose or typed, in the file system's own encoding.
std::filesystem::path LocalPath(const QString& name);

// A file name as the core takes and gives it: UTF-8 on every system. (Qt's local 8-bit encoding
// is UTF-8 on Linux, but the ANSI code page on Windows.)
std::string CoreFileName(const QString& name);
QString FromCoreFileName(std::string_view name);

// The process's current directory, where the main window's file dialogs start.
QString CurrentDirectory();

// The Windows-1251 bytes of an edit's text. When a character has none, nothing; `refusal` then
// gets a sentence that names the field (by its label and name) and the character, ending with
// what the command did not do (`outcome`).
std::optional<std::string> EditBytes(const QLineEdit& edit, const QWidget& window, const QString& outcome,
                                     QString* refusal);

}  // namespace orvanta::app
