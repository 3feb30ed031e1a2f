// Texts of the register link: opening a port, one record read or written, a port that vanished,
// and the notes of the wire trace.
#pragma once

#include <array>

#include "catalog/catalog.h"

namespace orvanta::catalog {

// The caption of the message that says a link could not be opened.
inline constexpr Text kLinkOpenFailedCaption{"link.open-failed.caption", "Ошибка подключения"};

// Why an open failed: %1 the speed or the port as the user gave it.
inline constexpr Text kLinkBadSpeed{"link.open.bad-speed", "Скорость %1 не поддерживается."};
inline constexpr Text kLinkNotOpened{"link.open.not-opened", "Не удалось открыть порт %1."};
inline constexpr Text kLinkSettingsRefused{"link.open.settings-refused", "Порт %1 не принял настройки линии."};

// What to do about a failed open, on the line after the failure and the system's reason.
inline constexpr Text kLinkAdviceSettings{"link.advice.settings",
                                          "Проверьте, что это последовательный порт и что он работает на скорости %1."};
inline constexpr Text kLinkAdviceOwnerOnly{
    "link.advice.owner-only",
    "Нет прав на порт: открыть его может только администратор. Чтобы дать доступ, добавьте правило udev, которое "
    "даёт группе пользователя чтение и запись порта (MODE=\"0660\")."};
inline constexpr Text kLinkAdviceOwnerOnlyGroup{
    "link.advice.owner-only-group",
    "Нет прав на порт: открыть его может только администратор. Чтобы дать доступ, добавьте правило udev, которое "
    "отдаёт порт группе %1 (GROUP=\"%1\", MODE=\"0660\"), добавьте пользователя в группу %1 и войдите в систему "
    "заново."};
inline constexpr Text kLinkAdviceNoRights{
    "link.advice.no-rights",
    "Нет прав на порт: добавьте пользователя в группу, которой принадлежит порт, и войдите в систему заново."};
inline constexpr Text kLinkAdviceNoRightsGroup{
    "link.advice.no-rights-group", "Нет прав на порт: добавьте пользователя в группу %1 и войдите в систему заново."};
inline constexpr Text kLinkAdviceBusy{"link.advice.busy",
                                      "Порт занят другой программой. Закройте её и подключитесь снова."};
inline constexpr Text kLinkAdviceBusyOne{"link.advice.busy-one",
                                         "Порт занят другой программой: %1. Закройте её и подключитесь снова."};
inline constexpr Text kLinkAdviceBusyMany{"link.advice.busy-many",
                                          "Порт занят другими программами: %1. Закройте их и подключитесь снова."};

// A port that vanished under the link: %1 the port.
inline constexpr Text kLinkPortLost{"link.port-lost",
                                    "Порт %1 отключился: вынут кабель или USB-адаптер. Подключите его и повторите."};

// A failed record read or write, then its code in brackets: "%1 (код %2)".
inline constexpr Text kLinkRecordNoAttention{"link.record.no-attention", "ЭККА не отвечает"};
inline constexpr Text kLinkRecordBadNumber{"link.record.bad-number", "Номер ЭККА вне диапазона 1 - 99"};
inline constexpr Text kLinkRecordBadMode{"link.record.bad-mode", "Неверный режим обмена"};
inline constexpr Text kLinkRecordTooLong{"link.record.request-too-long", "Запись длиннее 196 байт"};
inline constexpr Text kLinkRecordBrokenOff{"link.record.broken-off",
                                           "Обмен прерван: ЭККА не ответил вовремя или не принял запрос"};
inline constexpr Text kLinkRecordAnswerTooLong{"link.record.answer-too-long", "Ответ ЭККА длиннее буфера"};
inline constexpr Text kLinkRecordRefused{"link.record.refused", "ЭККА отказал в выполнении запроса"};
inline constexpr Text kLinkRecordBadCheck{"link.record.bad-check", "Ответ ЭККА повреждён (контрольная сумма)"};
inline constexpr Text kLinkRecordFailed{"link.record.failed", "Ошибка обмена"};
inline constexpr Text kLinkRecordWithCode{"link.record.with-code", "%1 (код %2)"};

// The notes of the wire trace: its first line (%1 program, %2 version, %3 release date, %4 the
// date and time it began) and the note before each open (%1 port, %2 speed).
inline constexpr Text kTraceHeader{"link.trace.header", "%1 %2 (%3), трасса начата %4"};
inline constexpr Text kTraceOpening{"link.trace.opening", "открытие порта %1, скорость %2"};

inline constexpr std::array kLinkTexts{&kLinkOpenFailedCaption,
                                       &kLinkBadSpeed,
                                       &kLinkNotOpened,
                                       &kLinkSettingsRefused,
                                       &kLinkAdviceSettings,
                                       &kLinkAdviceOwnerOnly,
                                       &kLinkAdviceOwnerOnlyGroup,
                                       &kLinkAdviceNoRights,
                                       &kLinkAdviceNoRightsGroup,
                                       &kLinkAdviceBusy,
                                       &kLinkAdviceBusyOne,
                                       &kLinkAdviceBusyMany,
                                       &kLinkPortLost,
                                       &kLinkRecordNoAttention,
                                       &kLinkRecordBadNumber,
                                       &kLinkRecordBadMode,
                                       &kLinkRecordTooLong,
                                       &kLinkRecordBrokenOff,
                                       &kLinkRecordAnswerTooLong,
                                       &kLinkRecordRefused,
                                       &kLinkRecordBadCheck,
                                       &kLinkRecordFailed,
                                       &kLinkRecordWithCode,
                                       &kTraceHeader,
                                       &kTraceOpening};
inline constexpr std::array<const PluralText*, 0> kLinkPluralTexts{};

}  // namespace orvanta::catalog
