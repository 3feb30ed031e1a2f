// orvanta-cli's entry on Windows.
//
// The arguments are taken as the system holds them, in UTF-16, and converted to UTF-8 once here,
// so that Cyrillic texts and file names reach the commands as they do on Linux. The console is
// switched to UTF-8 both ways for the messages, and the standard streams to binary, so that a
// table file written to standard output keeps its CR LF line ends byte for byte.
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "orvanta/catalog.h"
#include "orvanta/text.h"

namespace {

// The console's code pages belong to the console window, which outlives the program: they are put
// back as they were when the program ends, so that the shell it was started from is unchanged.
class Utf8Console {
public:
    Utf8Console() : output_(GetConsoleOutputCP()), input_(GetConsoleCP()) {
        SetConsoleOutputCP(CP_UTF8);
        SetConsoleCP(CP_UTF8);
    }
    ~Utf8Console() {
        if (output_ != 0) SetConsoleOutputCP(output_);
        if (input_ != 0) SetConsoleCP(input_);
    }
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
    UINT output_;
    UINT input_;
};

}  // namespace

int main() {
    const Utf8Console console;
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    _setmode(_fileno(stdin), _O_BINARY);

    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    for (int i = 1; wide != nullptr && i < count; ++i) args.push_back(orvanta::text::Utf8FromWide(wide[i]));
    if (wide != nullptr) LocalFree(wide);
    // The messages in the user's interface language; --lang overrides it for the run.
    orvanta::catalog::SetLanguage(orvanta::catalog::SystemLanguage());
    const int status = orvanta::cli::RunCli(args, std::cout, std::cerr);
    std::cout.flush();
    std::cerr.flush();
    return status;
}
