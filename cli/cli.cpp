#include "cli/cli.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <ostream>

#include "cli/bmp_picture.h"
#include "cli/console.h"
#include "orvanta/version.h"
#include "orvanta/files.h"
#include "orvanta/fleet.h"
#include "orvanta/link.h"
#include "orvanta/logo.h"
#include "orvanta/profile.h"
#include "orvanta/reports.h"
#include "orvanta/search.h"
#include "orvanta/sdcard.h"
#include "orvanta/tables.h"
#include "orvanta/transfer.h"
#include "orvanta/text.h"
#include "orvanta/catalog.h"

namespace orvanta::cli {

namespace {

namespace fs = std::filesystem;

struct Options {
    std::string port;
    int speed = 4800;
    int number = 1;
    // Whether --speed and --number were given: a search tries them first.
    bool speedGiven = false;
    bool numberGiven = false;
    tables::DeviceModel model = tables::DeviceModel::MP550T;
    bool dos = false;
    std::string trace;
    std::string onError = "stop";
    std::vector<std::string> words;  // the command and its arguments
    // The options of the commands that take them ("--out" and its value...), and the three texts of
    // --interval. Each command names the ones it accepts.
    std::map<std::string, std::string, std::less<>> commandOptions;
    std::optional<transfer::IntervalTexts> interval;
};

// The options that commands take after their name: a flag, one value, or three (--interval).
// Each command's line in the command table names the ones it accepts.
enum class OptionForm { Flag, Value, Interval };
struct CommandOption {
    std::string_view name;
    OptionForm form;
};
constexpr CommandOption kCommandOptions[] = {
    {"--names", OptionForm::Flag},       {"--all", OptionForm::Flag},         {"--force", OptionForm::Flag},
    {"--clear-first", OptionForm::Flag}, {"--trust-files", OptionForm::Flag}, {"--any-file", OptionForm::Flag},
    {"--out", OptionForm::Value},        {"--in", OptionForm::Value},         {"--repeats", OptionForm::Value},
    {"--dir", OptionForm::Value},        {"--separator", OptionForm::Value},  {"--only", OptionForm::Value},
    {"--password", OptionForm::Value},   {"--pages", OptionForm::Value},      {"--ports", OptionForm::Value},
    {"--speeds", OptionForm::Value},     {"--numbers", OptionForm::Value},    {"--interval", OptionForm::Interval},
    {"--jobs", OptionForm::Value},       {"--retry", OptionForm::Value},      {"--only-failed", OptionForm::Value},
    {"--report", OptionForm::Value},
};

std::optional<OptionForm> CommandOptionForm(std::string_view arg) {
    for (const CommandOption& option : kCommandOptions) {
        if (option.name == arg) return option.form;
    }
    return std::nullopt;
}

struct UsageError {
    std::string message;
};

std::optional<long long> ParseInteger(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

UsageError OutOfRange(const std::string& name, const std::string& text, long long low, long long high) {
    return UsageError{catalog::Say(catalog::kUsageOutOfRange, {name, std::to_string(low), std::to_string(high), text})};
}

int IntegerOption(const std::string& name, const std::string& text, long long low, long long high) {
    const auto value = ParseInteger(text);
    if (!value || *value < low || *value > high) throw OutOfRange(name, text, low, high);
    return static_cast<int>(*value);
}

// A page given by its number, 0 to 23; anything else is refused as any number out of range is.
tables::Page PageOption(const std::string& name, const std::string& text) {
    const auto value = ParseInteger(text);
    const bool fitsInt = value && *value == static_cast<int>(*value);
    const auto page = fitsInt ? tables::PageAt(static_cast<int>(*value)) : std::nullopt;
    if (!page) throw OutOfRange(name, text, 0, tables::kPageCount - 1);
    return *page;
}

// The speeds a link accepts, as the messages list them: "4800, 9600, ..., 115200".
std::string AcceptedSpeedsText() {
    std::string text;
    for (const int speed : link::AcceptedSpeeds()) text += (text.empty() ? "" : ", ") + std::to_string(speed);
    return text;
}

// --speed takes only a speed the link accepts, so that a wrong one is told before any port is opened.
int SpeedOption(const std::string& text) {
    const auto value = ParseInteger(text);
    if (!value || !link::IsAcceptedSpeed(static_cast<int>(std::clamp<long long>(*value, 0, 1 << 30)))) {
        throw UsageError{catalog::Say(catalog::kUsageSpeed, {AcceptedSpeedsText(), text})};
    }
    return static_cast<int>(*value);
}

Options ParseOptions(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const std::optional<OptionForm> form = CommandOptionForm(arg);
        const bool takesValue = arg == "--port" || arg == "--speed" || arg == "--number" || arg == "--model" ||
                                arg == "--trace" || arg == "--on-error" || arg == "--lang" || form == OptionForm::Value;
        if (takesValue && i + 1 >= args.size()) throw UsageError{catalog::Say(catalog::kUsageNeedsValue, {arg})};
        if (form == OptionForm::Value) {
            if (options.commandOptions.contains(arg)) throw UsageError{catalog::Say(catalog::kUsageGivenTwice, {arg})};
            options.commandOptions[arg] = args[++i];
        } else if (form == OptionForm::Flag) {
            // A command option without a value: only the commands that take it accept it.
            options.commandOptions[arg] = "";
        } else if (form == OptionForm::Interval) {
            if (i + 3 >= args.size()) throw UsageError{catalog::Say(catalog::kUsageIntervalValues)};
            if (options.interval) throw UsageError{catalog::Say(catalog::kUsageGivenTwice, {"--interval"})};
            options.interval = transfer::IntervalTexts{args[i + 1], args[i + 2], args[i + 3]};
            i += 3;
        } else if (arg == "--port") {
            options.port = args[++i];
        } else if (arg == "--speed") {
            options.speed = SpeedOption(args[++i]);
            options.speedGiven = true;
        } else if (arg == "--number") {
            options.number = IntegerOption(arg, args[++i], 1, 99);
            options.numberGiven = true;
        } else if (arg == "--model") {
            const auto model = tables::ParseModel(args[++i]);
            if (!model) throw UsageError{catalog::Say(catalog::kUsageUnknownModel, {args[i]})};
            options.model = *model;
        } else if (arg == "--dos") {
            options.dos = true;
        } else if (arg == "--trace") {
            options.trace = args[++i];
        } else if (arg == "--on-error") {
            options.onError = args[++i];
            if (options.onError != "stop" && options.onError != "skip" && options.onError != "retry") {
                throw UsageError{catalog::Say(catalog::kUsageOnError)};
            }
        } else if (arg == "--lang") {
            // RunCli has set the language from it already; here it is only checked.
            if (!catalog::ParseLanguage(args[++i])) throw UsageError{catalog::Say(catalog::kUsageLang)};
        } else {
            options.words.push_back(arg);
        }
    }
    return options;
}

// The caption of a page as the window's tab shows it.
std::string PageCaption(tables::Page page) { return std::string(tables::ShownCaption(page)); }

// The exit status of a run that ended with this outcome. A run the link or the register failed
// exits 2 whoever ended it in the end: with --on-error stop, or a port that cannot be opened again,
// the prompt answers by itself, and only an interrupt is the user's stop.
int ExitStatus(const Outcome& outcome) {
    switch (outcome.status) {
        case Status::TableDone:
        case Status::ParametersDone:
        case Status::LogoDone:
        case Status::ReportsDone:
            if (outcome.recordsGivenUp == 0) return kExitDone;
            return LinkFailed(outcome) ? kExitLink : kExitSkipped;
        // A clear and a logo run pass failed records over on their own and go through.
        case Status::ClearIncomplete:
        case Status::LogoFailed: return LinkFailed(outcome) ? kExitLink : kExitSkipped;
        case Status::NotConnected: return kExitLink;
        case Status::NoTable: return kExitUsage;
        case Status::BadInterval:
        case Status::BadData:
        case Status::BadPassword:
        case Status::LogoBadRepeats:
        case Status::LogoNothingToWrite: return kExitBadData;
        case Status::ReportFileNotCreated:
        case Status::ReportFileNotWritten: return kExitFile;
        // The register sent an answer the page cannot hold: the register failed the run.
        case Status::BadAnswer: return kExitLink;
        case Status::TableStopped:
        case Status::ParametersGivenUp:
        case Status::ReportsEnded: return LinkFailed(outcome) ? kExitLink : kExitStopped;
        // Declined and ReportsBusy do not happen here: the command line answers yes, and starts one run.
        case Status::Declined:
        case Status::ReportsBusy: break;
        default: break;  // results of other operations do not end a run
    }
    return kExitStopped;
}

// The exit status of a run, and its messages on the error stream. A file the run stopped at is
// named after its message.
int Finish(std::ostream& err, const Outcome& outcome, std::string_view path = {}) {
    PrintOutcome(err, outcome, path);
    return ExitStatus(outcome);
}

// A table transfer wired for the command line: the session's link, the prompt answered by
// --on-error, messages and progress on the error stream, and an interrupt acting as "Стоп".
class ConsoleTableTransfer {
public:
    ConsoleTableTransfer(link::RegisterLink& registerLink, transfer::PromptChoice onError, std::ostream& err)
        : calls_(registerLink),
          prompt_(onError, err, registerLink),
          view_(err, [this] { engine_.Stop(); }),
          engine_(calls_, prompt_, confirmation_, flags_, &view_, &view_) {}

    transfer::TableTransfer& Engine() { return engine_; }

private:
    transfer::TransferFlags flags_;
    transfer::RegisterLinkCalls calls_;
    ConsolePrompt prompt_;
    // The overwrite question is answered yes without being printed: running the command was the
    // engineer's answer.
    transfer::AlwaysYes confirmation_;
    ConsoleRunView view_;
    transfer::TableTransfer engine_;
    InterruptAsStop interrupt_;
};

// One command's run: the parsed options, the output streams and, once opened, the link.
class Session;

// A command of the command table.
struct CommandEntry {
    std::string_view name;
    int (Session::*run)();
    std::vector<std::string_view> options;  // the command options it takes
    Operand operand;
    const catalog::Text* help;  // its lines in --help, the synopsis first
};

class Session {
public:
    Session(Options options, std::ostream& out, std::ostream& err, CliServices services)
        : options_(std::move(options)), out_(out), err_(err), services_(std::move(services)) {
        if (!services_.opener) services_.opener = link::OpenSystemPort;
        if (!services_.describePorts) services_.describePorts = link::DescribeSerialPorts;
    }
    ~Session() {
        if (link_ && link_->IsOpen()) link_->CloseLink();
    }

    int Run();

    // The commands, which the command table calls.
    int Ports();
    int Detect();
    int Probe();
    int Frame();
    int ReadRecord();
    int WriteRecord();
    int ReadPage();
    int WritePage();
    int ClearPage();
    int LogoWrite();
    int LogoRead();
    int Reports();
    int GoodsBase();
    int Sales();
    int Backup();
    int Restore();
    int Diff();
    int Fleet();

private:
    void ExpectArguments(std::size_t count, const char* usage) const {
        if (options_.words.size() != count + 1) throw UsageError{catalog::Say(catalog::kUsageSynopsis, {usage})};
    }
    std::string Argument(std::size_t index) const { return options_.words[index + 1]; }
    // Converts a UTF-8 argument to the register's Windows-1251 text; nothing when it cannot.
    std::optional<std::string> TextArgument(std::size_t index);
    // Opens the port and checks that the register answers; a negative exit status on failure.
    int Connect();
    // The system's ports, traced when --trace names a file; none, after saying so, when the trace
    // file cannot be created.
    // `searching`: the opens are a search's, which tries several numbers, so the trace notes no
    // register number at each open.
    std::optional<link::PortOpener> PortOpener(bool searching = false);

    // The --pages option as profile pages in restore order; every page of the model without it.
    std::vector<tables::Page> ProfilePagesOption() const;
    // Connects and makes one profile run with the command line's prompt, progress lines and
    // Ctrl-C as "Стоп"; nothing, with `status` saying why, when the connection fails.
    using ProfileBody = std::function<profile::ProfileResult(profile::ProfileRun&, const profile::RunRequest&)>;
    std::optional<profile::ProfileResult> RunProfile(const ProfileBody& body, int& status);

    // The value of a command option, or nothing when it was not given.
    std::optional<std::string> CommandOption(std::string_view name) const;
    std::string RequiredOption(std::string_view name, const char* usage) const;
    // The PAGE argument: a page index 0 to 23 whose page holds a register table for the command.
    tables::Page PageArgument(std::size_t index, tables::Transfer transfer) const;
    // The coding interval serves the goods page only, as on the window.
    void RefuseIntervalOffGoods(tables::Page page) const;
    int RepeatsOption() const;
    // A logo run needs a repeat count of 0 or more, then a connected register.
    int ReadyForLogo(int repeats);
    // The run as the window would start it on the page, with the connected register.
    transfer::PageRun MakePageRun(tables::Page page) const;
    transfer::RegisterLinkCalls LinkCalls() const;
    transfer::PromptChoice OnErrorChoice() const;
    // The file of a page write (--in), checked as a table file of the page, with the interval's
    // check; nothing, with `status` set and the refusal printed, when it is refused.
    std::optional<files::PageTexts> LoadWriteFile(tables::Page page, const char* usage, int& status);
    // The profile of a restore or comparison, loaded and checked; nothing, with `status` set and
    // the refusal printed, when it is refused.
    std::optional<profile::LoadedProfile> LoadProfileOption(const std::string& folder, bool restore, int& status);
    // Writes bytes to a file, or to the standard output when `path` is nothing.
    int Deliver(const std::optional<std::string>& path, const std::string& bytes);

    Options options_;
    std::ostream& out_;
    std::ostream& err_;
    CliServices services_;
    std::unique_ptr<link::RegisterLink> link_;
};

std::optional<std::string> Session::TextArgument(std::size_t index) {
    const auto converted = text::Utf8ToCp1251(Argument(index));
    if (!converted.ok) {
        err_ << catalog::Say(catalog::kCliUnencodable, {converted.badCharacter, std::to_string(converted.badIndex + 1)})
             << "\n";
        return std::nullopt;
    }
    return converted.bytes;
}

std::optional<link::PortOpener> Session::PortOpener(bool searching) {
    std::shared_ptr<link::WireTrace> trace;
    if (!options_.trace.empty()) {
        trace = link::OpenWireTrace(options_.trace, "orvanta-cli");
        if (!trace) {
            err_ << catalog::Say(catalog::kCliTraceNotCreated, {options_.trace}) << "\n";
            return std::nullopt;
        }
    }
    std::string note = searching ? catalog::Say(catalog::kCliTraceSearching)
                                 : catalog::Say(catalog::kCliTraceRegister,
                                                {std::to_string(options_.number), tables::ModelName(options_.model)});
    return link::TracedOpener(services_.opener, trace, [note] { return note; });
}

int Session::Connect() {
    if (options_.port.empty()) {
        const auto ports = link::ListSerialPorts();
        if (ports.empty()) {
            err_ << catalog::Say(catalog::kCliNoSerialPorts, {"--port"}) << "\n";
            return kExitLink;
        }
        options_.port = ports.front();
    }
    auto opener = PortOpener();
    if (!opener) return kExitFile;
    link_ = std::make_unique<link::RegisterLink>(*opener, link::SystemPlatform());
    const link::ConnectResult connected = link::ConnectRegister(*link_, options_.port, options_.speed, options_.number);
    if (connected.status == Status::Connected) return kExitDone;
    // A register that did not answer is named with what was tried, so that a script's log says
    // where to look.
    err_ << link::ConnectFailureLine(connected, *link_) << "\n";
    return kExitLink;
}

int Session::Ports() {
    const bool namesOnly = CommandOption("--names").has_value();
    ExpectArguments(0, "ports [--names]");
    for (const link::PortDescription& port : services_.describePorts()) {
        out_ << (namesOnly ? port.name : link::FormatPortLine(port)) << "\n";
    }
    return kExitDone;
}

int Session::Detect() {
    ExpectArguments(0, "detect");
    link::SearchRequest request;
    request.scope = CommandOption("--all") ? link::SearchScope::All : link::SearchScope::First;
    if (const auto speeds = CommandOption("--speeds")) {
        const auto parsed = link::ParseSpeedList(*speeds);
        if (!parsed) {
            throw UsageError{catalog::Say(catalog::kUsageSpeeds, {AcceptedSpeedsText(), *speeds})};
        }
        request.speeds = *parsed;
    }
    if (const auto numbers = CommandOption("--numbers")) {
        const auto parsed = link::ParseNumberList(*numbers);
        if (!parsed) {
            throw UsageError{catalog::Say(catalog::kUsageNumbers, {*numbers})};
        }
        request.numbers = *parsed;
    }
    if (const auto ports = CommandOption("--ports")) {
        const auto named = link::ParsePortList(*ports);
        if (!named) throw UsageError{catalog::Say(catalog::kUsagePorts, {*ports})};
        request.ports = *named;
    } else {
        if (!options_.port.empty()) request.ports.push_back(options_.port);
        for (const link::PortDescription& port : services_.describePorts()) {
            if (port.name != options_.port) request.ports.push_back(port.name);
        }
        if (request.ports.empty()) {
            err_ << catalog::Say(catalog::kCliNoSerialPorts, {"--ports"}) << "\n";
            return kExitLink;
        }
    }
    // The connection options given, if any, are the connection remembered: it is tried first. Without
    // --port, the speed and number given are tried first on every port.
    if (!options_.port.empty() || options_.speedGiven || options_.numberGiven) {
        request.remembered = link::Candidate{options_.port, options_.speed, options_.number};
    }

    auto opener = PortOpener(true);
    if (!opener) return kExitFile;
    link::RegisterSearch search(*opener, link::SystemPlatform());
    ConsoleSearchView view(out_, err_, [&search] { search.Stop(); });
    InterruptAsStop interrupt;
    const link::SearchResult result = search.Run(request, view);
    if (result.found.empty()) err_ << link::DescribeSearchResult(result) << "\n";
    if (result.stopped) return kExitStopped;
    return result.found.empty() ? kExitLink : kExitDone;
}

int Session::Probe() {
    ExpectArguments(0, "probe");
    if (const int status = Connect(); status != kExitDone) return status;
    out_ << catalog::Say(catalog::kCliConnected, {tables::ModelName(options_.model)}) << "\n";
    return kExitDone;
}

int Session::Frame() {
    ExpectArguments(1, "frame TEXT");
    const auto text = TextArgument(0);
    if (!text) return kExitBadData;
    if (text->find('\r') != std::string::npos || text->find('\0') != std::string::npos) {
        err_ << catalog::Say(catalog::kCliRequestBadBytes) << "\n";
        return kExitBadData;
    }
    out_ << link::HexBytes(link::BuildFrame(*text)) << "\n";
    return kExitDone;
}

int Session::ReadRecord() {
    ExpectArguments(2, "read-record TABLE RECORD");
    const int table = IntegerOption("TABLE", Argument(0), 0, 99999);
    const int record = IntegerOption("RECORD", Argument(1), 0, 99999);
    if (const int status = Connect(); status != kExitDone) return status;
    std::string answer;
    const int result = link_->ReadRecord(options_.number, table, record, answer, 0, options_.dos ? 1 : 0);
    if (result < 0) {
        err_ << link::DescribeRecordFailure(result) << "\n";
        return kExitLink;
    }
    out_ << text::Cp1251ToUtf8(answer) << "\n";
    return kExitDone;
}

int Session::WriteRecord() {
    ExpectArguments(3, "write-record TABLE RECORD TEXT");
    const int table = IntegerOption("TABLE", Argument(0), 0, 99999);
    const int record = IntegerOption("RECORD", Argument(1), 0, 99999);
    const auto text = TextArgument(2);
    if (!text) return kExitBadData;
    if (text->find('\r') != std::string::npos || text->find('\0') != std::string::npos) {
        err_ << catalog::Say(catalog::kCliRecordBadBytes) << "\n";
        return kExitBadData;
    }
    if (!tables::FitsOneRequest(table, record, *text)) {
        err_ << catalog::Say(catalog::kCliRecordTooLong, {std::to_string(link::kRequestTextLimit)}) << "\n";
        return kExitBadData;
    }
    if (const int status = Connect(); status != kExitDone) return status;
    const int result = link_->WriteRecord(options_.number, table, record, *text, 0, options_.dos ? 1 : 0);
    if (result < 0) {
        err_ << link::DescribeRecordFailure(result) << "\n";
        return kExitLink;
    }
    return kExitDone;
}

std::optional<std::string> Session::CommandOption(std::string_view name) const {
    const auto found = options_.commandOptions.find(name);
    if (found == options_.commandOptions.end()) return std::nullopt;
    return found->second;
}

std::string Session::RequiredOption(std::string_view name, const char* usage) const {
    auto value = CommandOption(name);
    if (!value) throw UsageError{catalog::Say(catalog::kUsageSynopsis, {usage})};
    return *value;
}

tables::Page Session::PageArgument(std::size_t index, tables::Transfer transfer) const {
    const tables::Page page = PageOption("PAGE", Argument(index));
    const tables::PageTable* table = tables::FindPageTable(page, options_.model);
    const std::string named =
        catalog::Say(catalog::kUsagePageNamed, {std::to_string(tables::PageIndex(page)), PageCaption(page)});
    const std::string model(tables::ModelName(options_.model));
    if (table == nullptr) throw UsageError{catalog::Say(catalog::kUsageNoTable, {named})};
    if (transfer == tables::Transfer::Clear && !table->cleared) {
        throw UsageError{catalog::Say(catalog::kUsageNoClear, {named, model})};
    }
    // A page the model's window never shows is not the model's: its table number belongs to
    // another of the model's tables (page 5 of the Datecs MP-50.43 would write its operators).
    if (!tables::ShownForModel(page, options_.model)) {
        throw UsageError{catalog::Say(catalog::kUsageNotAPage, {named, model})};
    }
    return page;
}

void Session::RefuseIntervalOffGoods(tables::Page page) const {
    if (options_.interval && page != tables::Page::Goods) throw UsageError{catalog::Say(catalog::kUsageIntervalGoods)};
}

int Session::RepeatsOption() const {
    const auto text = CommandOption("--repeats");
    if (!text) return logo::kDefaultLogoRepeats;
    const auto value = ParseInteger(*text);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        throw UsageError{catalog::Say(catalog::kUsageRepeats, {*text})};
    }
    return static_cast<int>(*value);
}

transfer::PageRun Session::MakePageRun(tables::Page page) const {
    transfer::PageRun run;
    run.page = page;
    run.model = options_.model;
    run.registerNumber = options_.number;
    run.dosEncoding = options_.dos;
    run.interval = options_.interval;
    return run;
}

transfer::RegisterLinkCalls Session::LinkCalls() const { return transfer::RegisterLinkCalls(*link_); }

transfer::PromptChoice Session::OnErrorChoice() const {
    if (options_.onError == "skip") return transfer::PromptChoice::Skip;
    if (options_.onError == "retry") return transfer::PromptChoice::Retry;
    return transfer::PromptChoice::Finish;
}

int Session::Deliver(const std::optional<std::string>& path, const std::string& bytes) {
    if (!path) {
        out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out_.flush();
        return kExitDone;
    }
    if (const auto failure = files::ReplaceFile(files::PathFromUtf8(*path), bytes)) {
        PrintFileFailure(err_, *failure, *path);
        return kExitFile;
    }
    return kExitDone;
}

int Session::ReadPage() {
    ExpectArguments(1, "read PAGE [--out FILE] [--interval START END FIRST]");
    const tables::Page page = PageArgument(0, tables::Transfer::Read);
    RefuseIntervalOffGoods(page);
    const auto out = CommandOption("--out");
    if (const auto refused = out ? files::CheckFileCreation(files::PathFromUtf8(*out)) : std::nullopt) {
        PrintFileFailure(err_, *refused, *out);
        return kExitFile;
    }
    if (options_.interval) {
        const transfer::IntervalCheck check = transfer::CheckReadInterval(*options_.interval, options_.model);
        if (!check.Ok()) {
            err_ << transfer::DescribeIntervalRefusal(*check.refusal) << "\n";
            return kExitBadData;
        }
    }
    if (const int status = Connect(); status != kExitDone) return status;

    files::PageTexts texts = files::EmptyPageTexts(page, options_.model);
    transfer::EditMap edits;
    ConsoleTableTransfer run(*link_, OnErrorChoice(), err_);
    const Outcome outcome = run.Engine().Read(MakePageRun(page), {&texts.grid, &edits});
    // A run that ended early leaves most rows unread; as a file they would later write empty
    // records over the register's own, so nothing is written. Records given up with --on-error
    // skip were asked for and are left empty.
    if (outcome.status != Status::TableDone && outcome.status != Status::ParametersDone) return Finish(err_, outcome);
    // The file is written before the run's result is told: a read whose file could not be written
    // has not done what it was asked, and must not first say that it succeeded.
    texts.edits = edits.Texts();
    if (const int delivered = Deliver(out, files::WritePageFile(page, options_.model, texts)); delivered != kExitDone) {
        return delivered;
    }
    return Finish(err_, outcome);
}

int Session::WritePage() {
    constexpr const char* kUsageText = "write PAGE --in FILE [--interval START END FIRST] [--any-file]";
    ExpectArguments(1, kUsageText);
    const tables::Page page = PageArgument(0, tables::Transfer::Write);
    int status = kExitDone;
    std::optional<files::PageTexts> texts = LoadWriteFile(page, kUsageText, status);
    if (!texts) return status;
    if (const int connected = Connect(); connected != kExitDone) return connected;

    transfer::EditMap edits(texts->edits);
    ConsoleTableTransfer run(*link_, OnErrorChoice(), err_);
    return Finish(err_, run.Engine().Write(MakePageRun(page), {&texts->grid, &edits}));
}

std::optional<files::PageTexts> Session::LoadWriteFile(tables::Page page, const char* usage, int& status) {
    RefuseIntervalOffGoods(page);
    const std::string in = RequiredOption("--in", usage);
    std::optional<transfer::CodingInterval> interval;
    if (options_.interval) {
        const transfer::IntervalCheck check = transfer::CheckWriteInterval(*options_.interval);
        if (!check.Ok()) {
            err_ << transfer::DescribeIntervalRefusal(*check.refusal) << "\n";
            status = kExitBadData;
            return std::nullopt;
        }
        interval = check.interval;
    }
    status = kExitFile;
    std::error_code readError;
    const auto bytes = files::ReadFileLines(files::PathFromUtf8(in), files::PageFileLines(page, options_.model),
                                            files::kLongestTableLine, &readError);
    if (!bytes) {
        PrintFileFailure(err_, files::WithSystemReason(files::OpenFailure(), readError), in);
        return std::nullopt;
    }
    // Without a dialog that offers only the page's kind, a file of another page is easily named; its
    // lines would be written over the page's records.
    if (!CommandOption("--any-file")) {
        if (const auto otherPage = files::CheckFileForPage(page, in, *bytes)) {
            PrintFileFailure(err_, *otherPage, in);
            err_ << catalog::Say(catalog::kCliAnyFileHint) << "\n";
            return std::nullopt;
        }
    }
    files::PageTexts texts = files::EmptyPageTexts(page, options_.model);
    const files::TableFileRead read = files::ReadPageFile(page, options_.model, *bytes, texts);
    // A goods file may hold fewer rows than the model's table when the interval takes only rows it
    // holds; otherwise a short file would write empty records over the register's own.
    const bool enoughRows = interval && read.failure && files::IsEarlyEnd(*read.failure) && interval->end <= read.rows;
    if (read.failure && !enoughRows) {
        // A file that ends before the interval's last row is short by the interval's count, not by
        // the model's table.
        const bool shortForInterval = interval && files::IsEarlyEnd(*read.failure);
        if (shortForInterval) {
            files::FileFailure shortFile = files::RecordCountFailure(read.rows, interval->end);
            shortFile.detail = catalog::Say(
                catalog::kCliIntervalLines,
                {std::to_string(interval->start), std::to_string(interval->end), std::to_string(interval->first)});
            PrintFileFailure(err_, shortFile, in);
        } else {
            PrintFileFailure(err_, *read.failure, in);
        }
        return std::nullopt;
    }
    status = kExitDone;
    return texts;
}

int Session::ClearPage() {
    ExpectArguments(1, "clear PAGE [--password DIGITS]");
    const tables::Page page = PageArgument(0, tables::Transfer::Clear);
    const std::string password = CommandOption("--password").value_or(std::string(tables::kDefaultClearPassword));
    // The password goes into the operator records only; elsewhere it is not used, nor checked.
    if (page == tables::Page::Operators && !transfer::IsValidClearPassword(password)) {
        err_ << catalog::Say(catalog::kRunBadPassword) << "\n";
        return kExitBadData;
    }
    if (const int status = Connect(); status != kExitDone) return status;

    ConsoleTableTransfer run(*link_, OnErrorChoice(), err_);
    return Finish(err_, run.Engine().Clear(MakePageRun(page), password));
}

int Session::LogoWrite() {
    ExpectArguments(1, "logo-write BMP [--repeats N]");
    const std::string path = Argument(0);
    const int repeats = RepeatsOption();
    std::error_code readError;
    const auto bytes = files::ReadFileStart(files::PathFromUtf8(path), LargestBmpFile(), &readError);
    if (!bytes) {
        PrintFileFailure(err_, files::WithSystemReason(files::OpenFailure(), readError), path);
        return kExitFile;
    }
    std::string error;
    const auto picture = ReadBmpPicture(*bytes, error);
    if (!picture) {
        err_ << error << " (" << path << ")\n";
        return kExitFile;
    }
    if (const int status = ReadyForLogo(repeats); status != kExitDone) return status;

    transfer::RegisterLinkCalls calls = LinkCalls();
    ConsoleLogoView view;
    logo::LogoTransfer transfer(calls, view);
    return Finish(err_, transfer.Write(*picture, options_.model, options_.number, repeats));
}

int Session::ReadyForLogo(int repeats) {
    if (repeats < 0) {
        Outcome refused;
        refused.status = Status::LogoBadRepeats;
        return Finish(err_, refused);
    }
    return Connect();
}

int Session::LogoRead() {
    ExpectArguments(1, "logo-read BMP [--repeats N]");
    const std::string path = Argument(0);
    const int repeats = RepeatsOption();
    if (const auto refused = files::CheckFileCreation(files::PathFromUtf8(path))) {
        PrintFileFailure(err_, *refused, path);
        return kExitFile;
    }
    if (const int status = ReadyForLogo(repeats); status != kExitDone) return status;

    transfer::RegisterLinkCalls calls = LinkCalls();
    ConsoleLogoView view;
    logo::LogoTransfer transfer(calls, view);
    logo::Picture picture;
    const Outcome outcome = transfer.Read(picture, options_.number, repeats);
    if (outcome.status != Status::LogoDone && outcome.status != Status::LogoFailed) return Finish(err_, outcome);
    // Rows whose record failed stay white; the picture is saved all the same, as the window shows it.
    // It is saved before the result is told, so that a file that could not be written is never
    // preceded by the word that the logo was read.
    if (const int delivered = Deliver(path, logo::EncodeMonochromeBmp(picture)); delivered != kExitDone) {
        return delivered;
    }
    return Finish(err_, outcome);
}

int Session::Reports() {
    ExpectArguments(0, "reports [--dir DIR] [--separator C] [--only art,otd,grp,operat,nalog,opl,operac]");
    reports::ReportRunRequest request;
    request.ticked.fill(true);
    if (const auto only = CommandOption("--only")) {
        const auto ticked = reports::ParseReportList(*only);
        if (!ticked) {
            throw UsageError{catalog::Say(catalog::kUsageOnly, {*only})};
        }
        request.ticked = *ticked;
    }
    request.directory = CommandOption("--dir").value_or(std::string());
    if (const auto separator = CommandOption("--separator")) {
        const auto converted = text::Utf8ToCp1251(*separator);
        if (!converted.ok || converted.bytes.size() > 1) {
            throw UsageError{catalog::Say(catalog::kUsageSeparator, {*separator})};
        }
        request.separatorText = converted.bytes;
    }
    request.model = options_.model;
    request.dosEncoding = options_.dos;
    if (const int status = Connect(); status != kExitDone) return status;

    transfer::TransferFlags flags;
    transfer::RegisterLinkCalls calls = LinkCalls();
    ConsolePrompt prompt(OnErrorChoice(), err_, *link_);
    ConsoleReportView view(err_);
    reports::ReportTransfer run(calls, prompt, flags, view);
    const Outcome outcome = run.Run(request, options_.number);
    return Finish(err_, outcome, outcome.stoppedIn ? view.Path() : std::string_view());
}

int Session::GoodsBase() {
    constexpr const char* kUsageText = "goodbase --in FILE --out FILE";
    ExpectArguments(0, kUsageText);
    const std::string in = RequiredOption("--in", kUsageText);
    const std::string out = RequiredOption("--out", kUsageText);
    constexpr tables::Page kGoods = tables::Page::Goods;
    std::error_code readError;
    const auto bytes = files::ReadFileLines(files::PathFromUtf8(in), files::PageFileLines(kGoods, options_.model),
                                            files::kLongestTableLine, &readError);
    if (!bytes) {
        PrintFileFailure(err_, files::WithSystemReason(files::OpenFailure(), readError), in);
        return kExitFile;
    }
    files::PageTexts goods = files::EmptyPageTexts(kGoods, options_.model);
    // A goods file that ends early fills the rows it has, as it does in the window, and the goods
    // base is made of those rows; the message still tells the engineer how many there were. A file
    // that is no goods file at all (a bad line, a binary file, another code page) gives no base.
    const files::TableFileRead read = files::ReadPageFile(kGoods, options_.model, *bytes, goods);
    if (read.failure) PrintFileFailure(err_, *read.failure, in);
    if (read.failure && !files::IsEarlyEnd(*read.failure)) return kExitFile;
    return Deliver(out, sdcard::WriteGoodsBase(goods.grid));
}

int Session::Sales() {
    constexpr const char* kUsageText = "sales --dir DIR --out FILE";
    ExpectArguments(0, kUsageText);
    const std::string directory = RequiredOption("--dir", kUsageText);
    const std::string out = RequiredOption("--out", kUsageText);
    files::Grid grid(sdcard::kSalesRows + 1, sdcard::kSalesColumns + 1);
    const sdcard::SalesLoad load = sdcard::LoadSalesBaseFromDirectory(directory, grid);
    if (load.failure) {
        PrintFileFailure(err_, *load.failure, directory);
        return kExitFile;
    }
    return Deliver(out, sdcard::WriteSalesExport(grid));
}

// Progress of a profile run on the error stream: a line at each page and every kProgressEvery
// records, with the time left; an interrupt acts as "Стоп", and so does a stream that can no
// longer be written (its reader has gone): the run ends, cleaning up, rather than going on unseen.
class ConsoleProfileView final : public profile::ProfileView {
public:
    ConsoleProfileView(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}
    void SetRun(profile::ProfileRun* run) { run_ = run; }
    void PageStarted(const profile::ProfileProgress& p) override {
        err_ << catalog::Say(catalog::kCliProgressPage, {std::to_string(tables::PageIndex(p.page)), PageCaption(p.page),
                                                         std::to_string(p.pagesDone + 1), std::to_string(p.pagesTotal)})
             << "\n";
    }
    void Progress(const profile::ProfileProgress& p) override {
        if (p.recordsDone - printed_ < kProgressEvery) return;
        printed_ = p.recordsDone;
        err_ << catalog::Say(catalog::kCliProgressRecords,
                             {std::to_string(p.recordsDone), std::to_string(p.recordsTotal)});
        if (p.secondsLeft) {
            const long seconds = static_cast<long>(*p.secondsLeft + 0.5);
            err_ << catalog::Say(catalog::kCliProgressLeft, {std::to_string(seconds)});
        }
        err_ << "\n";
    }
    void ProcessEvents() override {
        const bool ended = InterruptAsStop::Requested() || !out_.good() || !err_.good();
        if (ended && !stopPressed_ && run_ != nullptr) {
            stopPressed_ = true;
            run_->Stop();
        }
    }

private:
    std::ostream& out_;
    std::ostream& err_;
    profile::ProfileRun* run_ = nullptr;
    long printed_ = 0;
    bool stopPressed_ = false;
};

// The pages a profile run went through and why it ended when it ended early, as the core words
// them; the exit status of the run.
int FinishProfile(std::ostream& err, const profile::ProfileResult& result, std::size_t pagesAsked) {
    for (const std::string& line : profile::DescribeProfileResult(result, pagesAsked)) err << line << "\n";
    switch (result.end) {
        case profile::RunEnd::Done: return result.recordsGivenUp > 0 ? kExitSkipped : kExitDone;
        case profile::RunEnd::Stopped: return kExitStopped;
        case profile::RunEnd::FileFailed: return kExitFile;
        case profile::RunEnd::PageFailed: {
            // A page that went through with records given up ends a backup or a comparison, which
            // need every record: the register failed those records, and the run did not complete.
            const int status = result.pageOutcome ? ExitStatus(*result.pageOutcome) : kExitStopped;
            return status == kExitDone || status == kExitSkipped ? kExitLink : status;
        }
    }
    return kExitStopped;
}

std::optional<profile::ProfileResult> Session::RunProfile(const ProfileBody& body, int& status) {
    status = Connect();
    if (status != kExitDone) return std::nullopt;
    transfer::TransferFlags flags;
    transfer::RegisterLinkCalls calls = LinkCalls();
    ConsolePrompt prompt(OnErrorChoice(), err_, *link_);
    ConsoleProfileView view(out_, err_);
    // Every interrupt is only noted: a backup stopped by a second one still removes its work folder.
    InterruptAsStop interrupt(true);
    profile::ProfileRun run(calls, prompt, flags, &view);
    view.SetRun(&run);
    return body(run, {options_.model, options_.number, options_.dos});
}

std::vector<tables::Page> Session::ProfilePagesOption() const {
    const auto list = CommandOption("--pages");
    if (!list) return profile::ProfilePages(options_.model);
    std::string error;
    const auto pages = profile::ParsePageList(*list, options_.model, error);
    if (!pages) throw UsageError{catalog::Say(catalog::kUsagePages, {error})};
    return *pages;
}

int Session::Backup() {
    ExpectArguments(1, "backup DIR [--pages LIST] [--force]");
    const std::string folder = Argument(0);
    const std::vector<tables::Page> pages = ProfilePagesOption();
    if (const auto refused =
            profile::CheckBackupTarget(files::PathFromUtf8(folder), CommandOption("--force").has_value())) {
        err_ << *refused << "\n";
        return kExitFile;
    }
    int status = kExitDone;
    const auto result = RunProfile(
        [&](profile::ProfileRun& run, const profile::RunRequest& on) {
            return run.Backup(on, pages, files::PathFromUtf8(folder), CommandOption("--force").has_value());
        },
        status);
    return result ? FinishProfile(err_, *result, pages.size()) : status;
}

std::optional<profile::LoadedProfile> Session::LoadProfileOption(const std::string& folder, bool restore, int& status) {
    profile::LoadRequest request{options_.model, options_.dos, std::nullopt, CommandOption("--trust-files").has_value(),
                                 restore && CommandOption("--any-file").has_value()};
    if (CommandOption("--pages")) request.pages = ProfilePagesOption();
    profile::LoadedProfile loaded = profile::LoadProfile(files::PathFromUtf8(folder), request);
    if (!loaded.Ok()) {
        for (const auto& line : profile::DescribeRefusal(*loaded.refusal)) err_ << line << "\n";
        // Records that cannot be sent are bad data for a restore; a comparison only reads them.
        const profile::Refusal reason = loaded.refusal->reason;
        const bool badData = reason == profile::Refusal::OtherModel || (restore && reason == profile::Refusal::BadData);
        status = badData ? kExitBadData : kExitFile;
        return std::nullopt;
    }
    status = kExitDone;
    return loaded;
}

int Session::Restore() {
    ExpectArguments(1, "restore DIR [--pages LIST] [--clear-first] [--trust-files] [--any-file]");
    const std::string folder = Argument(0);
    int status = kExitDone;
    const std::optional<profile::LoadedProfile> loaded = LoadProfileOption(folder, true, status);
    if (!loaded) return status;
    const auto result = RunProfile(
        [&](profile::ProfileRun& run, const profile::RunRequest& on) {
            return run.Restore(on, *loaded, CommandOption("--clear-first").has_value());
        },
        status);
    return result ? FinishProfile(err_, *result, loaded->pages.size()) : status;
}

int Session::Diff() {
    ExpectArguments(1, "diff DIR [--pages LIST] [--trust-files]");
    const std::string folder = Argument(0);
    int status = kExitDone;
    const std::optional<profile::LoadedProfile> loaded = LoadProfileOption(folder, false, status);
    if (!loaded) return status;
    const auto result = RunProfile(
        [&](profile::ProfileRun& run, const profile::RunRequest& on) { return run.Diff(on, *loaded); }, status);
    if (!result) return status;
    // One line per record that differs: page, record, the register's text, the profile's text.
    // A reader that stops reading (`| head`) ends the list.
    for (const auto& difference : result->differences) {
        out_ << text::Cp1251ToUtf8(profile::DifferenceLine(difference)) << "\n";
        if (!out_.flush()) break;
    }
    status = FinishProfile(err_, *result, loaded->pages.size());
    if (status != kExitDone) return status;
    err_ << profile::DescribeDifferenceCount(result->differences.size()) << "\n";
    return result->differences.empty() ? kExitDone : kExitDifferent;
}

const CommandEntry* FindCommand(std::string_view name);

// The commands fleet runs on every register of its list, and its own options.
constexpr std::array<std::string_view, 7> kFleetCommands = {"probe", "backup", "restore", "diff",
                                                            "write", "read",   "clear"};
constexpr std::array<std::string_view, 4> kFleetOptions = {"--jobs", "--retry", "--only-failed", "--report"};

// Seconds as the summary and the report show them: one decimal.
std::string SecondsText(double seconds) {
    std::array<char, 32> text{};
    const auto [end, error] =
        std::to_chars(text.data(), text.data() + text.size(), seconds < 0 ? 0.0 : seconds, std::chars_format::fixed, 1);
    return error == std::errc() ? std::string(text.data(), end) : std::string("0.0");
}

std::string PageNumbers(const std::vector<tables::Page>& pages) {
    std::string text;
    for (const tables::Page page : pages) text += (text.empty() ? "" : " ") + std::to_string(tables::PageIndex(page));
    return text;
}

// The characters of UTF-8 text, each sequence counted as one.
std::size_t ShownWidth(const std::string& text) {
    std::size_t shown = 0;
    for (const char c : text) shown += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return shown;
}

// Text padded with spaces to `width` characters.
std::string Padded(const std::string& text, std::size_t width) {
    const std::size_t shown = ShownWidth(text);
    return text + std::string(width > shown ? width - shown : 0, ' ');
}

// The closing table of a fleet run on the output: port, number, result, pages done and time, a
// column each; for the commands that write, what each register that did not succeed holds of it;
// then the registers that did not succeed.
void PrintFleetSummary(std::ostream& out, const std::vector<fleet::TargetResult>& results, bool writes) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> head;
    const std::string heading(catalog::Words(catalog::kCliFleetSummaryHead));
    for (std::size_t from = 0;;) {
        const std::size_t tab = heading.find('\t', from);
        head.push_back(heading.substr(from, tab - from));
        if (tab == std::string::npos) break;
        from = tab + 1;
    }
    rows.push_back(head);
    for (const fleet::TargetResult& result : results) {
        const std::string pages = PageNumbers(result.result.pagesDone);
        rows.push_back({result.target.port, std::to_string(result.target.number),
                        std::string(fleet::VerdictWord(result.result.verdict)), pages.empty() ? "-" : pages,
                        SecondsText(result.seconds)});
    }
    std::vector<std::size_t> widths(head.size(), 0);
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size() && i < widths.size(); ++i) {
            widths[i] = std::max(widths[i], ShownWidth(row[i]));
        }
    }
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i)
            line += i + 1 < row.size() ? Padded(row[i], widths[i] + 2) : row[i];
        out << line << "\n";
    }
    std::string failed;
    for (const fleet::TargetResult& result : results) {
        if (result.result.verdict == fleet::Verdict::Ok) continue;
        const std::string name = result.target.port + " " + std::to_string(result.target.number);
        failed += (failed.empty() ? "" : ", ") + name;
        if (!writes) continue;
        out << (result.result.pagesWritten.empty()
                    ? catalog::Say(catalog::kCliFleetNothingWritten, {name})
                    : catalog::Say(catalog::kCliFleetWritten, {name, PageNumbers(result.result.pagesWritten)}))
            << "\n";
    }
    if (!failed.empty()) out << catalog::Say(catalog::kCliFleetFailed, {failed}) << "\n";
}

int Session::Fleet() {
    constexpr const char* kUsageText =
        "fleet LIST [--jobs N] [--retry N] [--only-failed REPORT.csv] [--report FILE.csv] COMMAND [ARGS]";
    if (options_.words.size() < 3) throw UsageError{catalog::Say(catalog::kUsageSynopsis, {kUsageText})};
    // The list names each register's port, speed and number.
    for (const auto& [given, name] :
         {std::pair(!options_.port.empty(), "--port"), std::pair(options_.speedGiven, "--speed"),
          std::pair(options_.numberGiven, "--number")}) {
        if (given) throw UsageError{catalog::Say(catalog::kUsageFleetConnection, {name})};
    }
    const std::string listPath = options_.words[1];
    const std::string name = options_.words[2];
    const CommandEntry* command = FindCommand(name);
    if (command == nullptr || std::find(kFleetCommands.begin(), kFleetCommands.end(), name) == kFleetCommands.end()) {
        throw UsageError{catalog::Say(catalog::kUsageFleetCommand, {name})};
    }
    const auto takes = [&](std::string_view option) {
        return std::find(command->options.begin(), command->options.end(), option) != command->options.end() ||
               std::find(kFleetOptions.begin(), kFleetOptions.end(), option) != kFleetOptions.end();
    };
    for (const auto& [option, value] : options_.commandOptions) {
        if (!takes(option)) throw UsageError{catalog::Say(catalog::kUsageNotTaken, {"fleet " + name, option})};
    }
    if (options_.interval && !takes("--interval")) {
        throw UsageError{catalog::Say(catalog::kUsageNotTaken, {"fleet " + name, "--interval"})};
    }
    fleet::RunOptions runOptions;
    if (const auto jobs = CommandOption("--jobs")) runOptions.jobs = IntegerOption("--jobs", *jobs, 1, 999);
    if (const auto retry = CommandOption("--retry")) runOptions.retries = IntegerOption("--retry", *retry, 0, 99);
    // From here on the words are the command's, as if it had been given alone.
    options_.words.erase(options_.words.begin(), options_.words.begin() + 2);

    // The command's own arguments, checked before any file is read.
    const fleet::ProfileJobOptions jobOptions{options_.model, options_.dos, OnErrorChoice()};
    fleet::PageJobOptions pageOptions{jobOptions, tables::Page::Goods, options_.interval};
    std::string folder;
    std::vector<tables::Page> pages;
    if (name == "probe") {
        ExpectArguments(0, "fleet LIST probe");
    } else if (name == "backup" || name == "restore" || name == "diff") {
        ExpectArguments(1, name == "backup" ? "fleet LIST backup DIR [--pages LIST] [--force]"
                           : name == "restore"
                               ? "fleet LIST restore DIR [--pages LIST] [--clear-first] [--trust-files] "
                                 "[--any-file]"
                               : "fleet LIST diff DIR [--pages LIST] [--trust-files]");
        folder = Argument(0);
        if (name == "backup") pages = ProfilePagesOption();
    } else if (name == "write") {
        ExpectArguments(1, "fleet LIST write PAGE --in FILE [--interval START END FIRST] [--any-file]");
        pageOptions.page = PageArgument(0, tables::Transfer::Write);
    } else if (name == "read") {
        constexpr const char* kReadUsage = "fleet LIST read PAGE --out DIR [--interval START END FIRST]";
        ExpectArguments(1, kReadUsage);
        pageOptions.page = PageArgument(0, tables::Transfer::Read);
        RefuseIntervalOffGoods(pageOptions.page);
        folder = RequiredOption("--out", kReadUsage);
    } else {
        ExpectArguments(1, "fleet LIST clear PAGE [--password DIGITS]");
        pageOptions.page = PageArgument(0, tables::Transfer::Clear);
    }

    // The list, every line of it, before anything is sent.
    std::error_code readError;
    const auto listText = files::ReadFileStart(files::PathFromUtf8(listPath), std::size_t{1} << 20, &readError);
    if (!listText) {
        PrintFileFailure(err_, files::WithSystemReason(files::OpenFailure(), readError), listPath);
        return kExitFile;
    }
    const fleet::FleetList list = fleet::ReadFleetList(*listText);
    if (!list.Ok()) {
        err_ << list.refusal->message << " (" << listPath << ")\n";
        return kExitUsage;
    }
    std::vector<fleet::Target> targets = list.targets;
    if (const auto reportPath = CommandOption("--only-failed")) {
        const auto reportText =
            files::ReadFileStart(files::PathFromUtf8(*reportPath), std::size_t{16} << 20, &readError);
        if (!reportText) {
            PrintFileFailure(err_, files::WithSystemReason(files::OpenFailure(), readError), *reportPath);
            return kExitFile;
        }
        const fleet::FleetList failed = fleet::ReadFailedTargets(*reportText);
        if (!failed.Ok()) {
            err_ << failed.refusal->message << " (" << *reportPath << ")\n";
            return kExitUsage;
        }
        // The registers of the list that the report names as not done, with the list's speeds.
        std::erase_if(targets, [&](const fleet::Target& target) {
            return std::none_of(failed.targets.begin(), failed.targets.end(), [&](const fleet::Target& named) {
                return named.port == target.port && named.number == target.number;
            });
        });
        if (targets.empty()) {
            err_ << catalog::Say(catalog::kCliFleetNoneFailed, {*reportPath}) << "\n";
            return kExitDone;
        }
    }
    const auto report = CommandOption("--report");
    if (const auto refused = report ? files::CheckFileCreation(files::PathFromUtf8(*report)) : std::nullopt) {
        PrintFileFailure(err_, *refused, *report);
        return kExitFile;
    }

    // What every register is given, loaded and checked once.
    int status = kExitDone;
    std::optional<profile::LoadedProfile> loaded;
    std::optional<files::PageTexts> texts;
    std::unique_ptr<fleet::FleetJob> job;
    if (name == "probe") {
        job = fleet::ProbeJob(options_.model);
    } else if (name == "backup") {
        const fs::path root = files::PathFromUtf8(folder);
        std::error_code made;
        fs::create_directories(root, made);
        for (const fleet::Target& target : targets) {
            if (const auto refused = profile::CheckBackupTarget(fleet::TargetFolder(root, target),
                                                                CommandOption("--force").has_value())) {
                err_ << *refused << "\n";
                return kExitFile;
            }
        }
        job = fleet::BackupJob(jobOptions, pages, root, CommandOption("--force").has_value());
    } else if (name == "restore" || name == "diff") {
        loaded = LoadProfileOption(folder, name == "restore", status);
        if (!loaded) return status;
        job = name == "restore" ? fleet::RestoreJob(jobOptions, *loaded, CommandOption("--clear-first").has_value())
                                : fleet::DiffJob(jobOptions, *loaded);
    } else if (name == "write") {
        texts = LoadWriteFile(pageOptions.page, "fleet LIST write PAGE --in FILE", status);
        if (!texts) return status;
        job = fleet::WritePageJob(pageOptions, *texts);
    } else if (name == "read") {
        if (options_.interval) {
            const transfer::IntervalCheck check = transfer::CheckReadInterval(*options_.interval, options_.model);
            if (!check.Ok()) {
                err_ << transfer::DescribeIntervalRefusal(*check.refusal) << "\n";
                return kExitBadData;
            }
        }
        const fs::path root = files::PathFromUtf8(folder);
        std::error_code made;
        fs::create_directories(root, made);
        for (const fleet::Target& target : targets) {
            const fs::path file = fleet::TargetPageFile(root, target, pageOptions.page);
            if (const auto refused = files::CheckFileCreation(file)) {
                PrintFileFailure(err_, *refused, files::PathToUtf8(file));
                return kExitFile;
            }
        }
        job = fleet::ReadPageJob(pageOptions, root);
    } else {
        const std::string password = CommandOption("--password").value_or(std::string(tables::kDefaultClearPassword));
        if (pageOptions.page == tables::Page::Operators && !transfer::IsValidClearPassword(password)) {
            err_ << catalog::Say(catalog::kRunBadPassword) << "\n";
            return kExitBadData;
        }
        job = fleet::ClearPageJob(pageOptions, password);
    }

    // The run, with an interrupt as "Стоп" for every register: a watcher passes it on, since the
    // registers' threads only ask the run whether it was stopped.
    ConsoleFleetView view(err_, targets, &err_ == &std::cerr && ErrorStreamIsTerminal());
    fleet::FleetRun run(
        fleet::SystemConnector(services_.opener, link::SystemPlatform(), options_.model, options_.trace, "orvanta-cli"),
        *job, &view);
    InterruptAsStop interrupt(true);
    std::mutex doneMutex;
    std::condition_variable doneChanged;
    bool done = false;
    std::thread watcher([&] {
        std::unique_lock lock(doneMutex);
        while (!doneChanged.wait_for(lock, std::chrono::milliseconds(50), [&] { return done; })) {
            if (InterruptAsStop::Requested() || !out_.good()) run.Stop();
        }
    });
    const std::vector<fleet::TargetResult> results = run.Run(targets, runOptions);
    {
        std::lock_guard lock(doneMutex);
        done = true;
    }
    doneChanged.notify_all();
    watcher.join();

    PrintFleetSummary(out_, results, name == "restore" || name == "write" || name == "clear");
    out_.flush();
    if (report) {
        if (const auto failure = files::ReplaceFile(files::PathFromUtf8(*report), fleet::WriteFleetReport(results))) {
            PrintFileFailure(err_, *failure, *report);
            return kExitFile;
        }
    }
    // Every register that did not succeed, failed or stopped, is one exit status: 5.
    return fleet::AllOk(results) ? kExitDone : kExitStopped;
}

// The commands, in the order --help lists them: the name, the handler, the options it takes,
// what its first plain argument is, and its lines in --help. The bash completion and the manual
// page are checked against this table by the tests, so that none of them drifts from the others.
const CommandEntry kCommands[] = {
    {"ports", &Session::Ports, {"--names"}, Operand::None, &catalog::kHelpPorts},
    {"detect", &Session::Detect, {"--ports", "--speeds", "--numbers", "--all"}, Operand::None, &catalog::kHelpDetect},
    {"probe", &Session::Probe, {}, Operand::None, &catalog::kHelpProbe},
    {"frame", &Session::Frame, {}, Operand::None, &catalog::kHelpFrame},
    {"read-record", &Session::ReadRecord, {}, Operand::None, &catalog::kHelpReadRecord},
    {"write-record", &Session::WriteRecord, {}, Operand::None, &catalog::kHelpWriteRecord},
    {"read", &Session::ReadPage, {"--out", "--interval"}, Operand::Page, &catalog::kHelpRead},
    {"write", &Session::WritePage, {"--in", "--interval", "--any-file"}, Operand::Page, &catalog::kHelpWrite},
    {"clear", &Session::ClearPage, {"--password"}, Operand::Page, &catalog::kHelpClear},
    {"logo-write", &Session::LogoWrite, {"--repeats"}, Operand::File, &catalog::kHelpLogoWrite},
    {"logo-read", &Session::LogoRead, {"--repeats"}, Operand::File, &catalog::kHelpLogoRead},
    {"reports", &Session::Reports, {"--dir", "--separator", "--only"}, Operand::None, &catalog::kHelpReports},
    {"goodbase", &Session::GoodsBase, {"--in", "--out"}, Operand::None, &catalog::kHelpGoodbase},
    {"sales", &Session::Sales, {"--dir", "--out"}, Operand::None, &catalog::kHelpSales},
    {"backup", &Session::Backup, {"--pages", "--force"}, Operand::Folder, &catalog::kHelpBackup},
    {"restore",
     &Session::Restore,
     {"--pages", "--clear-first", "--trust-files", "--any-file"},
     Operand::Folder,
     &catalog::kHelpRestore},
    {"diff", &Session::Diff, {"--pages", "--trust-files"}, Operand::Folder, &catalog::kHelpDiff},
    // The options of fleet itself, then every option of the commands it runs; each is checked
    // against the command it is given with.
    {"fleet",
     &Session::Fleet,
     {"--jobs", "--retry", "--only-failed", "--report", "--pages", "--force", "--clear-first", "--trust-files",
      "--any-file", "--in", "--out", "--interval", "--password"},
     Operand::File,
     &catalog::kHelpFleet},
};

const CommandEntry* FindCommand(std::string_view name) {
    for (const CommandEntry& command : kCommands) {
        if (command.name == name) return &command;
    }
    return nullptr;
}

std::string HelpText() {
    // How a port is named on this system.
#ifdef _WIN32
    const catalog::Text& portLine = catalog::kHelpPortWindows;
#else
    const catalog::Text& portLine = catalog::kHelpPortPosix;
#endif
    std::string text = catalog::Say(catalog::kHelpHead, {catalog::Words(portLine)});
    for (const CommandEntry& command : kCommands) text += catalog::Words(*command.help);
    return text + std::string(catalog::Words(catalog::kHelpTail));
}

int Session::Run() {
    if (options_.words.empty()) throw UsageError{catalog::Say(catalog::kUsageNoCommand)};
    const CommandEntry* command = FindCommand(options_.words.front());
    if (command == nullptr) throw UsageError{catalog::Say(catalog::kUsageUnknownCommand, {options_.words.front()})};
    const auto takes = [&](std::string_view option) {
        return std::find(command->options.begin(), command->options.end(), option) != command->options.end();
    };
    for (const auto& [option, value] : options_.commandOptions) {
        if (!takes(option)) throw UsageError{catalog::Say(catalog::kUsageNotTaken, {command->name, option})};
    }
    if (options_.interval && !takes("--interval")) {
        throw UsageError{catalog::Say(catalog::kUsageNotTaken, {command->name, "--interval"})};
    }
    return (this->*command->run)();
}

}  // namespace

std::vector<CommandInfo> CommandList() {
    std::vector<CommandInfo> list;
    for (const CommandEntry& command : kCommands) {
        list.push_back({command.name, command.options, command.operand, command.help->source});
    }
    return list;
}

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, CliServices services) {
    // --lang holds for this run only, from its first word (the help and a refusal of the rest of
    // the command line included): the language is put back for a caller that runs more.
    struct RestoreLanguage {
        catalog::Language language = catalog::CurrentLanguage();
        ~RestoreLanguage() { catalog::SetLanguage(language); }
    } restore;
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] != "--lang") continue;
        if (const auto language = catalog::ParseLanguage(args[i + 1])) catalog::SetLanguage(*language);
        break;
    }
    for (const auto& arg : args) {
        if (arg == "--help" || arg == "-h") {
            out << HelpText();
            return kExitDone;
        }
        if (arg == "--version") {
            out << "orvanta-cli " << ProgramVersion() << " (" << ReleaseDate() << ")\n";
            return kExitDone;
        }
    }
    try {
        Session session(ParseOptions(args), out, err, std::move(services));
        return session.Run();
    } catch (const UsageError& error) {
        err << "orvanta-cli: " << error.message << "\n" << catalog::Words(catalog::kUsageTryHelp) << "\n";
        return kExitUsage;
    }
}

}  // namespace orvanta::cli
