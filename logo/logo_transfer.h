// The logo write and read runs, "Записать логотип в ЭККА" and "Прочитать логотип из ЭККА", for the
// window and the command line alike.
//
// Both go over the logo table record by record. A record that fails is tried again, up to the
// repeat count of the page ("Количество повторений при ошибке:") more times, with the same text;
// there is no error prompt and no stop, and a failed record does not end the run. The run ends with
// "Успешно!" only when every record went through, and with "Фатальная ошибка!" when any record
// failed after all its attempts, wherever it stood in the run.
//
// A run does not start, and nothing is sent, when no register is connected ("ЭККА не подключен"),
// when the repeat count is negative (such a count would send nothing at all, and a run that sent
// nothing must not look like a success), or when a write has no record to send.
#pragma once

#include <optional>
#include <string_view>

#include "logo/logo_run.h"
#include "logo/picture.h"
#include "tables/models.h"
#include "transfer/link_calls.h"

namespace orvanta::logo {

inline constexpr std::string_view kNegativeRepeatsMessage =
    "Количество повторений при ошибке не может быть отрицательным";
inline constexpr std::string_view kNoLogoRecordsMessage = "В логотипе нет ни одной записи для ЭККА";

// What the logo page shows of a run, and its message boxes.
class LogoRunView {
public:
    virtual ~LogoRunView() = default;
    // ProgressBar1 gets the range 0 to `maximum` and the position 0.
    virtual void ProgressRange(int maximum) = 0;
    virtual void ProgressPosition(int position) = 0;
    // Every tenth row the window repaints itself, so that the bar and a picture being read move;
    // the run handles no other events.
    virtual void Repaint() = 0;
    // A plain message box: the run's closing message, or why it did not start.
    virtual void ShowMessage(std::string_view text) = 0;
};

enum class LogoRunStatus {
    Refused,    // not started and nothing sent; `message` says why
    Completed,  // every record was tried; `message` is "Успешно!" or "Фатальная ошибка!"
};

struct LogoRunOutcome {
    LogoRunStatus status = LogoRunStatus::Refused;
    int recordsDone = 0;
    int recordsFailed = 0;
    int lastFailure = 0;  // the link's result of the last failed attempt, 0 when none failed
    std::string_view message;
};

class LogoTransfer {
public:
    // Both are kept by reference and must outlive the object.
    LogoTransfer(transfer::RecordLink& link, LogoRunView& view);

    // Writes the records EncodeLogo makes of the picture for the model, from record 1 on.
    // `registerNumber` is that of the connected register, 0 or less when none is connected.
    LogoRunOutcome Write(const Picture& picture, tables::DeviceModel model, int registerNumber, int repeats);

    // Reads records 1 to 200 into rows 0 to 199 of the picture. An empty picture is first made a
    // white 192 x 200 one; a picture loaded earlier keeps its size, and the dots of the read that
    // fall outside it are dropped. A row whose record failed keeps its pixels.
    LogoRunOutcome Read(Picture& picture, int registerNumber, int repeats);

private:
    // Refuses a run that must not start, with its message; nothing when it may start.
    std::optional<LogoRunOutcome> Refusal(int registerNumber, int repeats);
    LogoRunOutcome Finish(LogoRunOutcome outcome);

    transfer::RecordLink& link_;
    LogoRunView& view_;
};

}  // namespace orvanta::logo
