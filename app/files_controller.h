// The main window's commands on files: "Открыть" (Button3), "Сохранить" (Button2) and
// "Очистить таблицу" (Button16) on the table pages, "Запись SD карты (Neon)" (Button15), which writes
// the goods page as the goods base of a memory card, and "Чтение SD карты (Neon)" (Button14), which
// shows the sales base window. They work on the grids and edits alone and never use the link.
//
// The controller is a child of the main window and connects those buttons itself.
#pragma once

#include <QObject>
#include <QString>

#include <optional>

#include "orvanta/files.h"

namespace orvanta::app {

class MainWindow;
class SalesWindowController;

class FilesController : public QObject {
    Q_OBJECT

public:
    explicit FilesController(MainWindow& window);

    void OpenTableFile();   // Button3 "Открыть"
    void SaveTableFile();   // Button2 "Сохранить"
    void ClearTableGrid();  // Button16 "Очистить таблицу"
    void WriteSdCard();     // Button15 "Запись SD карты (Neon)"
    void ReadSdCard();      // Button14 "Чтение SD карты (Neon)"

    SalesWindowController& Sales() const { return *sales_; }
    // The file name the save dialog offers next: empty after a save, kept after a failed one.
    const QString& SaveDialogFileName() const { return saveDialogFileName_; }

private:
    // The file kind of the active page; when it has none, says so and gives nothing.
    std::optional<files::TableFileKind> ActiveKind(bool saving);
    files::DeviceModel Model() const;
    // The texts of a one-line kind's edits as bytes, or nothing (having said why) when one of them
    // holds a character without a Windows-1251 byte.
    std::optional<files::EditTexts> WrittenEdits(const files::TableFileKind& kind);
    void ApplyEdits(const files::EditTexts& edits);
    void SetProgress(int value);
    // Writes `bytes` as the file `path`, replacing it; says why when that fails.
    bool Replace(const QString& path, const std::string& bytes);

    MainWindow& window_;
    SalesWindowController* sales_;
    QString saveDialogFileName_;
};

}  // namespace orvanta::app
