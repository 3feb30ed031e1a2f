// The words of the SD-card files' dialogs.
#include "catalog/texts_sdcard.h"
#include "orvanta/sdcard.h"

namespace orvanta::sdcard {

const std::string_view kGoodsBaseFilter = catalog::kCardGoodsFilter.source;
const std::string_view kGoodsBaseSaveTitle = catalog::kCardGoodsBaseSaveTitle.source;
const std::string_view kSalesExportFilter = catalog::kCardGoodsFilter.source;
const std::string_view kSalesExportSaveTitle = catalog::kCardSalesExportSaveTitle.source;

}  // namespace orvanta::sdcard
