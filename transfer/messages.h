// What a transfer says to the engineer: the question before a grid page is overwritten, the boxes
// that close a run, and the reasons a run does not start. Texts are UTF-8, character for character
// as the window shows them; the command line prints the same texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tables/record_text.h"

namespace orvanta::transfer {

inline constexpr std::string_view kRunCaption = "Orvanta";
inline constexpr std::string_view kNotConnectedText = "ЭККА не подключен";
inline constexpr std::string_view kBadIntervalText = "Ошибка! Неверные границы данных!";
inline constexpr std::string_view kGridDoneText = "Операция завершена успешно";
inline constexpr std::string_view kStoppedText = "Операция прервана";
// The end of a clear that passed records over: the register kept its old contents there, and a
// clear that says "успешно" would send the engineer away with a half-cleared table.
std::string ClearIncompleteText(int recordsPassedOver);
inline constexpr std::string_view kParametersDoneText = "Операция завершена успешно!";
// The last word reads "прерана", not "прервана": the text is kept exactly as engineers know it.
inline constexpr std::string_view kBadAnswerText = "Приняты некорректные данные из ЭККА! Ошибка! Операция прерана!";
inline constexpr std::string_view kBadPasswordText =
    "Пароль оператора по умолчанию должен состоять только из цифр, не более 8. Очистка не выполнена.";

enum class NoticeKind {
    NotConnected,  // no register connected; nothing was sent
    NoTable,       // the page holds no table for this command; nothing was sent
    BadInterval,   // the coding interval was refused; nothing was sent
    BadData,       // a row cannot become a record; nothing was sent
    BadPassword,   // the clear's default operator password is not 1 to 8 digits; nothing was sent
    BadAnswer,     // a grid read answer has more fields than the page has columns; the run stops
    Done,          // the run has ended normally
    Incomplete,    // a clear has ended with records the register did not take (ClearIncompleteText)
    Stopped,       // a grid run has ended through "Стоп", "Завершить операцию" or a bad answer
};

struct Notice {
    NoticeKind kind = NoticeKind::Done;
    std::string text;
    // "Orvanta" for the box that closes a grid run (an OK button, no icon); empty for a plain
    // message box, which carries the program's name as its caption anyway.
    std::string_view caption;
    // BadData: the row, column and value that stopped the run.
    std::optional<tables::RecordError> dataError;
};

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Asks the overwrite question of a grid write or clear: caption "Orvanta", warning icon, Yes
    // and No. True for Yes.
    virtual bool Confirm(std::string_view question) = 0;
    // Shows a message and returns when the engineer has closed it.
    virtual void Show(const Notice& notice) = 0;
    // The Windows-1251 bytes of a cell as the engineer sees them, for a message that quotes a cell.
    // The engine never converts text itself; the window and the command line each know their way.
    virtual std::string ShownText(std::string_view bytes) = 0;
};

// The question before a grid write or clear: Таблица "Товары"  в ЭККА будет перезаписана. Продолжить ?
std::string OverwriteQuestion(std::string_view pageCaption);

// The text of Edit1 for a record number: at least five digits, zero-filled ("00007").
std::string FormatRecordCursor(int recordCursor);

}  // namespace orvanta::transfer
