// Texts of failed file commands: the titles and fixed words of their message boxes, the lines that
// say what the fixed words leave out, and the system's reasons for a failed file operation.
#pragma once

#include <array>

#include "catalog/catalog.h"

namespace orvanta::catalog {

// Titles.
inline constexpr Text kFileMissingTitle{"file.title.missing", "Файл отсутствует или неверный формат"};
inline constexpr Text kFileWorkTitle{"file.title.work", "Ошибка работы с файлом"};
inline constexpr Text kFileEarlyEndTitle{"file.title.early-end", "Незапланированный конец файла"};
inline constexpr Text kFileBadFormatTitle{"file.title.bad-format", "Неверный формат файла"};

// Fixed words. The trailing spaces and the space after a line break are the engineers' own.
inline constexpr Text kFileNotOpened{"file.not-opened", "Ошибка открытия файла"};
inline constexpr Text kFileNotWritten{"file.not-written", "Ошибка записи данных в файл"};
inline constexpr Text kFileRecordCount{"file.record-count", "Число записей в файле=%1, \nожидаемое число записей=%2"};
inline constexpr Text kFileEnded{"file.ended", "Конец файла! \n В файле неверное число записей!"};
inline constexpr Text kFileFieldCount{"file.field-count", "Ошибка чтения данных в файл "};
inline constexpr Text kFileFieldCountLine{"file.field-count.line", "Строка %1 файла: полей в ней меньше, чем нужно"};
inline constexpr Text kFileLineTooLong{"file.line-too-long", "Строка %1 файла длиннее %2 байт: это не файл таблицы."};
inline constexpr Text kFileBinary{"file.binary",
                                  "В строке %1 файла есть нулевой байт: это двоичный файл, а не файл таблицы."};
inline constexpr Text kFileUtf16{
    "file.utf16",
    "Файл записан в кодировке UTF-16. Файлы таблиц — текст в кодировке Windows-1251: сохраните файл в ней."};
inline constexpr Text kFileUtf8{
    "file.utf8",
    "Файл записан в кодировке UTF-8. Файлы таблиц — текст в кодировке Windows-1251: сохраните файл в ней."};
// %1 the file's extension, %2 the page whose file it is, %3 the page it was given for; a page is
// named by its number and quoted caption (kFilePageName).
inline constexpr Text kFileOtherPage{"file.other-page", "Файл .%1 — файл страницы %2, а не страницы %3"};
// %1 the line, %2 its fields, %3 the page, %4 the most fields the page's records have.
inline constexpr Text kFileTooManyFields{
    "file.too-many-fields",
    "В строке %1 файла полей: %2, а в записях страницы %3 их не больше %4: это файл другой страницы"};
inline constexpr Text kFilePageName{"file.page-name", "%1 \"%2\""};
// The SD-card files, named by %1: one that cannot be opened, and a line (%1) that cannot be split.
inline constexpr Text kCardFileNotOpened{"file.card.not-opened", "Ошибка открытия файла %1"};
inline constexpr Text kCardFileBadLine{"file.card.bad-line", "Неверный формат строки %1 в файле %2"};

// The system's reasons.
inline constexpr Text kSystemNoSpace{"file.system.no-space", "нет места на диске"};
inline constexpr Text kSystemReadOnly{"file.system.read-only", "файловая система только для чтения"};
inline constexpr Text kSystemNoRights{"file.system.no-rights", "нет прав доступа"};
inline constexpr Text kSystemNoSuchFile{"file.system.no-such-file", "нет такого файла или папки"};
inline constexpr Text kSystemNotFolder{"file.system.not-folder", "часть пути не является папкой"};
inline constexpr Text kSystemIsFolder{"file.system.is-folder", "это папка, а не файл"};
inline constexpr Text kSystemExists{"file.system.exists", "файл уже существует"};
inline constexpr Text kSystemNotEmpty{"file.system.not-empty", "папка не пуста"};
inline constexpr Text kSystemBusy{"file.system.busy", "устройство или ресурс заняты"};
inline constexpr Text kSystemIo{"file.system.io", "ошибка ввода-вывода"};
inline constexpr Text kSystemNameTooLong{"file.system.name-too-long", "слишком длинное имя файла"};
inline constexpr Text kSystemTooManyOpen{"file.system.too-many-open", "открыто слишком много файлов"};
inline constexpr Text kSystemCrossDevice{"file.system.cross-device", "папки на разных файловых системах"};
inline constexpr Text kSystemTooLarge{"file.system.too-large", "файл слишком велик"};
inline constexpr Text kSystemNoDevice{"file.system.no-device", "нет такого устройства"};

inline constexpr std::array kFilesTexts{
    &kFileMissingTitle,  &kFileWorkTitle,     &kFileEarlyEndTitle, &kFileBadFormatTitle, &kFileNotOpened,
    &kFileNotWritten,    &kFileRecordCount,   &kFileEnded,         &kFileFieldCount,     &kFileFieldCountLine,
    &kFileLineTooLong,   &kFileBinary,        &kFileUtf16,         &kFileUtf8,           &kFileOtherPage,
    &kFileTooManyFields, &kFilePageName,      &kCardFileNotOpened, &kCardFileBadLine,    &kSystemNoSpace,
    &kSystemReadOnly,    &kSystemNoRights,    &kSystemNoSuchFile,  &kSystemNotFolder,    &kSystemIsFolder,
    &kSystemExists,      &kSystemNotEmpty,    &kSystemBusy,        &kSystemIo,           &kSystemNameTooLong,
    &kSystemTooManyOpen, &kSystemCrossDevice, &kSystemTooLarge,    &kSystemNoDevice};
inline constexpr std::array<const PluralText*, 0> kFilesPluralTexts{};

}  // namespace orvanta::catalog
