#include "cli/cli.h"

#include <charconv>
#include <functional>
#include <map>
#include <memory>
#include <ostream>

#include "link/frame.h"
#include "link/link.h"
#include "link/messages.h"
#include "link/port_list.h"
#include "link/posix_port.h"
#include "link/trace.h"
#include "tables/models.h"
#include "ui/cp1251.h"

namespace orvanta::cli {

namespace {

constexpr const char* kUsage =
    "Usage: orvanta-cli [connection options] COMMAND [arguments]\n"
    "\n"
    "Connection options:\n"
    "  --port NAME|PATH      serial port (ttyUSB0, or a path such as a simulator's device)\n"
    "  --speed N             4800 (default), 9600, 14400, 19200, 28800, 38400, 56000, 57700, 115200\n"
    "  --number N            register number 1..99 (default 1)\n"
    "  --model NAME|0..4     Datecs MP-550T (default), Datecs MP-50 Junior, Neon, Datecs MP-50.43, Neon-W\n"
    "  --dos                 exchange texts in the register's character set (Datecs MP-50.43)\n"
    "  --trace FILE          write every byte sent and received to FILE\n"
    "  --on-error stop|skip|retry   what a record that fails ten times does (default stop)\n"
    "\n"
    "Commands:\n"
    "  ports                      list the serial ports present\n"
    "  probe                      check that the register answers\n"
    "  frame TEXT                 print the request frame of TEXT in hex\n"
    "  read-record T R            read record R of table T\n"
    "  write-record T R TEXT      write TEXT as record R of table T\n"
    "  --version                  print the version\n"
    "\n"
    "Exit status: 0 done, 1 wrong usage, 2 link or register failed, 3 file error,\n"
    "4 bad data refused before sending, 5 records given up or run stopped.\n";

struct Options {
    std::string port;
    int speed = 4800;
    int number = 1;
    tables::DeviceModel model = tables::DeviceModel::MP550T;
    bool dos = false;
    std::string trace;
    std::string onError = "stop";
    std::vector<std::string> words;   // the command and its arguments
};

struct UsageError {
    std::string message;
};

std::optional<long long> ParseInteger(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

int IntegerOption(const std::string& name, const std::string& text, long long low, long long high) {
    const auto value = ParseInteger(text);
    if (!value || *value < low || *value > high) {
        throw UsageError{name + " takes a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                         ", not \"" + text + "\""};
    }
    return static_cast<int>(*value);
}

Options ParseOptions(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool takesValue = arg == "--port" || arg == "--speed" || arg == "--number" || arg == "--model" ||
                                arg == "--trace" || arg == "--on-error";
        if (takesValue && i + 1 >= args.size()) throw UsageError{arg + " needs a value"};
        if (arg == "--port") {
            options.port = args[++i];
        } else if (arg == "--speed") {
            options.speed = IntegerOption(arg, args[++i], 1, 4000000);
        } else if (arg == "--number") {
            options.number = IntegerOption(arg, args[++i], 1, 99);
        } else if (arg == "--model") {
            const auto model = tables::ParseModel(args[++i]);
            if (!model) throw UsageError{"unknown model \"" + args[i] + "\""};
            options.model = *model;
        } else if (arg == "--dos") {
            options.dos = true;
        } else if (arg == "--trace") {
            options.trace = args[++i];
        } else if (arg == "--on-error") {
            options.onError = args[++i];
            if (options.onError != "stop" && options.onError != "skip" && options.onError != "retry") {
                throw UsageError{"--on-error takes stop, skip or retry"};
            }
        } else {
            options.words.push_back(arg);
        }
    }
    return options;
}

// One command's run: the parsed options, the output streams and, once opened, the link.
class Session {
public:
    Session(Options options, std::ostream& out, std::ostream& err)
        : options_(std::move(options)), out_(out), err_(err) {}
    ~Session() {
        if (link_ && link_->IsOpen()) link_->CloseLink();
    }

    int Run();

private:
    void ExpectArguments(std::size_t count, const char* usage) const {
        if (options_.words.size() != count + 1) throw UsageError{std::string("usage: orvanta-cli ") + usage};
    }
    std::string Argument(std::size_t index) const { return options_.words[index + 1]; }
    // Converts a UTF-8 argument to the register's Windows-1251 text; nothing when it cannot.
    std::optional<std::string> TextArgument(std::size_t index);
    // Opens the port and checks that the register answers; a negative exit status on failure.
    int Connect();

    int Ports();
    int Probe();
    int Frame();
    int ReadRecord();
    int WriteRecord();

    Options options_;
    std::ostream& out_;
    std::ostream& err_;
    std::unique_ptr<link::RegisterLink> link_;
};

std::optional<std::string> Session::TextArgument(std::size_t index) {
    const auto converted = ui::Utf8ToCp1251(Argument(index));
    if (!converted.ok) {
        err_ << "Символ \"" << converted.badCharacter << "\" (позиция " << converted.badIndex + 1
             << ") нельзя записать в кодировке Windows-1251\n";
        return std::nullopt;
    }
    return converted.bytes;
}

int Session::Connect() {
    if (options_.port.empty()) {
        const auto ports = link::ListSerialPorts();
        if (ports.empty()) throw UsageError{"no serial port found; name one with --port"};
        options_.port = ports.front();
    }
    std::shared_ptr<link::WireTrace> trace;
    if (!options_.trace.empty()) {
        trace = link::OpenWireTrace(options_.trace);
        if (!trace) {
            err_ << "Не удалось создать файл " << options_.trace << "\n";
            return kExitFile;
        }
    }
    link_ = std::make_unique<link::RegisterLink>(link::TracedOpener(link::OpenPosixPort, trace),
                                                 link::SystemPlatform());
    const int opened = link_->OpenLink(options_.port, options_.speed);
    if (opened < 0) {
        err_ << "Ошибка подключения: ";
        if (opened == link::kBadSpeed) {
            err_ << "скорость " << options_.speed << " не поддерживается\n";
        } else {
            err_ << link_->LastOpenMessage() << "\n";
        }
        return kExitLink;
    }
    if (link_->CheckPresence(options_.number) < 0) {
        err_ << "Касса не обнаружена\n";
        link_->CloseLink();
        return kExitLink;
    }
    return kExitDone;
}

int Session::Ports() {
    ExpectArguments(0, "ports");
    for (const auto& name : link::ListSerialPorts()) out_ << name << "\n";
    return kExitDone;
}

int Session::Probe() {
    ExpectArguments(0, "probe");
    if (const int status = Connect(); status != kExitDone) return status;
    out_ << tables::ModelName(options_.model) << " подключена\n";
    return kExitDone;
}

int Session::Frame() {
    ExpectArguments(1, "frame TEXT");
    const auto text = TextArgument(0);
    if (!text) return kExitBadData;
    if (text->find('\r') != std::string::npos || text->find('\0') != std::string::npos) {
        err_ << "Текст запроса не может содержать байты 0x0D и 0x00\n";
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
    out_ << ui::Cp1251ToUtf8(answer) << "\n";
    return kExitDone;
}

int Session::WriteRecord() {
    ExpectArguments(3, "write-record TABLE RECORD TEXT");
    const int table = IntegerOption("TABLE", Argument(0), 0, 99999);
    const int record = IntegerOption("RECORD", Argument(1), 0, 99999);
    const auto text = TextArgument(2);
    if (!text) return kExitBadData;
    if (text->find('\r') != std::string::npos || text->find('\0') != std::string::npos) {
        err_ << "Запись не может содержать байты 0x0D и 0x00\n";
        return kExitBadData;
    }
    if (link::WriteRequestText(table, record, *text).size() > link::kRequestTextLimit) {
        err_ << "Запись длиннее 196 байт\n";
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

int Session::Run() {
    if (options_.words.empty()) throw UsageError{"no command given"};
    const std::map<std::string, int (Session::*)()> commands = {
        {"ports", &Session::Ports},          {"probe", &Session::Probe},
        {"frame", &Session::Frame},          {"read-record", &Session::ReadRecord},
        {"write-record", &Session::WriteRecord},
    };
    const auto command = commands.find(options_.words.front());
    if (command == commands.end()) throw UsageError{"unknown command \"" + options_.words.front() + "\""};
    return (this->*command->second)();
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    for (const auto& arg : args) {
        if (arg == "--help" || arg == "-h") {
            out << kUsage;
            return kExitDone;
        }
        if (arg == "--version") {
            out << "orvanta-cli " << ORVANTA_VERSION << " (" << ORVANTA_RELEASE_DATE << ")\n";
            return kExitDone;
        }
    }
    try {
        Session session(ParseOptions(args), out, err);
        return session.Run();
    } catch (const UsageError& error) {
        err << "orvanta-cli: " << error.message << "\n" << "Try 'orvanta-cli --help'.\n";
        return kExitUsage;
    }
}

}  // namespace orvanta::cli
