// Every table page of every model written with `orvanta-cli write` to orvanta-sim and read back
// with `orvanta-cli read`: the register keeps each record as the layout builds it (cut fields,
// prices and quantities in their fixed form, the Datecs MP-50.43's own character set with --dos),
// and the file read back holds what was written after those cuts and formats.
//
// A model's pages are those its window shows once connected, which are the tables its register
// holds. Each run costs two presence checks of about two seconds each, so the pages of a model run
// side by side, each against a simulator of its own.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/processes.h"
#include "support/sim_files.h"
#include "support/temp_dir.h"
#include "orvanta/text.h"

namespace orvanta::testing {
namespace {

namespace fs = std::filesystem;

// The texts below are UTF-8; files and records hold their Windows-1251 bytes. The register's own
// character set (--dos on the Datecs MP-50.43) is 7-bit, so its records are written as ASCII.
struct Line {
    int number;        // the file line, and with it the grid row and (without an interval) the record
    std::string in;    // the line of the file written
    std::string back;  // the line of the file read back
};

struct Stored {
    int record;
    std::optional<std::string> text;  // nothing: the write must not touch the record
};

struct PageCase {
    int model = 0;
    int page = 0;
    bool dos = false;
    int table = 0;  // the register table the page writes
    // Grid pages: the lines of the page's file and the fields of a line. A parameter page has one
    // line and gives 0 here.
    int lines = 0;
    int fields = 0;
    std::vector<Line> given;  // lines not given are written empty and read back as `emptyBack`
    std::string emptyBack;
    std::vector<Stored> stored;
    // Goods: rows 1 to 3 of a three-line file go to the records from this one on, and are read
    // back from there.
    std::optional<int> intervalFirst;

    std::string Name() const {
        return "model " + std::to_string(model) + ", page " + std::to_string(page) + (dos ? ", --dos" : "");
    }
    bool Grid() const { return lines > 0; }
    const Line* Given(int number) const {
        const auto line = std::find_if(given.begin(), given.end(), [&](const Line& l) { return l.number == number; });
        return line != given.end() ? &*line : nullptr;
    }
};

// ---------------------------------------------------------------------------------------------
// The texts written and what comes back of them.

const std::string kBread = "Хліб житній «Дарницький» нарізний, 500 г, №7";            // 44 characters
const std::string kHeader = "ТОВ «Орванта» — магазин №1, м. Київ, вул. Хрещатик, 1";  // 53

// Goods of the models with ten fields: the name cut to 32 or 40 characters, the price and the
// quantity in their fixed forms (a half rounded away from zero, blanks around the number passed
// over), the barcode cut to 13 digits and an empty one sent as "0".
std::vector<Line> GoodsLines(const std::string& cutName) {
    return {
        {1, "101;" + kBread + ";2.675;1.5;1;2;3;0;7;48200000000123;",
         "101;" + cutName + ";2.68;1.500;1;2;3;0;7;4820000000012;"},
        {2, "102;Сир;0.125;;;;;;;;", "102;Сир;0.13;0.000;;;;;;0;"},
        {3, "103;Milk 2,5%; 1234567.89 ;0.0005;12;;;;;0;", "103;Milk 2,5%;1234567.89;0.001;12;;;;;0;"},
    };
}
const std::string kBread32 = "Хліб житній «Дарницький» нарізни";
const std::string kBread40 = "Хліб житній «Дарницький» нарізний, 500 г";

std::vector<Stored> GoodsRecords(int first, const std::vector<Line>& lines) {
    std::vector<Stored> stored = {{1, std::nullopt}, {first - 1, std::nullopt}};
    for (const Line& line : lines) stored.push_back({first + line.number - 1, line.back});
    return stored;
}

PageCase GridPage(int model, int page, int table, int lines, int fields, std::vector<Line> given, std::string emptyBack,
                  std::vector<Stored> stored) {
    PageCase c;
    c.model = model;
    c.page = page;
    c.table = table;
    c.lines = lines;
    c.fields = fields;
    c.given = std::move(given);
    c.emptyBack = std::move(emptyBack);
    c.stored = std::move(stored);
    return c;
}

PageCase WithDos(PageCase c) {
    c.dos = true;
    return c;
}

PageCase OverInterval(PageCase c, int first) {
    c.intervalFirst = first;
    return c;
}

PageCase Goods(int model, int lines, int first, const std::string& cutName) {
    const std::vector<Line> given = GoodsLines(cutName);
    return OverInterval(GridPage(model, 0, 0, lines, 10, given, ";;;;;;;;;;", GoodsRecords(first, given)), first);
}

// The Datecs MP-50.43 keeps the barcode whole, adds a second one and ends its record with two
// empty fields, which the file of eleven fields does not show.
const std::vector<Line> kGoodsMp5043 = {
    {1, "101;" + kBread + ";2.675;1.5;1;2;3;0;7;48200000000123;2900000000017;",
     "101;Хліб житній «Дарницьки;2.68;1.500;1;2;3;0;7;48200000000123;2900000000017;"},
    {2, "102;Сир;0.125;;;;;;;;;", "102;Сир;0.13;0.000;;;;;;;;"},
    {3, "103;Milk 2,5%; 1234567.89 ;0.0005;12;;;;;0;;", "103;Milk 2,5%;1234567.89;0.001;12;;;;;0;;"},
};
// With --dos: small letters come back as capitals, and «, » and № have no place in the register's
// set, so they come back as blanks. The records hold the register's bytes (Х is "u", І is "[").
const std::vector<Line> kGoodsMp5043Dos = {
    {1, kGoodsMp5043[0].in, "101;ХЛІБ ЖИТНІЙ  ДАРНИЦЬКИ;2.68;1.500;1;2;3;0;7;48200000000123;2900000000017;"},
    {2, kGoodsMp5043[1].in, "102;СИР;0.13;0.000;;;;;;;;"},
    {3, kGoodsMp5043[2].in, "103;MILK 2,5%;1234567.89;0.001;12;;;;;0;;"},
};

// Operators: the password cut to 8 characters, the name to 10 (20 on the Neon-W), the permission
// to one.
std::vector<Line> Operators(int last, const std::string& cutName) {
    return {
        {1, "1234567890;Іваненко Олена Петрівна;10;", "12345678;" + cutName + ";1;"},
        {2, "0000;Касир;1;", "0000;Касир;1;"},
        {last, ";Старший касир зміни;0;", last == 30 ? ";Старший касир зміни;0;" : ";Старший ка;0;"},
    };
}
// The Datecs MP-50.43 keeps the name (10) before the password (8).
const std::vector<Line> kOperatorsMp5043 = {
    {1, "Іваненко Олена;1234567890;", "Іваненко О;12345678;"},
    {2, "Касир;0000;", "Касир;0000;"},
    {30, "Старший касир;;", "Старший ка;;"},
};
const std::vector<Line> kOperatorsMp5043Dos = {
    {1, kOperatorsMp5043[0].in, "ІВАНЕНКО О;12345678;"},
    {2, kOperatorsMp5043[1].in, "КАСИР;0000;"},
    {30, kOperatorsMp5043[2].in, "СТАРШИЙ КА;;"},
};

// Payment types: line 1 is never written, so the register's own first record comes back (one
// never written, with no fields). Flags are cut to one character and sent as "0" when empty; the
// name is cut to 20 characters. Neon writes records 2 to 4 only.
std::vector<Line> PaymentTypes(bool fifthWritten) {
    return {
        {1, "1;1;Не записується;1;1;", ";;;;;"},
        {2, "1;0;Готівка;1;0;", "1;0;Готівка;1;0;"},
        {3, "10;;Платіжна картка Visa/MasterCard;;25;", "1;0;Платіжна картка Visa;0;2;"},
        {4, ";;;;;", "0;0;;0;0;"},
        {5, "0;1;Кредит;0;1;", fifthWritten ? "0;1;Кредит;0;1;" : ";;;;;"},
    };
}
std::vector<Stored> PaymentRecords(bool fifthWritten) {
    return {{1, std::nullopt},
            {3, "1;0;Платіжна картка Visa;0;2;"},
            {4, "0;0;;0;0;"},
            {5, fifthWritten ? std::optional<std::string>("0;1;Кредит;0;1;") : std::nullopt}};
}

// Departments: the name cut to 22 characters, blanks kept, the upper half of Windows-1251 whole.
std::vector<Line> Departments(int last) {
    return {
        {1, "Овочі та фрукти з городу;", "Овочі та фрукти з горо;"},
        {2, "  Відділ 2  ;", "  Відділ 2  ;"},
        {last, "ЁЖЩЪЫЬЭЮЯ ёжщъыьэюя ¦«»№€ ґЄї;", "ЁЖЩЪЫЬЭЮЯ ёжщъыьэюя ¦«;"},
    };
}

// Header and advertising text: lines cut to 38 characters; line 8 lies beyond the seven rows the
// Datecs MP-550T grid shows and is written and read all the same.
const std::vector<Line> kHeaderLines = {
    {1, kHeader + ";", "ТОВ «Орванта» — магазин №1, м. Київ, в;"},
    {8, "Рядок вісім;", "Рядок вісім;"},
    {12, "Дякуємо за покупку!;", "Дякуємо за покупку!;"},
};
// Neon-W: a print width cut to one character before every line of 32; an empty width is the
// byte 0xA6 ("¦").
const std::vector<Line> kHeaderNeonW = {
    {1, "1;ТОВ «Орванта» — магазин №1, м. Київ;", "1;ТОВ «Орванта» — магазин №1, м. К;"},
    {2, ";Україна;", "¦;Україна;"},
    {3, "12;x;", "1;x;"},
    {20, "0;Дякуємо за покупку!;", "0;Дякуємо за покупку!;"},
};
// The Datecs MP-50.43 header: 14 lines of 32.
const std::vector<Line> kHeader32 = {
    {1, kHeader + ";", "ТОВ «Орванта» — магазин №1, м. К;"},
    {14, "Дякуємо за покупку!;", "Дякуємо за покупку!;"},
};
const std::vector<Line> kHeader32Dos = {
    {1, kHeader + ";", "ТОВ  ОРВАНТА    МАГАЗИН  1, М. К;"},
    {14, "Дякуємо за покупку!;", "ДЯКУЄМО ЗА ПОКУПКУ!;"},
};

// Barcode parameters: two one-character flags, "0" for an empty one.
const std::vector<Line> kBarcodeParameters = {
    {1, "1;0;", "1;0;"},
    {2, "23;;", "2;0;"},
    {3, "я;b;", "я;b;"},
    {6, ";1;", "0;1;"},
};

PageCase Parameters(int model, int page, int table, const std::string& in, const std::string& back,
                    const std::string& stored) {
    PageCase c;
    c.model = model;
    c.page = page;
    c.table = table;
    c.given = {{1, in, back}};
    c.stored = {{1, stored}};
    return c;
}

// Every page of the models 0 to 2, which share their pages and differ in counts and cuts.
void AddDatecsAndNeonPages(std::vector<PageCase>& cases, int model) {
    const bool neon = model == 2;
    const int goodsCount = model == 1 ? 5000 : 10000;
    cases.push_back(Goods(model, goodsCount, goodsCount - 2, neon ? kBread40 : kBread32));
    cases.push_back(GridPage(model, 1, 3, 20, 3, Operators(20, "Іваненко О"), ";;;",
                             {{1, "12345678;Іваненко О;1;"}, {5, ";;;"}, {20, ";Старший ка;0;"}}));
    cases.push_back(GridPage(model, 2, 9, 5, 5, PaymentTypes(!neon), "", PaymentRecords(!neon)));
    cases.push_back(
        GridPage(model, 3, 10, 20, 1, Departments(20), ";", {{1, "Овочі та фрукти з горо;"}, {2, "  Відділ 2  ;"}}));
    cases.push_back(GridPage(model, 4, 6, 12, 1, kHeaderLines, ";",
                             {{1, "ТОВ «Орванта» — магазин №1, м. Київ, в;"}, {8, "Рядок вісім;"}, {9, ";"}}));
    // Register parameters: 13 fields on the MP-550T, 11 on the MP-50 Junior (a longer line's
    // extra fields are not taken), 12 on Neon; blanks around a value are not sent.
    if (model == 0) {
        cases.push_back(Parameters(0, 5, 2, " 1 ;0;1;250;1;0;1;5;8;10000;4;7;9999;",
                                   "1;0;1;250;1;0;1;5;8;10000;4;7;9999;", "1;0;1;250;1;0;1;5;8;10000;4;7;9999;"));
    } else if (model == 1) {
        cases.push_back(Parameters(1, 5, 2, "2;1;0;100;0;1;0;4;3;500;5;6;7;", "2;1;0;100;0;1;0;4;3;500;5;",
                                   "2;1;0;100;0;1;0;4;3;500;5;"));
    } else {
        cases.push_back(Parameters(2, 5, 2, "3;2;1;50;1;1;1;0;2;20;1;6;", "3;2;1;50;1;1;1;0;2;20;1;6;",
                                   "3;2;1;50;1;1;1;0;2;20;1;6;"));
    }
    cases.push_back(Parameters(model, 6, 5, "1; 200 ;4;1;99;1;3;3;", "1;200;4;1;99;1;3;3;", "1;200;4;1;99;1;3;3;"));
    // Service parameters: the MP-50 Junior adds a twelfth field, Edit37, which no file holds, so it
    // goes out empty; Neon's file keeps no eleventh value, so that field goes out empty.
    const std::string service = "0;1;3;1;1;0;1;1;2;7;6;";
    if (model == 0) cases.push_back(Parameters(0, 7, 8, service, service, service));
    if (model == 1) cases.push_back(Parameters(1, 7, 8, service, service, service + ";"));
    if (model == 2) cases.push_back(Parameters(2, 7, 8, service, "0;1;3;1;1;0;1;1;2;7;;", "0;1;3;1;1;0;1;1;2;7;;"));
    cases.push_back(GridPage(model, 23, 30, 6, 2, kBarcodeParameters, "0;0;", {{2, "2;0;"}, {4, "0;0;"}}));
}

void AddMp5043Pages(std::vector<PageCase>& cases) {
    cases.push_back(OverInterval(GridPage(3, 0, 0, 5840, 11, kGoodsMp5043, ";;;;;;;;;;;",
                                          {{5837, std::nullopt},
                                           {5838, kGoodsMp5043[0].back + ";;"},
                                           {5839, kGoodsMp5043[1].back + ";;"},
                                           {5840, kGoodsMp5043[2].back + ";;"}}),
                                 5838));
    cases.push_back(OverInterval(
        WithDos(GridPage(3, 0, 0, 5840, 11, kGoodsMp5043Dos, ";;;;;;;;;;;",
                         {{1, "101;uk[a fhrm[i  d`pmhv{jh;2.68;1.500;1;2;3;0;7;48200000000123;2900000000017;;;"},
                          {3, "103;MILK 2,5%;1234567.89;0.001;12;;;;;0;;;;"}})),
        1));
    cases.push_back(
        GridPage(3, 1, 2, 30, 2, kOperatorsMp5043, ";;", {{1, "Іваненко О;12345678;"}, {30, "Старший ка;;"}}));
    cases.push_back(WithDos(GridPage(3, 1, 2, 30, 2, kOperatorsMp5043Dos, ";;",
                                     {{1, "[b`memjn n;12345678;"}, {2, "j`qhp;0000;"}, {30, "qr`pxhi j`;;"}})));
    // Service type, receipt look and service parameters: an empty field comes back as "0".
    cases.push_back(Parameters(3, 10, 1, "1;4;;1;0;1;0;1;6;1;1;10000;", "1;4;0;1;0;1;0;1;6;1;1;10000;",
                               "1;4;;1;0;1;0;1;6;1;1;10000;"));
    cases.push_back(Parameters(3, 11, 5, "0;3;1;;1;1;2;3;", "0;3;1;0;1;1;2;3;", "0;3;1;;1;1;2;3;"));
    cases.push_back(Parameters(3, 13, 15, "1;0;1;1;0;;;5;2;1;", "1;0;1;1;0;0;0;5;2;1;", "1;0;1;1;0;;;5;2;1;"));
    // Parameter pages never translate, --dos or not: the small letter stays small.
    cases.push_back(WithDos(Parameters(3, 13, 15, "1;0;1;1;0;;;5;2;ж;", "1;0;1;1;0;0;0;5;2;ж;", "1;0;1;1;0;;;5;2;ж;")));
    cases.push_back(GridPage(3, 12, 6, 14, 1, kHeader32, ";", {{1, "ТОВ «Орванта» — магазин №1, м. К;"}, {2, ";"}}));
    cases.push_back(WithDos(GridPage(3, 12, 6, 14, 1, kHeader32Dos, ";",
                                     {{1, "rnb  npb`mr`    l`c`ghm  1, l. j;"}, {14, "d}js]ln g` onjsojs!;"}})));
    cases.push_back(GridPage(3, 23, 30, 6, 2, kBarcodeParameters, "0;0;", {{2, "2;0;"}, {3, "я;b;"}}));
    std::vector<Line> barcodeDos = kBarcodeParameters;
    barcodeDos[2].back = "Я;B;";
    cases.push_back(WithDos(GridPage(3, 23, 30, 6, 2, barcodeDos, "0;0;", {{3, "};B;"}})));
}

void AddNeonWPages(std::vector<PageCase>& cases) {
    cases.push_back(Goods(4, 10000, 9998, kBread40));
    cases.push_back(GridPage(4, 1, 3, 30, 3, Operators(30, "Іваненко Олена Петрі"), ";;;",
                             {{1, "12345678;Іваненко Олена Петрі;1;"}, {30, ";Старший касир зміни;0;"}}));
    cases.push_back(GridPage(4, 2, 9, 5, 5, PaymentTypes(true), "", PaymentRecords(true)));
    cases.push_back(GridPage(4, 3, 10, 99, 1, Departments(99), ";",
                             {{1, "Овочі та фрукти з горо;"}, {99, "ЁЖЩЪЫЬЭЮЯ ёжщъыьэюя ¦«;"}}));
    cases.push_back(GridPage(4, 4, 6, 20, 2, kHeaderNeonW, "¦;;", {{2, "¦;Україна;"}, {3, "1;x;"}, {5, "¦;;"}}));
    // Register parameters: eight fields; the three a longer line adds are not sent.
    cases.push_back(Parameters(4, 5, 2, "4;0;0;25;1;0;1;5;6;7;8;", "4;0;0;25;1;0;1;5;", "4;0;0;25;1;0;1;5;"));
    cases.push_back(Parameters(4, 14, 5, "1;192;999;1;1;1;;1;3;2;50;3;", "1;192;999;1;1;1;;1;3;2;50;3;",
                               "1;192;999;1;1;1;;1;3;2;50;3;"));
    cases.push_back(GridPage(4, 15, 11, 5, 6,
                             {{1, "1;0;1;0;1;0;", "1;0;1;0;1;0;"}, {2, "12;34;5;;7;89;", "1;3;5;0;7;8;"}},
                             "0;0;0;0;0;0;", {{2, "1;3;5;0;7;8;"}, {5, "0;0;0;0;0;0;"}}));
    // Port parameters: blanks around a value are dropped and an empty field comes back as "0".
    cases.push_back(Parameters(4, 16, 12, " 0;1 ;0;5;1;0;;0;3;", "0;1;0;5;1;0;0;0;3;", "0;1;0;5;1;0;;0;3;"));
    cases.push_back(GridPage(4, 17, 13, 9, 1,
                             {{1, "Повернення товару за чеком покупця №;", "Повернення товару за чеком покуп;"},
                              {9, "Возврат;", "Возврат;"}},
                             ";", {{1, "Повернення товару за чеком покуп;"}, {9, "Возврат;"}}));
    cases.push_back(Parameters(4, 18, 14, "5;8;5000;1;1;1;", "5;8;5000;1;1;1;", "5;8;5000;1;1;1;"));
    cases.push_back(Parameters(4, 19, 15, "1;192.168.1.10;8080;15;30;2;", "1;192.168.1.10;8080;15;30;2;",
                               "1;192.168.1.10;8080;15;30;2;"));
    // GPRS: texts go whole, an operator name longer than the 24 characters the page's hint speaks
    // of too, up to the longest request the link takes: "W16;1;" and 190 bytes of record.
    const std::string gprs =
        "1;ОператорМобільногоЗвязку2026;"
        "apn00.apn01.apn02.apn03.apn04.apn05.apn06.apn07.apn08.apn09.apn10.apn11.apn12.apn13.apn14.apn15.apn16."
        "apn17.apn18.apn19.apn20.apn21.;пароль12;0123456789012345;";
    cases.push_back(Parameters(4, 20, 16, gprs, gprs, gprs));
    cases.push_back(Parameters(4, 21, 17, "192.168.1.20;255.255.255.0;192.168.1.1;",
                               "192.168.1.20;255.255.255.0;192.168.1.1;", "192.168.1.20;255.255.255.0;192.168.1.1;"));
}

const std::vector<PageCase>& AllCases() {
    static const std::vector<PageCase> cases = [] {
        std::vector<PageCase> all;
        for (int model = 0; model <= 2; ++model) AddDatecsAndNeonPages(all, model);
        AddMp5043Pages(all);
        AddNeonWPages(all);
        return all;
    }();
    return cases;
}

// ---------------------------------------------------------------------------------------------
// One page's run: write, look at the register's records, read back.

std::string Win1251(const std::string& utf8) {
    const text::Utf8Conversion converted = text::Utf8ToCp1251(utf8);
    if (!converted.ok) throw std::runtime_error("no Windows-1251 byte for \"" + converted.badCharacter + "\"");
    return converted.bytes;
}

// The file written: every line of a grid page, unlisted lines empty; for a goods interval only the
// lines given.
std::string InputFile(const PageCase& c) {
    std::string file;
    const int lines = !c.Grid() ? 1 : c.intervalFirst ? static_cast<int>(c.given.size()) : c.lines;
    for (int number = 1; number <= lines; ++number) {
        const Line* line = c.Given(number);
        file += line != nullptr ? Win1251(line->in) : std::string(static_cast<std::size_t>(c.fields), ';');
        file += "\r\n";
    }
    return file;
}

struct Exchange {
    std::string failure;  // a step that could not be taken at all
    RunResult write;
    std::map<std::pair<int, int>, std::string> records;  // the register's records after the write
    RunResult read;
    std::string readBack;  // the bytes of the file read
};

Exchange RunCase(const PageCase& c, const fs::path& dir) {
    Exchange x;
    try {
        const std::string base = "m" + std::to_string(c.model) + "-p" + std::to_string(c.page) + (c.dos ? "-dos" : "");
        const fs::path state = dir / (base + ".state");
        const fs::path in = dir / (base + ".in");
        const fs::path out = dir / (base + ".out");
        std::ofstream(in, std::ios::binary) << InputFile(c);

        const std::string model = std::to_string(c.model);
        SimProcess sim({"--model", model, "--number", "1", "--state", state.string()});
        std::vector<std::string> connection = {"--port", sim.Device(), "--model", model};
        if (c.dos) connection.push_back("--dos");
        std::vector<std::string> interval;
        if (c.intervalFirst) interval = {"--interval", "1", "3", std::to_string(*c.intervalFirst)};
        const auto run = [&](std::vector<std::string> words) {
            std::vector<std::string> args = connection;
            args.insert(args.end(), words.begin(), words.end());
            args.insert(args.end(), interval.begin(), interval.end());
            return RunCliProgram(args);
        };

        x.write = run({"write", std::to_string(c.page), "--in", in.string()});
        x.records = StateRecords(state);
        x.read = run({"read", std::to_string(c.page), "--out", out.string()});
        x.readBack = ReadWhole(out);
    } catch (const std::exception& error) {
        x.failure = error.what();
    }
    return x;
}

// Runs the cases a few at a time, each against its own simulator.
std::vector<Exchange> RunSideBySide(const std::vector<const PageCase*>& cases, const fs::path& dir) {
    constexpr unsigned kRunsAtOnce = 4;
    std::vector<Exchange> results(cases.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (unsigned w = 0; w < kRunsAtOnce; ++w) {
        workers.emplace_back([&] {
            for (std::size_t i; (i = next++) < cases.size();) results[i] = RunCase(*cases[i], dir);
        });
    }
    for (std::thread& worker : workers) worker.join();
    return results;
}

void CheckExchange(const PageCase& c, const Exchange& x) {
    ASSERT_TRUE(x.failure.empty()) << x.failure;
    const std::string done = c.Grid() ? "Операция завершена успешно\n" : "Операция завершена успешно!\n";

    EXPECT_EQ(x.write.status, 0) << x.write.err;
    EXPECT_EQ(x.write.err, done);
    for (const Stored& want : c.stored) {
        const auto found = x.records.find({c.table, want.record});
        if (!want.text) {
            EXPECT_EQ(found, x.records.end()) << "record " << want.record << " was written";
        } else if (found == x.records.end()) {
            ADD_FAILURE() << "record " << want.record << " of table " << c.table << " was not written";
        } else {
            EXPECT_EQ(text::Cp1251ToUtf8(found->second), *want.text) << "record " << want.record;
        }
    }

    EXPECT_EQ(x.read.status, 0) << x.read.err;
    EXPECT_EQ(x.read.err, done);
    const std::vector<std::string> lines = CrLfLines(text::Cp1251ToUtf8(x.readBack));
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.Grid() ? c.lines : 1));
    int mismatches = 0;
    for (std::size_t k = 0; k < lines.size() && mismatches < 3; ++k) {
        const int number = static_cast<int>(k) + 1;
        const Line* given = c.Given(number);
        const std::string& want = given != nullptr ? given->back : c.emptyBack;
        if (lines[k] != want) {
            ++mismatches;
            ADD_FAILURE() << "line " << number << " read back\n  as: " << lines[k] << "\nnot: " << want;
        }
    }
}

class EveryPageOfTheModel : public ::testing::TestWithParam<int> {
protected:
    const TempDir dir_{"orvanta-pages"};
};

TEST_P(EveryPageOfTheModel, ComesBackFromTheRegisterAsWritten) {
    std::vector<const PageCase*> cases;
    for (const PageCase& c : AllCases()) {
        if (c.model == GetParam()) cases.push_back(&c);
    }
    const std::vector<Exchange> results = RunSideBySide(cases, dir_.Path());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i]->Name());
        CheckExchange(*cases[i], results[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, EveryPageOfTheModel, ::testing::Range(0, 5),
                         [](const ::testing::TestParamInfo<int>& model) {
                             return "Model" + std::to_string(model.param);
                         });

}  // namespace
}  // namespace orvanta::testing
