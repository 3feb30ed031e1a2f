// Writes three goods into a register and reads them back, with nothing but the public headers of
// the Orvanta core library.
//
//   goods_roundtrip PORT [MODEL]
//
// PORT is a serial port name or device path (an orvanta-sim device will do), MODEL a model name or
// index (Neon when left out). The goods go to records 1 to 3 over the coding interval, are read
// back from there, and must come back as they were written. Exit status: 0 equal, 1 wrong usage,
// 2 the register failed, 3 a difference.
#include <orvanta/orvanta.h>

#include <iostream>
#include <string_view>

namespace {

using namespace orvanta;

constexpr tables::Page kGoodsPage = tables::Page::Goods;

// Three lines of a goods table file (one record a line, every field followed by ";").
constexpr std::string_view kThreeGoods =
    "101;Хліб житній;12.50;1.000;1;1;1;0;0;4820000000017;\r\n"
    "102;Молоко 2,5%;31.20;0.000;1;1;1;0;0;4820000000024;\r\n"
    "103;Сир кисломолочний;64.99;2.500;2;1;1;0;0;4820000000031;\r\n";

int Fail(std::string_view words, int status) {
    std::cerr << words << "\n";
    return status;
}

// Prints the messages that close a run, and tells whether it did all it was asked.
bool Done(const Outcome& outcome) {
    for (const Message& message : Describe(outcome)) std::cerr << message.text << "\n";
    return Succeeded(outcome.status) && outcome.recordsGivenUp == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto model = tables::ParseModel(argc == 3 ? argv[2] : "Neon");
    if (argc < 2 || argc > 3 || !model) return Fail("usage: goods_roundtrip PORT [MODEL]", 1);

    link::RegisterLink registerLink(link::OpenSystemPort, link::SystemPlatform());
    const link::ConnectResult connected = link::ConnectRegister(registerLink, argv[1], 4800, 1);
    if (connected.status != Status::Connected) return Fail(link::ConnectFailureLine(connected, registerLink), 2);

    // The goods as any program reads a goods file: one shorter than the model's goods table is
    // usable for the rows it has, written over the coding interval.
    files::PageTexts written = files::EmptyPageTexts(kGoodsPage, *model), back = written;
    files::ReadPageFile(kGoodsPage, *model, text::Utf8ToCp1251(kThreeGoods).bytes, written);

    transfer::UnattendedTransfer transfer(registerLink);
    const transfer::PageRun run{
        .page = kGoodsPage, .model = *model, .registerNumber = 1, .interval = transfer::IntervalTexts{"1", "3", "1"}};
    if (!Done(transfer.Write(run, {&written.grid})) || !Done(transfer.Read(run, {&back.grid}))) return 2;

    return files::WritePageFile(kGoodsPage, *model, written) == files::WritePageFile(kGoodsPage, *model, back)
               ? 0
               : Fail("the goods came back changed", 3);
}
