/*
 * Turns the arguments into a SimOptions, or into one line that names the first mistake found, and
 * supplies the help text. ParseOptions walks the arguments once and looks each name up in a table
 * of flags and then in a table of options that take a value; the entries write straight into the
 * options being built. Numbers go through strict parsers that check the range before a value is
 * narrowed to its field. Rules that span several options are checked after the walk, so the order
 * of the arguments does not matter to them. Printing and the exit status are left to the caller.
 */
#include "sim/options.h"

#include <charconv>
#include <functional>
#include <limits>
#include <map>
#include <string_view>
#include <type_traits>

#include "sim/catalog.h"

namespace orvanta::sim {

namespace {

// Both bounds are inclusive. std::from_chars skips no leading space and takes no plus sign, so "
// 5" and "+5" are refused, while a minus sign is read and left to the range check.
std::optional<long> ParseWhole(const std::string& text, long low, long high) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing text: "12x" parses as 12 but stops at the x. A number too
    // large for a long comes back as an error, not as a wrapped value.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// Splits at the first colon, so "2:3:4" leaves "3:4" for the record and fails there, as does "2:"
// with its empty record. The model is not consulted: record 0 or a table the model lacks is
// accepted here.
std::optional<std::pair<int, int>> ParseTableRecord(const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) {
        return std::nullopt;
    }
    // The limit of nine digits keeps both numbers within an int, so the casts below lose nothing.
    const auto table = ParseWhole(text.substr(0, colon), 0, 999999999);
    const auto record = ParseWhole(text.substr(colon + 1), 0, 999999999);
    if (!table || !record) {
        return std::nullopt;
    }
    return std::pair{static_cast<int>(*table), static_cast<int>(*record)};
}

// A whole number from 0 to 65535.
std::optional<int> ParsePortNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The text is a view into the caller's string and need not end in a zero byte, since the size
    // sets where parsing stops. An empty port, as in "localhost:", is refused here and does not
    // count as 0.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < 0 || value > 65535) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// Checks only the shape of the text and the port's range; the host is neither looked up nor
// checked for being a real address. The result holds its own copy of the host, so it does not
// depend on the argument staying alive.
std::optional<ListenAddress> ParseListenAddress(const std::string& text) {
    std::string_view rest(text);
    ListenAddress address;
    if (rest.starts_with('[')) {
        // In "[::1]:0" the closing pair is found at 4, so the host is the 3 characters from 1,
        // "::1", and the port starts at 6. A position of 1 means empty brackets.
        const std::size_t close = rest.find("]:");
        if (close == std::string_view::npos || close == 1) {
            return std::nullopt;
        }
        address.host = std::string(rest.substr(1, close - 1));
        rest = rest.substr(close + 2);
    } else {
        // Without brackets just one colon may appear. "::1:4001" splits at its last colon, but the
        // "::1" before it still holds colons and is refused, because nothing would tell where such
        // an address ends and the port begins. An empty host, as in ":4001", is refused too.
        const std::size_t colon = rest.rfind(':');
        if (colon == std::string_view::npos || colon == 0 ||
            rest.substr(0, colon).find(':') != std::string_view::npos) {
            return std::nullopt;
        }
        address.host = std::string(rest.substr(0, colon));
        rest = rest.substr(colon + 1);
    }
    const auto port = ParsePortNumber(rest);
    if (!port) {
        return std::nullopt;
    }
    address.port = *port;
    return address;
}

// The result holds either options and an empty error, or no options and a message. The first
// mistake ends the parse, and whatever was set before it is discarded with the local options. When
// a valued option is repeated the last value wins, except for --error-record, which adds to what
// is there.
ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    SimOptions options;
    bool haveModel = false;
    bool haveNumber = false;
    std::string error;

    // Each option taking a value reads it with one of these; a false result names the mistake.
    using Setter = std::function<bool(const std::string&)>;
    // Builds a setter for a numeric field of whatever type the target has. The setter keeps a
    // reference to the field and copies of the bounds, so it must not outlive the options. The
    // bounds must fit the field's type, because the cast does not check; a refused value leaves
    // the field as it was.
    auto whole = [&](auto& target, long low, long high) -> Setter {
        return [&target, low, high](const std::string& value) {
            const auto parsed = ParseWhole(value, low, high);
            if (parsed) {
                target = static_cast<std::remove_reference_t<decltype(target)>>(*parsed);
            }
            return parsed.has_value();
        };
    };
    Faults& faults = options.config.faults;
    // Each entry pairs a setter with a description of the value it expects. The description ends
    // both the message for a missing value and the one for a bad value, so it has to change
    // together with the setter's bounds.
    const std::map<std::string, std::pair<Setter, const char*>> valued = {
        {"--model",
         {[&](const std::string& value) {
              const auto model = tables::ParseModel(value);
              if (model) {
                  options.config.model = static_cast<int>(*model);
                  // Model 0 is a valid choice, so the stored number alone cannot show whether
                  // --model was given.
                  haveModel = true;
              }
              return model.has_value();
          },
          "a model number 0 to 4 or a model name"}},
        {"--number",
         {[&](const std::string& value) {
              haveNumber = whole(options.config.number, 1, 99)(value);
              return haveNumber;
          },
          "a register number 1 to 99"}},
        {"--link",
         {[&](const std::string& value) {
              options.linkPath = value;
              // An empty path stands for no link in the options, so "--link=" is refused;
              // accepted, it would be the same as leaving the option out. --state follows the same
              // rule.
              return !value.empty();
          },
          "a path"}},
        {"--listen",
         {[&](const std::string& value) {
              options.listen = ParseListenAddress(value);
              return options.listen.has_value();
          },
          "HOST:PORT, the port 0 to 65535 (0 picks a free one)"}},
        {"--state",
         {[&](const std::string& value) {
              options.statePath = value;
              return !value.empty();
          },
          "a file name"}},
        {"--speed", {whole(options.speed, 1, 4000000), "bits per second, 1 to 4000000"}},
        {"--delay", {whole(options.delayMs, 0, 600000), "milliseconds, 0 to 600000"}},
        {"--byte-delay", {whole(options.byteDelayMs, 0, 600000), "milliseconds, 0 to 600000"}},
        {"--usb-frames", {whole(options.frameMs, 1, 1000), "milliseconds, 1 to 1000"}},
        {"--usb-latency", {whole(options.usbLatencyMs, 1, 255), "milliseconds, 1 to 255"}},
        {"--only-speed", {whole(options.onlySpeed, 1, 4000000), "bits per second, 1 to 4000000"}},
        {"--silent-after", {whole(faults.silentAfter, 0, std::numeric_limits<long>::max()), "a count, 0 or more"}},
        {"--close-after", {whole(faults.closeAfter, 0, std::numeric_limits<long>::max()), "a count, 0 or more"}},
        {"--corrupt-every", {whole(faults.corruptEvery, 1, std::numeric_limits<int>::max()), "a count, 1 or more"}},
        {"--error-record",
         {[&](const std::string& value) {
              const auto pair = ParseTableRecord(value);
              if (pair) {
                  faults.errorRecords.insert(*pair);
              }
              return pair.has_value();
          },
          "TABLE:RECORD, two whole numbers"}},
    };
    // These take no value: being named sets the bool to true, and repeating one changes nothing.
    // The pointers lead into the local options, as the setters' references do.
    const std::map<std::string, bool*> flags = {
        {"--silent", &faults.silent},    {"--refuse-requests", &faults.refuseRequests},
        {"--answer-e", &faults.answerE}, {"--ff-inside", &faults.ffInside},
        {"--help", &options.help},       {"-h", &options.help},
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Only names with two dashes are split, at the first equals sign: "--state=a=b" gives the
        // name "--state" and the value "a=b". "--link=" yields an empty value, which is not the
        // same as a missing one. "-h=1" stays whole and ends as an unknown option. The value must
        // be copied out before the name is cut short.
        if (const std::size_t equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        if (const auto flag = flags.find(name); flag != flags.end()) {
            // Refusing a value keeps "--silent=no" from switching the flag on.
            if (value) {
                return {std::nullopt, name + " takes no value"};
            }
            *flag->second = true;
            continue;
        }
        const auto option = valued.find(name);
        if (option == valued.end()) {
            return {std::nullopt, name.rfind("-", 0) == 0 ? "unknown option " + name : "unexpected argument " + name};
        }
        if (!value) {
            if (i + 1 >= args.size()) {
                return {std::nullopt, name + " needs a value: " + option->second.second};
            }
            // The next argument is taken as the value whatever it looks like, and the index moves
            // past it so that the loop does not read it as an option. "--link --silent" therefore
            // names a link called "--silent", while "--speed --silent" fails as a bad number.
            value = args[++i];
        }
        if (!option->second.first(*value)) {
            return {std::nullopt, "bad value \"" + *value + "\" for " + name + ": expected " + option->second.second};
        }
    }
    // Help comes before the checks below, so "--help" works without --model and --number. It comes
    // after the walk, so a mistake anywhere among the arguments is still reported in its place.
    if (options.help) {
        return {options, {}};
    }
    // Above 0 means given: both options start at 0 and accept nothing below 1. The test of
    // onlySpeed further down relies on the same rule.
    if (options.frameMs > 0 && options.usbLatencyMs > 0) {
        return {std::nullopt, "--usb-frames and --usb-latency are two kinds of adapter: give one"};
    }
    if (options.listen && !options.linkPath.empty()) {
        return {std::nullopt, "--link makes a link to a terminal, and --listen serves no terminal: give one"};
    }
    if (options.listen && options.onlySpeed > 0) {
        return {std::nullopt, "--only-speed reads the speed of a terminal, and --listen serves no terminal"};
    }
    // When both required options are missing, only this one is reported.
    if (!haveModel) {
        return {std::nullopt, "--model is required"};
    }
    if (!haveNumber) {
        return {std::nullopt, "--number is required"};
    }
    return {options, {}};
}

// The ranges in this text are written by hand and must be kept in step with the setters in
// ParseOptions. A closing parenthesis followed directly by a double quote would end the raw string
// early. The figure of 130 bytes at 4800 comes from 11 bits a byte: about 436 bytes a second, so
// 300 ms carries about 130.
std::string HelpText() {
    return R"(Usage: orvanta-sim --model MODEL --number N [--link PATH | --listen HOST:PORT] [--state FILE]
                   [--speed BAUD] [fault options]

A simulated cash register on a pseudo-terminal. It prints the path of the terminal's device side
as the first line of its output, then answers the register link like a register of MODEL at
register number N until it gets SIGINT or SIGTERM (or --close-after closes the terminal).
With --listen it serves raw TCP instead, as a serial device server does, and prints the port's
name for the link ("tcp://127.0.0.1:40231") as its first line.

  --model MODEL        0 to 4, or the model name, in any case: "Datecs MP-550T",
                       "Datecs MP-50 Junior", "Neon", "Datecs MP-50.43", "Neon-W"
  --number N           the register number, 1 to 99
  --link PATH          also make PATH a symbolic link to the device side (an existing symbolic
                       link is replaced, any other file is left alone and the start fails); the
                       link is removed on exit
  --listen HOST:PORT   serve the line over raw TCP at HOST:PORT instead of a pseudo-terminal
                       (an IPv6 address in brackets; PORT 0 picks a free port): one client at a
                       time, a second one is disconnected at once, and a client that goes away
                       lets the next one connect; --close-after closes the connection and ends.
                       Not with --link or --only-speed, which need a terminal
  --state FILE         load the records from FILE when it exists and keep every write in it
                       (one line a record: table;record;bytes in hex)
  --speed BAUD         pace the output at the wire rate of BAUD bits per second, 11 bits a byte,
                       and take the bytes received no sooner than the line could have carried
                       them at that rate (each direction has its own wire); a host whose drain
                       does not wait for the wire, as on a pseudo-terminal, starts its 300 ms wait
                       for the answer before the register has its request: at 4800 a host that
                       sends more than about 130 bytes before it waits for an answer times out
  --usb-frames MS      with --speed, hand the paced bytes over in groups, once every MS
                       milliseconds, as a USB serial adapter does with its frames (without it,
                       each byte arrives on its own, as through a UART without a receive FIFO)
  --usb-latency MS     pass the replies through a USB serial adapter of the common kind: it
                       holds what comes off the line until 62 bytes have gathered (one USB
                       packet) or MS milliseconds (1 to 255) have passed since the first of them
                       came off the wire, then hands them over together; with --speed the bytes
                       come off the wire at its rate, without it all at once. A different adapter
                       from the one of --usb-frames: the two are not given together
  --only-speed BAUD    hear the host only while it has set its line to BAUD bits per second
                       (any speed, 57700 and the other non-standard ones too); bytes sent at
                       another speed are dropped unanswered, as a register would not make them out
  -h, --help           print this text

Fault options:
  --silent             answer nothing at all
  --silent-after N     answer N request frames (a 0x15 refusal counts), then nothing more, not
                       even attention calls: a register that dies in the middle of a run
  --close-after N      answer N request frames (a 0x15 refusal counts); when the next one comes,
                       close the terminal without answering it and end, as when the simulator is
                       killed or the USB adapter pulled in the middle of a record
  --refuse-requests    answer every request frame with 0x15 instead of 0x06; nothing is stored
  --answer-e           answer "E" to every request frame; nothing is stored
  --error-record T:R   answer "E" to every read and write of table T, record R (repeatable)
  --corrupt-every N    invert both check bytes of every Nth answer to a read request (the Nth,
                       the 2Nth, ...), so that the host's check fails
  --ff-inside          put a 0xFF byte after the first byte of every answer text and another
                       right before its 0x0D (attention, read and write answers alike); the
                       check bytes cover the text as sent
  --delay MS           wait MS milliseconds before the first byte of every reply (the answer to
                       a call, or the 0x06 or 0x15 that starts the reply to a request frame);
                       the rest of the reply follows at once
  --byte-delay MS      wait MS milliseconds before every byte sent

A host waits 300 ms for each byte. With --delay 250 everything still works; with --delay 350
every read and write fails with a time-out after its request frame, but a presence check can
still pass, since a late answer to one call arrives while the host waits after its next call.
With --byte-delay 350 nothing gets through at all.

Without a fault option the register answers every call for its number, and then one request
frame with a good check: a read "R<t>;<r>;" with "<t>;<r>;" and the record, a write
"W<t>;<r>;text" with "0" after storing the text, and "E" for a table the model lacks, a record 0
or beyond the table, or a request of any other form. A request frame with a bad check gets 0x15
alone. A record never written answers only its two leading fields, except in the report tables
65 and 74 to 79, which hold made-up turnovers, the same on every run. A call or frame that stops
arriving for a second is forgotten.

Exit status: 0 after SIGINT or SIGTERM, or once --close-after has closed the terminal; 1 for a bad
command line or when the terminal, the link or the state file cannot be set up.
)";
}

}  // namespace orvanta::sim
