// Texts of whole-register profiles: refusals of a profile, refusals of a backup's folder, and the
// words of a run's end and of a comparison.
#pragma once

#include <array>

#include "catalog/catalog.h"

namespace orvanta::catalog {

// A profile refused before anything is sent: %1 the file (or the model the profile is for); a
// missing page's file names the page (%1), its caption (%2) and the file (%3).
inline constexpr Text kProfileNoManifest{"profile.no-manifest", "Не найден файл профиля %1"};
inline constexpr Text kProfileBadManifest{"profile.bad-manifest", "Файл профиля повреждён: %1"};
inline constexpr Text kProfileOtherModel{"profile.other-model",
                                         "Профиль снят с модели %1, его записи не подходят для этой модели"};
inline constexpr Text kProfileMissingFile{"profile.missing-file", "В профиле нет файла страницы %1 \"%2\": %3"};
inline constexpr Text kProfileChecksumDiffers{
    "profile.checksum-differs", "Файл профиля изменён после сохранения (контрольная сумма не совпадает): %1"};

// A backup's folder refused: %1 the folder, or its parent for the first two.
inline constexpr Text kBackupParentMissing{"backup.parent-missing", "Папка %1 не существует; профиль не сохранён"};
inline constexpr Text kBackupParentNotFolder{"backup.parent-not-folder",
                                             "%1 — это файл, а не папка; профиль не сохранён"};
inline constexpr Text kBackupNotFolder{"backup.not-folder",
                                       "%1 — это файл, а не папка; профиль не сохранён. Укажите папку профиля"};
// %2 a folder inside the mount point, offered instead.
inline constexpr Text kBackupMountPoint{
    "backup.mount-point",
    "Папка %1 — точка подключения носителя: её нельзя заменить профилем; профиль не сохранён.\nУкажите папку "
    "внутри неё, например %2"};
// %2 the name of a profile's manifest file.
inline constexpr Text kBackupForeignFolder{"backup.foreign-folder",
                                           "В папке %1 есть файлы, но нет профиля (%2); профиль не сохранён: заменить "
                                           "можно только папку с профилем или пустую папку"};
inline constexpr Text kBackupHoldsProfile{"backup.holds-profile",
                                          "Папка %1 не пуста; профиль не сохранён (--force заменяет её)"};

// A run's end.
inline constexpr Text kProfileStaleRemoved{
    "profile.stale-removed", "Удалена папка незавершённого профиля, оставшаяся от прерванного сохранения: %1"};
// %1 the pages that went through, %2 the pages asked for; the page numbers follow.
inline constexpr Text kProfilePagesRead{"profile.pages-read", "Страницы прочитаны (%1 из %2):"};
inline constexpr Text kProfilePagesDone{"profile.pages-done", "Страницы выполнены (%1 из %2):"};
// The page under way (%1, its caption %2) and what of it reached the register (the last one).
inline constexpr Text kProfilePage{"profile.page", "Страница %1: %2"};
inline constexpr Text kProfilePageNamed{"profile.page-named", "Страница %1 \"%2\": %3"};
inline constexpr Text kProfileRecordsGivenUp{
    "profile.records-given-up",
    "Записей пропущено: %1. Профиль не сохранён: в нём не должно быть пустых записей вместо пропущенных"};
inline constexpr Text kProfileNotSaved{"profile.not-saved", "Профиль в папку %1 не сохранён"};
inline constexpr Text kProfileNoDifferences{"profile.no-differences", "Различий нет"};
inline constexpr Text kProfileDifferences{"profile.differences", "Записей с различиями: %1"};

// What of a page reached the register or came from it: none, or %1 records, then in brackets the
// interval and the records inside it given up (kProfileExcept, kProfileMore).
inline constexpr Text kProfileNoneRead{"profile.none-read", "из ЭККА не прочитано ни одной записи"};
inline constexpr Text kProfileNoneWritten{"profile.none-written", "в ЭККА не записано ни одной записи"};
inline constexpr Text kProfileNoneCleared{"profile.none-cleared", "в ЭККА не очищено ни одной записи"};
inline constexpr PluralText kProfileRead{"profile.read", "из ЭККА прочитана %1 запись", "из ЭККА прочитано %1 записи",
                                         "из ЭККА прочитано %1 записей"};
inline constexpr PluralText kProfileWritten{"profile.written", "в ЭККА записана %1 запись", "в ЭККА записано %1 записи",
                                            "в ЭККА записано %1 записей"};
inline constexpr PluralText kProfileCleared{"profile.cleared", "в ЭККА очищена %1 запись", "в ЭККА очищено %1 записи",
                                            "в ЭККА очищено %1 записей"};
inline constexpr Text kProfileExcept{"profile.except", ", кроме %1"};
inline constexpr Text kProfileMore{"profile.more", " и ещё %1"};
inline constexpr Text kProfileNotCompared{"profile.not-compared", "; страница не сравнивалась"};

inline constexpr std::array kProfileTexts{&kProfileNoManifest,     &kProfileBadManifest,     &kProfileOtherModel,
                                          &kProfileMissingFile,    &kProfileChecksumDiffers, &kBackupParentMissing,
                                          &kBackupParentNotFolder, &kBackupNotFolder,        &kBackupMountPoint,
                                          &kBackupForeignFolder,   &kBackupHoldsProfile,     &kProfileStaleRemoved,
                                          &kProfilePagesRead,      &kProfilePagesDone,       &kProfilePage,
                                          &kProfilePageNamed,      &kProfileRecordsGivenUp,  &kProfileNotSaved,
                                          &kProfileNoDifferences,  &kProfileDifferences,     &kProfileNoneRead,
                                          &kProfileNoneWritten,    &kProfileNoneCleared,     &kProfileExcept,
                                          &kProfileMore,           &kProfileNotCompared};
inline constexpr std::array kProfilePluralTexts{&kProfileRead, &kProfileWritten, &kProfileCleared};

}  // namespace orvanta::catalog
