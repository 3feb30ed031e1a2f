/*
 * Builds the semicolon-separated record text for a clear, one record per call. DefaultRecordText
 * picks a helper by page index, and the helper lays out the fields in the order the given model
 * takes. Pages 4 and 12 share the header helper. Nothing is kept between calls, so records can be
 * asked for in any order.
 */
#include "orvanta/tables.h"

#include "catalog/register_data.h"

namespace orvanta::tables {

namespace data = catalog::register_data;

namespace {

std::string Goods(DeviceModel model, int record) {
    // The first twenty goods are named samples; the rest are blanked with code 0 and a one-space
    // name. The Datecs MP-50.43 record has an eleventh field, its barcode.
    std::string text = record <= 20
                           ? std::to_string(record) + ";" + std::string(data::kGoodsName) + std::to_string(record) + ";"
                           : std::string("0; ;");
    // Eight fields follow the code and the name, which makes ten; record 3 ends up as "3;", the
    // name with "3;", then this tail.
    text += "0.00;0.000;1;1;1;1;0;0;";
    if (model == DeviceModel::MP5043) text += "0;";
    return text;
}

std::string Operator(DeviceModel model, int record, std::string_view password) {
    const std::string name = std::string(data::kOperatorName) + std::to_string(record);
    // A password of 8 characters or fewer, the empty one included, is kept whole; "1234567890"
    // becomes "12345678".
    const std::string_view kept = password.substr(0, kClearPasswordMaxLength);
    if (model == DeviceModel::MP5043) return name + ";" + std::string(kept) + ";";
    return std::string(kept) + ";" + name + ";0;";
}

std::optional<std::string> PaymentType(int record) {
    switch (record) {
        case 2: return std::string(data::kPaymentCheque);
        case 3: return std::string(data::kPaymentCredit);
        case 4: return std::string(data::kPaymentCard);
        case 5: return std::string(data::kPaymentTransfer);
        default: return std::nullopt;
    }
}

// The first three header lines, centred by hand with spaces; the later lines are empty.
std::string Header(DeviceModel model, int record) {
    if (model == DeviceModel::NeonW) {
        // Neon-W lines carry a print width field before the text.
        switch (record) {
            case 1: return std::string(data::kHeaderCountryNeonW);
            case 2: return std::string(data::kHeaderCityNeonW);
            case 3: return "0;             Neon-W;";
            default: return "0;;";
        }
    }
    switch (record) {
        case 1: return std::string(data::kHeaderCountry);
        case 2: return std::string(data::kHeaderCity);
        // The third line names the model, so it is left to the switch below.
        case 3: break;
        default: return ";";
    }
    switch (model) {
        case DeviceModel::MP550T: return std::string(data::kHeaderModelMP550T);
        case DeviceModel::MP50Junior: return "         MP-50 Junior;";
        case DeviceModel::Neon: return "                 Neon;";
        // Only the Datecs MP-50.43 gets here, since Neon-W has already returned above.
        default: return "        Datecs MP-50.43;";
    }
}

}  // namespace

std::optional<std::string> DefaultRecordText(Page page, DeviceModel model, int record,
                                             std::string_view operatorPassword) {
    // Checked before the dispatch because the goods, operator and department texts would accept 0
    // or a negative number and print it.
    if (record < 1) return std::nullopt;
    switch (PageIndex(page)) {
        case 0: return Goods(model, record);
        case 1: return Operator(model, record, operatorPassword);
        case 2: return PaymentType(record);
        case 3: return std::string(data::kDepartmentName) + std::to_string(record);
        case 4: return Header(model, record);
        case 12:
            // Without this test Header would return the Neon-W form, which has a width field that
            // this page's one-field layout lacks.
            if (model == DeviceModel::NeonW) return std::nullopt;
            return Header(model, record);
        default: return std::nullopt;
    }
}

}  // namespace orvanta::tables
