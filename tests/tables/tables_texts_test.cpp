// The words of the page list and the record errors come from the catalog, by key; the default
// records are register data, kept apart from the texts a translation would change.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "orvanta/catalog.h"
#include "catalog/register_data.h"
#include "catalog/texts.h"
#include "orvanta/tables.h"

namespace orvanta::tables {
namespace {

const catalog::Text* CatalogTextOf(std::string_view source, std::string_view keyPrefix) {
    for (const catalog::Text* text : catalog::AllTexts()) {
        if (text->source == source && text->key.starts_with(keyPrefix)) return text;
    }
    return nullptr;
}

TEST(TablesTexts, EveryPageCaptionIsACatalogText) {
    for (const PageInfo& info : Pages()) {
        const catalog::Text* text = CatalogTextOf(info.caption, "tables.page.");
        EXPECT_NE(text, nullptr) << "page " << PageIndex(info.page) << " has a caption of its own";
    }
}

TEST(TablesTexts, RecordErrorsAreWordedFromTheCatalog) {
    struct Case {
        RecordError error;
        std::string shown;
        std::string words;
    };
    const Case cases[] = {
        {{RecordError::Kind::NotANumber, 12, 3, catalog::kColumnPrice.source, "abc"},
         "abc",
         catalog::Say(catalog::kNamedCellNotANumber, {"12", "3", "Цена", "abc"})},
        {{RecordError::Kind::NotANumber, 0, 4, {}, "x"}, "x", catalog::Say(catalog::kColumnNotANumber, {"4", "x"})},
        {{RecordError::Kind::TooLong, 7, 0, {}, ""}, "", catalog::Say(catalog::kRowTooLong, {"7", "196"})},
        {{RecordError::Kind::NoTable, 0, 0, {}, ""}, "", std::string(catalog::kNoSuchTable.source)},
    };
    for (const Case& c : cases) EXPECT_EQ(DescribeRecordError(c.error, c.shown), c.words);
    // The words themselves, as the window and the command line have always shown them.
    EXPECT_EQ(cases[0].words, "Строка 12, столбец 3 (Цена): \"abc\" не является числом");
    EXPECT_EQ(cases[2].words, "Строка 7: запись не помещается в запрос к ЭККА (длиннее 196 символов)");
}

TEST(TablesTexts, DefaultRecordsAreRegisterDataNotCatalogTexts) {
    std::set<std::string_view> sources;
    for (const catalog::Text* text : catalog::AllTexts()) sources.insert(text->source);
    // Register data is Windows-1251 bytes; no text of the catalog (UTF-8) holds them.
    for (const std::string_view data : {catalog::register_data::kGoodsName, catalog::register_data::kDepartmentName,
                                        catalog::register_data::kPaymentCheque}) {
        EXPECT_EQ(sources.count(data), 0u);
    }
    EXPECT_EQ(DefaultRecordText(tables::Page::Departments, DeviceModel::Neon, 7, "0000"),
              std::string(catalog::register_data::kDepartmentName) + "7");
    EXPECT_EQ(DefaultRecordText(tables::Page::Goods, DeviceModel::Neon, 2, "0000"),
              "2;" + std::string(catalog::register_data::kGoodsName) + "2;0.00;0.000;1;1;1;1;0;0;");
}

}  // namespace
}  // namespace orvanta::tables
