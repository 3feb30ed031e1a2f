#include <signal.h>

#include <iostream>

#include "cli/cli.h"
#include "orvanta/catalog.h"

int main(int argc, char** argv) {
    // Output piped into a program that stops reading (`| head`) must not end a run in the middle,
    // where a backup would leave its work folder behind: a failed write is seen by the run instead,
    // which ends as after "Стоп".
    signal(SIGPIPE, SIG_IGN);
    // The messages in the system's language; --lang overrides it for the run.
    orvanta::catalog::SetLanguage(orvanta::catalog::SystemLanguage());
    const std::vector<std::string> args(argv + 1, argv + argc);
    return orvanta::cli::RunCli(args, std::cout, std::cerr);
}
