// Texts of the runs: the boxes that close a table transfer, the reasons a run does not start, the
// overwrite question, the transfer error prompt and the refused coding interval.
#pragma once

#include <array>

#include "catalog/catalog.h"

namespace orvanta::catalog {

// The caption of the boxes that close a grid run: the program's name.
inline constexpr Text kRunCaption{"run.caption", "Orvanta"};
inline constexpr Text kRunNotConnected{"run.not-connected", "ЭККА не подключен"};
inline constexpr Text kRunBadInterval{"run.bad-interval", "Ошибка! Неверные границы данных!"};
inline constexpr Text kRunGridDone{"run.grid-done", "Операция завершена успешно"};
inline constexpr Text kRunStopped{"run.stopped", "Операция прервана"};
inline constexpr Text kRunParametersDone{"run.parameters-done", "Операция завершена успешно!"};
// The last word reads as the engineers have always seen it, one letter short.
inline constexpr Text kRunBadAnswer{"run.bad-answer", "Приняты некорректные данные из ЭККА! Ошибка! Операция прерана!"};
inline constexpr Text kRunBadPassword{
    "run.bad-password",
    "Пароль оператора по умолчанию должен состоять только из цифр, не более 8. Очистка не выполнена."};

// The line of records a run got through: %1 the count, then the interval (kRunRecordsInterval).
inline constexpr Text kRunRecordsWritten{"run.records-written", "Записано в ЭККА записей: %1"};
inline constexpr Text kRunRecordsRead{"run.records-read", "Прочитано из ЭККА записей: %1"};
inline constexpr Text kRunRecordsCleared{"run.records-cleared", "Очищено в ЭККА записей: %1"};
inline constexpr Text kRunRecordsSkipped{"run.records-skipped", "Пропущено записей: %1 (%2)"};
inline constexpr Text kRunClearIncomplete{"run.clear-incomplete",
                                          "Операция завершена, но ЭККА не принял записей: %1. Эти записи не очищены."};
inline constexpr Text kRunRegisterSilent{"run.register-silent", "ЭККА перестал отвечать: операция не завершена"};
inline constexpr Text kRunLinkFailed{"run.link-failed", "%1: операция не завершена"};
// Two spaces after the closing quotation mark and a space before the question mark, as the
// engineers have always seen it.
inline constexpr Text kRunOverwrite{"run.overwrite", "Таблица \"%1\"  в ЭККА будет перезаписана. Продолжить ?"};

// Why a page refused a command: %1 the page's caption in quotation marks.
inline constexpr Text kRunNoClearNamed{"run.no-clear.named", "Таблицу страницы \"%1\" нельзя очистить"};
inline constexpr Text kRunNoClear{"run.no-clear", "Таблицу этой страницы нельзя очистить"};
inline constexpr Text kRunNoWriteNamed{"run.no-write.named", "На странице \"%1\" нет таблицы ЭККА: записывать нечего"};
inline constexpr Text kRunNoWrite{"run.no-write", "На этой странице нет таблицы ЭККА: записывать нечего"};
inline constexpr Text kRunNoReadNamed{"run.no-read.named", "На странице \"%1\" нет таблицы ЭККА: читать нечего"};
inline constexpr Text kRunNoRead{"run.no-read", "На этой странице нет таблицы ЭККА: читать нечего"};

// A report export that the link ended: %1 the record, %2 the table, %3 the reports written whole.
inline constexpr Text kRunReportsStoppedAt{"run.reports-stopped-at",
                                           "Не прочитана запись %1 таблицы %2; отчётов выгружено полностью: %3"};

// The transfer error prompt: its caption, its label and its buttons.
inline constexpr Text kPromptCaption{"prompt.caption", "Ошибка чтения/записи"};
inline constexpr Text kPromptText{"prompt.text", "Ошибка записи/чтения таблицы ЭККА - запись пропущена"};
inline constexpr Text kPromptSkip{"prompt.skip", "Пропустить"};
inline constexpr Text kPromptRetry{"prompt.retry", "Повторить"};
inline constexpr Text kPromptFinish{"prompt.finish", "Завершить операцию"};

// A refused coding interval: the three values as given (%1 start, %2 end, %3 first record) and the
// rule they break (%4).
inline constexpr Text kIntervalRefused{"interval.refused",
                                       "Начало \"%1\", конец \"%2\", первая запись в ЭККА \"%3\": %4"};
inline constexpr Text kIntervalNotNumbers{"interval.not-numbers", "нужны целые числа от 1 до %1"};
inline constexpr Text kIntervalOutOfRange{"interval.out-of-range", "каждое число должно быть от 1 до %1"};
inline constexpr Text kIntervalPastEnd{"interval.past-end", "последняя запись, %1, за концом таблицы (%2)"};
inline constexpr Text kIntervalInverted{"interval.inverted", "конец меньше начала"};

inline constexpr std::array kRunTexts{
    &kRunCaption,         &kRunNotConnected,   &kRunBadInterval,      &kRunGridDone,       &kRunStopped,
    &kRunParametersDone,  &kRunBadAnswer,      &kRunBadPassword,      &kRunRecordsWritten, &kRunRecordsRead,
    &kRunRecordsCleared,  &kRunRecordsSkipped, &kRunClearIncomplete,  &kRunRegisterSilent, &kRunLinkFailed,
    &kRunOverwrite,       &kRunNoClearNamed,   &kRunNoClear,          &kRunNoWriteNamed,   &kRunNoWrite,
    &kRunNoReadNamed,     &kRunNoRead,         &kRunReportsStoppedAt, &kPromptCaption,     &kPromptText,
    &kPromptSkip,         &kPromptRetry,       &kPromptFinish,        &kIntervalRefused,   &kIntervalNotNumbers,
    &kIntervalOutOfRange, &kIntervalPastEnd,   &kIntervalInverted};
inline constexpr std::array<const PluralText*, 0> kRunPluralTexts{};

}  // namespace orvanta::catalog
