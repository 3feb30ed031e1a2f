#include "ui/grid_shapes.h"

#include "ui/controls.h"

namespace orvanta::ui {

namespace {

using tables::DeviceModel;

// ---- Rows, columns and headers

constexpr HeaderText kSecondBarcode[] = {{11, ORVANTA_TR("Orvanta", "Штрих-код2")}};
constexpr HeaderText kOperatorsUsual[] = {
    {1, ORVANTA_TR("Orvanta", "Пароль")}, {2, ORVANTA_TR("Orvanta", "Имя")}, {3, ORVANTA_TR("Orvanta", "Разрешение")}};
// The Datecs MP-50.43 keeps the name before the password and no permission.
constexpr HeaderText kOperatorsMP5043[] = {{1, ORVANTA_TR("Orvanta", "Имя")}, {2, ORVANTA_TR("Orvanta", "Пароль")}};
// A disconnection writes the permission's header first.
constexpr HeaderText kOperatorsAfterDisconnect[] = {
    {3, ORVANTA_TR("Orvanta", "Разрешение")}, {1, ORVANTA_TR("Orvanta", "Пароль")}, {2, ORVANTA_TR("Orvanta", "Имя")}};

// Each step: the grid, its columns and rows (0 leaves them), its headers, and the rows numbered.
constexpr GridShape kMP5043Shapes[] = {
    {"StringGrid1", 12, 0, kSecondBarcode, 0, -1},
    {"StringGrid2", 3, 31, kOperatorsMP5043, 21, 30},
};

constexpr GridShape kUsualShapes[] = {
    {"StringGrid1", 11, 0, {}, 0, -1},
    {"StringGrid2", 4, 21, kOperatorsUsual, 0, -1},
};

// Neon-W has thirty operators and ninety-nine departments.
constexpr GridShape kNeonWShapes[] = {
    {"StringGrid1", 11, 0, {}, 0, -1},
    {"StringGrid2", 4, 21, kOperatorsUsual, 0, -1},
    {"StringGrid2", 0, 31, {}, 21, 30},
    {"StringGrid4", 0, 100, {}, 21, 99},
};

constexpr GridShape kDisconnectedShapes[] = {
    {"StringGrid1", 11, 0, {}, 0, -1},
    {"StringGrid2", 4, 0, kOperatorsAfterDisconnect, 0, -1},
};

// ---- Column widths

constexpr int kGoodsParts[] = {30, 46, 135, 51, 55, 40, 40, 40, 27, 24, 70, 70};
constexpr int kOperatorParts[] = {60, 100, 270, 100};
constexpr int kPaymentParts[] = {40, 86, 107, 194, 65, 65};
constexpr int kTaxParts[] = {40, 86, 86, 86, 86, 86, 86};
constexpr int kNumberAndNameParts[] = {40, 500};
constexpr int kHeaderTwoParts[] = {90, 450};
constexpr int kHeaderThreeParts[] = {90, 70, 380};
constexpr int kBarcodeParts[] = {60, 90, 90};

// Each: the grid, the column count it comes with (0 leaves it), the parts, their whole, and
// whether they are shares of the grid's own width.
constexpr ColumnWidths kGoodsWidths{"StringGrid1", 0, kGoodsParts, kColumnWhole, false};
constexpr ColumnWidths kOperatorWidths{"StringGrid2", 0, kOperatorParts, kColumnWhole, false};
// The Datecs MP-50.43's operators have three columns; the fourth keeps its width.
constexpr ColumnWidths kOperatorWidthsMP5043{"StringGrid2", 0, std::span(kOperatorParts).first(3), kColumnWhole, false};
constexpr ColumnWidths kPaymentWidths{"StringGrid3", 0, kPaymentParts, kColumnWhole, false};
constexpr ColumnWidths kTaxWidths{"StringGrid7", 0, kTaxParts, kColumnWhole, false};
constexpr ColumnWidths kDepartmentWidths{"StringGrid4", 0, kNumberAndNameParts, kColumnWhole, false};
constexpr ColumnWidths kHeaderWidths{"StringGrid5", 2, kHeaderTwoParts, kColumnWhole, false};
constexpr ColumnWidths kHeaderWidthsNeonW{"StringGrid5", 3, kHeaderThreeParts, kColumnWhole, false};
constexpr ColumnWidths kHeader32Widths{"StringGrid6", 2, kHeaderTwoParts, kColumnWhole, true};
constexpr ColumnWidths kReturnWidths{"StringGrid8", 0, kNumberAndNameParts, 540, false};
constexpr ColumnWidths kBarcodeWidths{"StringGrid9", 3, kBarcodeParts, kColumnWhole, false};

constexpr ColumnWidths kUsualWidths[] = {kGoodsWidths,      kOperatorWidths, kPaymentWidths,  kTaxWidths,
                                         kDepartmentWidths, kHeaderWidths,   kHeader32Widths, kReturnWidths};
constexpr ColumnWidths kNeonWWidths[] = {kGoodsWidths,      kOperatorWidths,    kPaymentWidths,  kTaxWidths,
                                         kDepartmentWidths, kHeaderWidthsNeonW, kHeader32Widths, kReturnWidths};
constexpr ColumnWidths kMP5043Widths[] = {kGoodsWidths,    kOperatorWidthsMP5043, kPaymentWidths,
                                          kTaxWidths,      kDepartmentWidths,     kHeaderWidths,
                                          kHeader32Widths, kReturnWidths,         kBarcodeWidths};

}  // namespace

std::span<const GridShape> ConnectedGridShapes(tables::DeviceModel model) {
    switch (model) {
        case DeviceModel::MP5043: return kMP5043Shapes;
        case DeviceModel::NeonW: return kNeonWShapes;
        default: return kUsualShapes;
    }
}

std::span<const GridShape> DisconnectedGridShapes() { return kDisconnectedShapes; }

std::span<const ColumnWidths> GridColumnWidths(std::optional<tables::DeviceModel> model) {
    if (model == DeviceModel::MP5043) return kMP5043Widths;
    if (model == DeviceModel::NeonW) return kNeonWWidths;
    return kUsualWidths;
}

ColumnWidths OperatorColumnWidths() { return kOperatorWidths; }

ColumnWidths ThreeColumnHeaderWidths() { return kHeaderWidthsNeonW; }

}  // namespace orvanta::ui
