#include "app/model_layout.h"

#include "orvanta/tables.h"

namespace orvanta::app {

namespace {

std::vector<std::string> Numbered(const std::string& stem, int first, int last) {
    std::vector<std::string> texts;
    for (int i = first; i <= last; ++i) texts.push_back(stem + " " + std::to_string(i));
    return texts;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

const std::vector<std::string> kTitles38 = {"#", "Заголовок/рекламный текст (38 символов)"};

// The labels of "Параметры кассы" for models 0 to 3; model 4 differs in most of them.
std::vector<FieldLabel> RegisterParameters(int model) {
    const bool junior = model == 1;
    const bool neon = model == 2 || model == 3;
    if (model == 4) {
        return {
            {"Label9", "Edit5", "Номер аппарата:"},
            {"Label10", "Edit6", "Оплата наличными:"},
            {"Label11", "Edit7", "Сумма чека:"},
            {"Label12", "Edit8", "Отключение в режиме регистрации:"},
            {"Label13", "Edit9", "Контрастность печати:"},
            {"Label14", "Edit10", "Контроль кода:"},
            {"Label15", "Edit11", "Звук клавиш:"},
            {"Label16", "Edit12", "Отправления:"},
            {"Label17", "Edit13", std::nullopt},
            {"Label18", "Edit14", std::nullopt},
            {"Label28", "Edit19", std::nullopt},
            {"Label39", "Edit24", std::nullopt},
            {"Label40", "Edit35", std::nullopt},
        };
    }
    std::optional<std::string> adapter;
    if (model == 0) adapter = "Адаптер:";
    if (neon) adapter = "Интерфейс:";
    return {
        {"Label9", "Edit5", "Номер аппарата:"},
        {"Label10", "Edit6", "Тип:"},
        {"Label11", "Edit7", "Открытие денежного ящика:"},
        {"Label12", "Edit8", "Время открытия денежного ящика:"},
        {"Label13", "Edit9", junior ? "Выкл. аппарата во время регистр.:" : "Оплата наличными:"},
        {"Label14", "Edit10", model == 0 ? "Регистрация наличного количества:"
                              : junior   ? "Не используется:"
                                         : "Выкл. аппарата во время регистр.:"},
        {"Label15", "Edit11", junior ? "Оплата наличными:" : "Не обнулять обороты товаров:"},
        {"Label16", "Edit12", model == 0 ? "Режим работы ПК:" : "Режим работы с ПК:"},
        {"Label17", "Edit13", "Скорость работы с ПК:"},
        {"Label18", "Edit14", "Количество внутренних товаров:"},
        {"Label28", "Edit19", "Тип протокола:"},
        {"Label39", "Edit24", adapter},
        {"Label40", "Edit35", model == 0 ? std::optional<std::string>("Интерфейс:") : std::nullopt},
    };
}

std::vector<FieldLabel> ServiceParameters(int model) {
    switch (model) {
        case 0:
            return {{"Label38", "Edit34", "Яркость матричного индикатора:"},
                    // The two spaces after "работы" belong to this label's text.
                    {"Label41", "Edit36", "Режим работы  с весами Digi:"},
                    {"Label42", "Edit37", std::nullopt}};
        case 1:
            return {{"Label38", "Edit34", "Режим порта 1:"},
                    {"Label41", "Edit36", "Режим порта 2:"},
                    {"Label42", "Edit37", "Режим работы с весами Digi:"}};
        case 2:
        case 3:
            return {{"Label38", "Edit34", "Режим работы с весами Digi:"},
                    {"Label41", "Edit36", "Макс. допуст. сумма по чеку:"},
                    {"Label42", "Edit37", std::nullopt}};
        default: return {};
    }
}

ModelLayout MakeLayout(int model) {
    const auto device = static_cast<tables::DeviceModel>(model);
    const std::string name(tables::ModelName(device));
    ModelLayout layout;
    layout.windowCaption = "Программирование " + name;
    layout.groupCaption = "Подключить " + name;
    layout.goodsRecordCount = tables::GoodsRecordCount(device);
    layout.paymentRows = (model == 2 || model == 3) ? 5 : 6;
    layout.headerGrid = "StringGrid5";
    layout.headerColumns = 2;
    layout.headerTitles = kTitles38;
    const auto headers = Numbered("Заголовок", 1, 4);
    switch (model) {
        case 0:
            layout.headerRows = 8;
            layout.headerLabels = Join({headers, Numbered("Рекламный текст", 1, 3)});
            break;
        case 1:
        case 2:
            layout.headerRows = 13;
            layout.headerLabels = Join({headers, Numbered("Рекламный текст", 1, 4), Numbered("Сервис", 1, 4)});
            break;
        case 3:
            layout.headerGrid = "StringGrid6";
            layout.headerRows = 15;
            layout.headerColumns = 0;
            layout.headerTitles = {"#", "Заголовок/рекламный текст (32 символа)"};
            layout.headerLabels = Numbered("Строка", 1, 14);
            break;
        default:
            layout.headerRows = 21;
            layout.headerColumns = 3;
            layout.headerTitles = {"#", "Ширина (0/1)", "Заголовок/рекламный текст (32 символа)"};
            layout.headerLabels = Join({Numbered("Заголовок", 1, 10), Numbered("Рекламный текст", 1, 4),
                                        Numbered("Сервисный текст", 1, 6)});
            break;
    }
    layout.registerParameters = RegisterParameters(model);
    layout.serviceParameters = ServiceParameters(model);
    return layout;
}

const std::array<ModelLayout, tables::kModelCount>& Layouts() {
    static const std::array<ModelLayout, tables::kModelCount> layouts = {MakeLayout(0), MakeLayout(1), MakeLayout(2),
                                                                 MakeLayout(3), MakeLayout(4)};
    return layouts;
}

}  // namespace

const ModelLayout& LayoutOf(int model) { return Layouts()[static_cast<std::size_t>(model)]; }

}  // namespace orvanta::app
