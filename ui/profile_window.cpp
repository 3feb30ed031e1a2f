/*
 * Builds the description of the profile window as a flat list: the form first, then its controls
 * at fixed pixel positions within the client area. No folder or register is touched here; the list
 * only gives the state the window starts in. Every control except the form names the form as its
 * parent, and captions of fields go through LabelFor, which ties them to their field by name.
 */
#include "ui/profile_window.h"

#include <utility>

namespace orvanta::ui {

namespace {

constexpr const char* kForm = "ProfileDialog";

// Passes no width or height, so MakeControl's defaults apply, and stores in buddy the name of the
// control the caption belongs to. The name is plain text that nothing here checks, so renaming a
// field means changing it in its label too.
Control LabelFor(std::string name, std::string caption, int left, int top, std::string buddy) {
    Control c = MakeControl(ControlKind::Label, std::move(name), kForm, std::move(caption), left, top);
    c.buddy = std::move(buddy);
    return c;
}

}  // namespace

ControlList ProfileWindowControls() {
    ControlList list;
    list.push_back(MakeControl(ControlKind::Form, kForm, "", ORVANTA_TR("Orvanta", "Профиль"), 0, 0, 680, 440));

    // The folder row across the top.
    list.push_back(LabelFor("ProfileFolderLabel", ORVANTA_TR("Orvanta", "Папка профиля:"), 8, 12, "ProfileFolderEdit"));
    // The row ends 8 pixels short of the form's 680: the edit spans 112 to 632, then after a gap
    // of 8 the button spans 640 to 672.
    list.push_back(MakeControl(ControlKind::Edit, "ProfileFolderEdit", kForm, "", 112, 8, 520, 21));
    Control browse = MakeControl(ControlKind::Button, "ProfileBrowseButton", kForm, "...", 640, 6, 32, 25);
    browse.hint = ORVANTA_TR("Orvanta", "Выбрать папку");
    list.push_back(std::move(browse));

    // The pages on the left, in the order a run takes them.
    list.push_back(LabelFor("ProfilePagesLabel", ORVANTA_TR("Orvanta", "Страницы:"), 8, 40, "ProfilePagesList"));
    list.push_back(MakeControl(ControlKind::CheckList, "ProfilePagesList", kForm, "", 8, 58, 208, 374));

    // The runs, which wait for a connected register, and the comparison's records below them.
    Control backup = MakeControl(ControlKind::Button, "ProfileBackupButton", kForm,
                                 ORVANTA_TR("Orvanta", "Сохранить из ЭККА"), 224, 56, 137, 25);
    backup.hint = ORVANTA_TR("Orvanta", "Прочитать отмеченные страницы из ЭККА в папку профиля");
    backup.enabled = false;
    list.push_back(std::move(backup));
    // The four buttons of this row keep gaps of 8, so a change of width shifts those after it: 224
    // + 137 + 8 = 369, 369 + 137 + 8 = 514, 514 + 75 + 8 = 597.
    Control restore = MakeControl(ControlKind::Button, "ProfileRestoreButton", kForm,
                                  ORVANTA_TR("Orvanta", "Записать в ЭККА"), 369, 56, 137, 25);
    restore.hint = ORVANTA_TR("Orvanta", "Записать отмеченные страницы профиля в ЭККА");
    restore.enabled = false;
    list.push_back(std::move(restore));
    Control diff = MakeControl(ControlKind::Button, "ProfileDiffButton", kForm, ORVANTA_TR("Orvanta", "Сравнить"), 514,
                               56, 75, 25);
    diff.hint = ORVANTA_TR("Orvanta", "Сравнить таблицы ЭККА с профилем");
    diff.enabled = false;
    list.push_back(std::move(diff));

    Control stop =
        MakeControl(ControlKind::Button, "ProfileStopButton", kForm, ORVANTA_TR("Orvanta", "Стоп"), 597, 56, 75, 25);
    stop.hint = ORVANTA_TR("Orvanta", "Остановить сохранение, запись или сравнение");
    // No run is under way when the window opens, so there is nothing to stop.
    stop.enabled = false;
    list.push_back(std::move(stop));

    // The progress of the run under way: the page and its records, and a bar over the whole run.
    list.push_back(MakeControl(ControlKind::Label, "ProfileProgressLabel", kForm, "", 224, 88, 448, 16));
    list.push_back(MakeControl(ControlKind::ProgressBar, "ProfileProgressBar", kForm, "", 224, 106, 448, 16));

    list.push_back(LabelFor("ProfileDiffLabel", ORVANTA_TR("Orvanta", "Различия:"), 224, 130, "ProfileDiffTable"));
    Control table = MakeControl(ControlKind::Table, "ProfileDiffTable", kForm, "", 224, 148, 448, 252);
    // The column count, the headers and the widths must agree on four. The widths add up to 440, 8
    // less than the table's 448.
    table.columns = 4;
    table.headers = {ORVANTA_TR("Orvanta", "Страница"), ORVANTA_TR("Orvanta", "Запись"), ORVANTA_TR("Orvanta", "ЭККА"),
                     ORVANTA_TR("Orvanta", "Профиль")};
    table.columnWidths = {64, 56, 160, 160};
    list.push_back(std::move(table));
    Control save = MakeControl(ControlKind::Button, "ProfileSaveDiffButton", kForm,
                               ORVANTA_TR("Orvanta", "Сохранить сравнение..."), 519, 407, 153, 25);
    // Disabled at first because the table starts without any records to save.
    save.enabled = false;
    list.push_back(std::move(save));
    return list;
}

}  // namespace orvanta::ui
