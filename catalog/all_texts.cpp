// The list of every text, gathered from the catalog's files by subject.
#include <algorithm>
#include <array>

#include "catalog/catalog.h"
#include "catalog/texts_files.h"
#include "catalog/texts_general.h"
#include "catalog/texts_link.h"
#include "catalog/texts_logo.h"
#include "catalog/texts_profile.h"
#include "catalog/texts_reports.h"
#include "catalog/texts_run.h"
#include "catalog/texts_sdcard.h"
#include "catalog/texts_search.h"
#include "catalog/texts_tables.h"

namespace orvanta::catalog {

namespace {

template <std::size_t... Sizes>
constexpr auto Join(const std::array<const Text*, Sizes>&... lists) {
    std::array<const Text*, (Sizes + ... + 0)> all{};
    std::size_t at = 0;
    ((std::copy(lists.begin(), lists.end(), all.begin() + at), at += Sizes), ...);
    return all;
}

template <std::size_t... Sizes>
constexpr auto JoinPlural(const std::array<const PluralText*, Sizes>&... lists) {
    std::array<const PluralText*, (Sizes + ... + 0)> all{};
    std::size_t at = 0;
    ((std::copy(lists.begin(), lists.end(), all.begin() + at), at += Sizes), ...);
    return all;
}

// One line a subject file: its list of texts, and of plural texts.
constexpr auto kAll = Join(kGeneralTexts, kLinkTexts, kFilesTexts, kRunTexts, kLogoTexts, kSdcardTexts, kSearchTexts,
                           kProfileTexts, kTablesTexts, kReportsTexts);
constexpr auto kAllPlural =
    JoinPlural(kGeneralPluralTexts, kLinkPluralTexts, kFilesPluralTexts, kRunPluralTexts, kLogoPluralTexts,
               kSdcardPluralTexts, kSearchPluralTexts, kProfilePluralTexts, kTablesPluralTexts, kReportsPluralTexts);

}  // namespace

std::span<const Text* const> AllTexts() { return kAll; }
std::span<const PluralText* const> AllPluralTexts() { return kAllPlural; }

}  // namespace orvanta::catalog
