/*
 * Builds, for every supported register model, the description of how its parts of the window look:
 * row and column counts, grid titles, row labels and the texts beside edit fields. MakeLayout
 * starts from values that several models share, overrides them per model, and takes the field
 * texts from RegisterParameters and ServiceParameters. Layouts keeps the finished results in one
 * table, built on the first request, and LayoutOf picks from it by the model's enum value. Nothing
 * here touches a control; the code only returns data that stays constant afterwards.
 */
#include "app/model_layout.h"

#include "orvanta/tables.h"
#include "ui/controls.h"

namespace orvanta::app {

namespace {

using tables::DeviceModel;

using ui::NumberedLabels;

// Appends copies of the parts in the order given, so the order of the arguments becomes the order
// of the grid's rows. An empty part adds nothing.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Built during static initialisation and copied by MakeLayout, so LayoutOf must not be called from
// another file's static initialiser, where this vector may not exist yet.
const std::vector<std::string> kTitles38 = {"#", ORVANTA_TR("Orvanta", "Заголовок/рекламный текст (38 символов)")};

// The labels of "Параметры кассы"; the Neon-W's differ from the other models' in most of them.
std::vector<FieldLabel> RegisterParameters(DeviceModel model) {
    const bool mp550t = model == DeviceModel::MP550T;
    const bool junior = model == DeviceModel::MP50Junior;
    // MP5043 shares the Neon's field texts here, although MakeLayout gives it a header grid of its
    // own.
    const bool neon = model == DeviceModel::Neon || model == DeviceModel::MP5043;
    // This list and the one below name the same thirteen label and edit pairs in the same order. A
    // pair without a text for the model stays in the list with std::nullopt instead of being
    // dropped.
    if (model == DeviceModel::NeonW) {
        return {
            {"Label9", "Edit5", ORVANTA_TR("Orvanta", "Номер аппарата:")},
            {"Label10", "Edit6", ORVANTA_TR("Orvanta", "Оплата наличными:")},
            {"Label11", "Edit7", ORVANTA_TR("Orvanta", "Сумма чека:")},
            {"Label12", "Edit8", ORVANTA_TR("Orvanta", "Отключение в режиме регистрации:")},
            {"Label13", "Edit9", ORVANTA_TR("Orvanta", "Контрастность печати:")},
            {"Label14", "Edit10", ORVANTA_TR("Orvanta", "Контроль кода:")},
            {"Label15", "Edit11", ORVANTA_TR("Orvanta", "Звук клавиш:")},
            {"Label16", "Edit12", ORVANTA_TR("Orvanta", "Отправления:")},
            {"Label17", "Edit13", std::nullopt},
            {"Label18", "Edit14", std::nullopt},
            {"Label28", "Edit19", std::nullopt},
            {"Label39", "Edit24", std::nullopt},
            {"Label40", "Edit35", std::nullopt},
        };
    }
    // Stays empty for MP50Junior. MP550T uses Label39 for the adapter and has its interface text
    // at Label40, while Neon and MP5043 have the interface text at Label39 and none at Label40.
    std::optional<std::string> adapter;
    if (mp550t) adapter = ORVANTA_TR("Orvanta", "Адаптер:");
    if (neon) adapter = ORVANTA_TR("Orvanta", "Интерфейс:");
    // The same text can sit at a different field per model, so edits must be checked model by
    // model. "Оплата наличными:" is at Label13 for MP550T, Neon and MP5043, but at Label15 for
    // MP50Junior, whose Label13 takes the switch-off text that Neon has at Label14.
    return {
        {"Label9", "Edit5", ORVANTA_TR("Orvanta", "Номер аппарата:")},
        {"Label10", "Edit6", ORVANTA_TR("Orvanta", "Тип:")},
        {"Label11", "Edit7", ORVANTA_TR("Orvanta", "Открытие денежного ящика:")},
        {"Label12", "Edit8", ORVANTA_TR("Orvanta", "Время открытия денежного ящика:")},
        {"Label13", "Edit9",
         junior ? ORVANTA_TR("Orvanta", "Выкл. аппарата во время регистр.:")
                : ORVANTA_TR("Orvanta", "Оплата наличными:")},
        {"Label14", "Edit10",
         mp550t   ? ORVANTA_TR("Orvanta", "Регистрация наличного количества:")
         : junior ? ORVANTA_TR("Orvanta", "Не используется:")
                  : ORVANTA_TR("Orvanta", "Выкл. аппарата во время регистр.:")},
        {"Label15", "Edit11",
         junior ? ORVANTA_TR("Orvanta", "Оплата наличными:") : ORVANTA_TR("Orvanta", "Не обнулять обороты товаров:")},
        {"Label16", "Edit12",
         mp550t ? ORVANTA_TR("Orvanta", "Режим работы ПК:") : ORVANTA_TR("Orvanta", "Режим работы с ПК:")},
        {"Label17", "Edit13", ORVANTA_TR("Orvanta", "Скорость работы с ПК:")},
        {"Label18", "Edit14", ORVANTA_TR("Orvanta", "Количество внутренних товаров:")},
        {"Label28", "Edit19", ORVANTA_TR("Orvanta", "Тип протокола:")},
        {"Label39", "Edit24", adapter},
        {"Label40", "Edit35", mp550t ? std::optional<std::string>(ORVANTA_TR("Orvanta", "Интерфейс:")) : std::nullopt},
    };
}

std::vector<FieldLabel> ServiceParameters(DeviceModel model) {
    switch (model) {
        case DeviceModel::MP550T:
            return {{"Label38", "Edit34", ORVANTA_TR("Orvanta", "Яркость матричного индикатора:")},
                    // The two spaces after "работы" belong to this label's text.
                    {"Label41", "Edit36", ORVANTA_TR("Orvanta", "Режим работы  с весами Digi:")},
                    {"Label42", "Edit37", std::nullopt}};
        case DeviceModel::MP50Junior:
            return {{"Label38", "Edit34", ORVANTA_TR("Orvanta", "Режим порта 1:")},
                    {"Label41", "Edit36", ORVANTA_TR("Orvanta", "Режим порта 2:")},
                    {"Label42", "Edit37", ORVANTA_TR("Orvanta", "Режим работы с весами Digi:")}};
        case DeviceModel::Neon:
        case DeviceModel::MP5043:
            return {{"Label38", "Edit34", ORVANTA_TR("Orvanta", "Режим работы с весами Digi:")},
                    {"Label41", "Edit36", ORVANTA_TR("Orvanta", "Макс. допуст. сумма по чеку:")},
                    {"Label42", "Edit37", std::nullopt}};
        // Neon-W has no service parameters and gets an empty list, not three pairs without text.
        case DeviceModel::NeonW: break;
    }
    return {};
}

ModelLayout MakeLayout(DeviceModel model) {
    ModelLayout layout;
    layout.goodsRecordCount = tables::GoodsRecordCount(model);
    layout.paymentRows = (model == DeviceModel::Neon || model == DeviceModel::MP5043) ? 5 : 6;
    // These defaults hold for MP550T, MP50Junior and Neon; the other two models replace what
    // differs in their cases below.
    layout.headerGrid = "StringGrid5";
    layout.headerColumns = 2;
    layout.headerTitles = kTitles38;
    const auto headers = NumberedLabels(ui::kHeaderRow, 1, 4);
    switch (model) {
        case DeviceModel::MP550T:
            // In each case the row count is the number of labels plus one: here 4 + 3 + 1 = 8, and
            // for Neon-W 10 + 4 + 6 + 1 = 21. Change both together.
            layout.headerRows = 8;
            layout.headerLabels = Join({headers, NumberedLabels(ui::kAdvertRow, 1, 3)});
            break;
        case DeviceModel::MP50Junior:
        case DeviceModel::Neon:
            layout.headerRows = 13;
            layout.headerLabels =
                Join({headers, NumberedLabels(ui::kAdvertRow, 1, 4), NumberedLabels(ui::kServiceRow, 1, 4)});
            break;
        case DeviceModel::MP5043:
            layout.headerGrid = "StringGrid6";
            layout.headerRows = 15;
            layout.headerColumns = 0;
            layout.headerTitles = {"#", ORVANTA_TR("Orvanta", "Заголовок/рекламный текст (32 символа)")};
            layout.headerLabels = NumberedLabels(ui::kLineRow, 1, 14);
            break;
        case DeviceModel::NeonW:
            layout.headerRows = 21;
            layout.headerColumns = 3;
            layout.headerTitles = {"#", ORVANTA_TR("Orvanta", "Ширина (0/1)"),
                                   ORVANTA_TR("Orvanta", "Заголовок/рекламный текст (32 символа)")};
            layout.headerLabels = Join({NumberedLabels(ui::kHeaderRow, 1, 10), NumberedLabels(ui::kAdvertRow, 1, 4),
                                        NumberedLabels(ui::kServiceTextRow, 1, 6)});
            break;
    }
    layout.registerParameters = RegisterParameters(model);
    layout.serviceParameters = ServiceParameters(model);
    return layout;
}

const std::array<ModelLayout, tables::kModelCount>& Layouts() {
    // The entries must follow the numeric order of DeviceModel, because LayoutOf indexes by it. If
    // kModelCount grows without a new entry here, the code still compiles and the last layout is
    // left default-constructed.
    static const std::array<ModelLayout, tables::kModelCount> layouts = {
        MakeLayout(DeviceModel::MP550T), MakeLayout(DeviceModel::MP50Junior), MakeLayout(DeviceModel::Neon),
        MakeLayout(DeviceModel::MP5043), MakeLayout(DeviceModel::NeonW)};
    return layouts;
}

}  // namespace

// The index is not range-checked, so the caller must hold a real model, not a cast of the model
// box's -1. The reference stays valid until static objects are destroyed at exit.
const ModelLayout& LayoutOf(tables::DeviceModel model) { return Layouts()[static_cast<std::size_t>(model)]; }

}  // namespace orvanta::app
