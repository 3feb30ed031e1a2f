// Writes a small goods file into a register and reads the goods back, with nothing but the
// public headers of the Orvanta core library.
//
//   goods_roundtrip PORT FILE [MODEL]
//
// PORT is a serial port name or device path (an orvanta-sim device will do), FILE the goods table
// file to create, MODEL a model name or index (Neon when left out). The three goods go to records
// 1 to 3 over the coding interval, are read back from there, and must come back as they were
// written. Exit status: 0 equal, 1 wrong usage, 2 the register or a file failed, 3 a difference.
#include <orvanta/orvanta.h>

#include <iostream>
#include <string>
#include <string_view>

namespace {

namespace files = orvanta::files;
namespace link = orvanta::link;
namespace tables = orvanta::tables;
namespace text = orvanta::text;
namespace transfer = orvanta::transfer;

// A run with nobody at the keyboard answers the overwrite question yes. (The error prompt is a
// FixedPrompt that ends the run at the first record lost.)
class Unattended final : public transfer::Confirmation {
public:
    bool Confirm(std::string_view) override { return true; }
};

// Prints the messages that close a run, and tells whether it did all it was asked.
bool Report(const orvanta::Outcome& outcome) {
    for (const orvanta::Message& message : orvanta::Describe(outcome)) std::cerr << message.text << "\n";
    return orvanta::Succeeded(outcome.status) && outcome.recordsGivenUp == 0;
}

// The first `count` lines of a table file.
std::string_view FirstLines(std::string_view file, int count) {
    std::size_t end = 0;
    for (int line = 0; line < count && end != std::string_view::npos; ++line) {
        end = file.find('\n', end);
        if (end != std::string_view::npos) ++end;
    }
    return file.substr(0, end);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: goods_roundtrip PORT FILE [MODEL]\n";
        return 1;
    }
    const std::string port = argv[1];
    const std::string path = argv[2];
    const auto model = tables::ParseModel(argc == 4 ? argv[3] : "Neon");
    if (!model) {
        std::cerr << "unknown model: " << argv[3] << "\n";
        return 1;
    }
    const int page = tables::PageIndex(tables::Page::Goods);

    // The goods file: one line a record, every field followed by ";", in Windows-1251.
    const auto goods = text::Utf8ToCp1251(
        "101;Хліб житній;12.50;1.000;1;1;1;0;0;4820000000017;\r\n"
        "102;Молоко 2,5%;31.20;0.000;1;1;1;0;0;4820000000024;\r\n"
        "103;Сир кисломолочний;64.99;2.500;2;1;1;0;0;4820000000031;\r\n");
    if (const auto failure = files::ReplaceFile(path, goods.bytes)) {
        std::cerr << files::DescribeFileFailure(*failure).text << " (" << path << ")\n";
        return 2;
    }

    // Read back as any program reads a goods file: a file shorter than the model's goods table is
    // usable for the rows it has, written over the coding interval.
    const auto bytes = files::ReadFileLines(path, files::PageFileLines(page, *model), files::kLongestTableLine);
    if (!bytes) {
        std::cerr << files::DescribeFileFailure(files::OpenFailure()).text << " (" << path << ")\n";
        return 2;
    }
    files::PageTexts written = files::EmptyPageTexts(page, *model);
    const files::TableFileRead read = files::ReadPageFile(page, *model, *bytes, written);
    if (read.failure && !(files::IsEarlyEnd(*read.failure) && read.rows >= 3)) {
        std::cerr << files::DescribeFileFailure(*read.failure).text << " (" << path << ")\n";
        return 2;
    }

    link::RegisterLink registerLink(link::OpenSystemPort, link::SystemPlatform());
    constexpr int kSpeed = 4800;
    constexpr int kNumber = 1;
    if (registerLink.OpenLink(port, kSpeed) < 0) {
        std::cerr << link::OpenFailureCaption() << ": " << registerLink.DescribeOpenFailure() << "\n";
        return 2;
    }
    if (registerLink.CheckPresence(kNumber) < 0) {
        std::cerr << "Касса не обнаружена\n";
        return 2;
    }

    transfer::TransferFlags flags;
    transfer::RegisterLinkCalls calls(registerLink, link::SystemPlatform(), transfer::LinkTarget{port, kSpeed});
    transfer::FixedPrompt prompt(transfer::PromptChoice::Finish);
    Unattended yes;
    transfer::TableTransfer engine(calls, prompt, yes, flags);

    transfer::PageRun run;
    run.page = page;
    run.model = *model;
    run.registerNumber = kNumber;
    run.pageCaption = tables::InfoOf(tables::Page::Goods).caption;
    run.interval = transfer::IntervalTexts{"1", "3", "1"};

    transfer::EditMap noEdits;
    if (!Report(engine.Write(run, {&written.grid, &noEdits}))) return 2;

    files::PageTexts back = files::EmptyPageTexts(page, *model);
    const bool readBack = Report(engine.Read(run, {&back.grid, &noEdits}));
    registerLink.CloseLink();
    if (!readBack) return 2;

    const std::string sent = files::WritePageFile(page, *model, written);
    const std::string got = files::WritePageFile(page, *model, back);
    if (FirstLines(sent, 3) != FirstLines(got, 3)) {
        std::cerr << "written:\n"
                  << text::Cp1251ToUtf8(FirstLines(sent, 3)) << "read back:\n"
                  << text::Cp1251ToUtf8(FirstLines(got, 3));
        return 3;
    }
    std::cout << text::Cp1251ToUtf8(FirstLines(got, 3));
    return 0;
}
