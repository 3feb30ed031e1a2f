#include "ui/fleet_window.h"

#include <utility>

namespace orvanta::ui {

namespace {

constexpr const char* kForm = "FleetDialog";

Control LabelFor(std::string name, std::string caption, int left, int top, std::string buddy) {
    Control c = MakeControl(ControlKind::Label, std::move(name), kForm, std::move(caption), left, top);
    c.buddy = std::move(buddy);
    return c;
}

Control WithHint(Control control, std::string hint, bool enabled = true) {
    control.hint = std::move(hint);
    control.enabled = enabled;
    return control;
}

}  // namespace

ControlList FleetWindowControls() {
    ControlList list;
    list.push_back(MakeControl(ControlKind::Form, kForm, "", ORVANTA_TR("Orvanta", "Парк касс"), 0, 0, 760, 437));

    // The list of registers down the left side, with the two ways of filling it below.
    list.push_back(
        LabelFor("FleetListLabel", ORVANTA_TR("Orvanta", "Кассы (порт скорость номер):"), 8, 12, "FleetList"));
    list.push_back(WithHint(MakeControl(ControlKind::TextBox, "FleetList", kForm, "", 8, 30, 260, 366),
                            ORVANTA_TR("Orvanta", "Одна касса в строке: порт, скорость, номер ЭККА; # - примечание")));
    list.push_back(MakeControl(ControlKind::Button, "FleetOpenList", kForm, ORVANTA_TR("Orvanta", "Открыть список..."),
                               8, 404, 127, 25));
    list.push_back(WithHint(
        MakeControl(ControlKind::Button, "FleetSearch", kForm, ORVANTA_TR("Orvanta", "Найти все"), 141, 404, 127, 25),
        ORVANTA_TR("Orvanta", "Найти кассы на всех последовательных портах")));

    // The job and the profile's folder across the top of the right side.
    list.push_back(LabelFor("FleetJobLabel", ORVANTA_TR("Orvanta", "Действие:"), 276, 12, "FleetJob"));
    Control job = MakeControl(ControlKind::ComboBox, "FleetJob", kForm, "", 380, 8, 160, 21);
    // Its items, FleetJobKind in order, come from the window in the window's language.
    job.fixedList = true;
    list.push_back(std::move(job));
    list.push_back(LabelFor("FleetFolderLabel", ORVANTA_TR("Orvanta", "Папка профиля:"), 276, 40, "FleetFolder"));
    list.push_back(MakeControl(ControlKind::Edit, "FleetFolder", kForm, "", 380, 36, 332, 21));
    list.push_back(WithHint(MakeControl(ControlKind::Button, "FleetBrowse", kForm, "...", 720, 34, 32, 25),
                            ORVANTA_TR("Orvanta", "Выбрать папку")));

    // The run and its stop; the line below tells the search's progress and the run's summary.
    list.push_back(WithHint(
        MakeControl(ControlKind::Button, "FleetRun", kForm, ORVANTA_TR("Orvanta", "Выполнить"), 276, 66, 100, 25),
        ORVANTA_TR("Orvanta", "Выполнить действие на всех кассах списка")));
    list.push_back(
        WithHint(MakeControl(ControlKind::Button, "FleetStop", kForm, ORVANTA_TR("Orvanta", "Стоп"), 384, 66, 75, 25),
                 ORVANTA_TR("Orvanta", "Остановить поиск или работу на всех кассах"), false));
    list.push_back(MakeControl(ControlKind::Label, "FleetStatus", kForm, "", 276, 98, 476, 16));

    // A row per register of the run.
    Control table = MakeControl(ControlKind::Table, "FleetTable", kForm, "", 276, 118, 476, 278);
    table.columns = 5;
    table.headers = {ORVANTA_TR("Orvanta", "Порт"), ORVANTA_TR("Orvanta", "Номер"), ORVANTA_TR("Orvanta", "Выполнение"),
                     ORVANTA_TR("Orvanta", "Результат"), ORVANTA_TR("Orvanta", "Время")};
    table.columnWidths = {88, 48, 150, 130, 50};
    list.push_back(std::move(table));
    list.push_back(WithHint(MakeControl(ControlKind::Button, "FleetSaveReport", kForm,
                                        ORVANTA_TR("Orvanta", "Сохранить отчёт..."), 599, 404, 153, 25),
                            ORVANTA_TR("Orvanta", "Сохранить итоги по кассам в файл CSV"), false));
    return list;
}

}  // namespace orvanta::ui
