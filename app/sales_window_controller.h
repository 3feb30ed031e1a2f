// The SD-card sales base window, TForm4: it loads the goods file "upload.art" and the sales file
// "sales.art" of a Neon register's memory card from a chosen folder into one grid, one row per
// goods position, and saves that grid as a text file.
//
// The controller is a child of the window, connects its buttons and follows its size changes.
// The window keeps what it loaded between showings.
#pragma once

#include <QObject>
#include <QSize>
#include <QString>

class QDialog;

namespace orvanta::app {

class ByteGridView;
class DirectoryEdit;
class Interaction;

class SalesWindowController : public QObject {
    Q_OBJECT

public:
    SalesWindowController(QDialog& window, Interaction& interaction);

    QDialog& Window() const { return window_; }

    // Each time the window is shown: the header row, the row numbers and the card folder, which
    // starts at the process's current directory.
    void PrepareForShowing();
    // The layout rules of a size change to `width` x `height` (the window with its frame); they
    // may change the proposed size and always allow it.
    bool ApplySizeRules(int& width, int& height);
    void LoadSales();         // Button1 "Загрузить продажи с SD карты"
    void SaveSales();         // Button3 "Сохранить продажи в файл"
    void CloseSalesWindow();  // Button2 "Закрыть"

    // The file name the save dialog offers next: empty after a save, kept after a failed one.
    const QString& SaveDialogFileName() const { return saveDialogFileName_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ByteGridView* Grid() const;
    DirectoryEdit* Directory() const;
    void SetProgress(int maximum, int value);

    QDialog& window_;
    Interaction& interaction_;
    QString saveDialogFileName_;
    // The window's size with its frame as the resize rules last allowed it.
    QSize ruledSize_;
};

}  // namespace orvanta::app
