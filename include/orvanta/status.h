// How a run of an engine ended, and the words the user is shown for it.
//
// The table transfers, the logo runs and the report export all return an Outcome. Its status is
// one of a single list, so every way any run can end has a name of its own, and Describe() turns
// an outcome into the messages a program shows: a message box each in the window, a line each on
// the error stream of the command line. The engines themselves show nothing; questions (the
// overwrite confirmation, the transfer error prompt) stay decision callbacks of each engine.
//
// Part of the public surface of the Orvanta core library; everything here is plain C++ with no
// toolkit header.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "orvanta/files.h"
#include "orvanta/result.h"
#include "orvanta/tables.h"

namespace orvanta::reports {
enum class ReportKind : int;
}
namespace orvanta::transfer {
enum class RecordFate : int;
}

namespace orvanta {

// Why a run ended before it was through: the user stopped it, or the link failed under it. The
// user's stop keeps the fixed words the engineers know; a run that the link ended
// says what failed instead, and the command line exits with a code of its own for it.
enum class RunStop {
    None,            // the run was not stopped
    User,            // the Stop button, or an interrupt of the command line
    PromptAnswered,  // the engineer answered the error prompt with its finish button
    // The error prompt answered by itself (the command line's --on-error, or a port that could not
    // be opened again) and the run gave up there: the register fell silent or refused the record,
    // or the line dropped.
    LinkFailed,
};

// One message for the user. What it tells of is a result: the run's own status, or the failure
// that ended it (a link result, a file failure); how it is shown (an icon, its buttons) is the
// program's choice from that result.
struct Message {
    std::string caption;  // UTF-8; empty for the program's own name
    std::string text;     // UTF-8; "\n" breaks the line
    Status about = Status::TableDone;
};

struct Outcome {
    Status status = Status::NotConnected;
    int recordsDone = 0;     // written, read or cleared; logo records done; report lines written
    int recordsGivenUp = 0;  // given up at the prompt, passed over by a clear, logo records failed
    int lastFailure = 0;     // the link's last negative result, 0 when every call succeeded
    // The records that reached the register (written, read or cleared) as an interval of record
    // numbers, first and last; both 0 when none did. Records given up inside the interval are
    // listed in `recordsSkipped`.
    int firstRecordDone = 0;
    int lastRecordDone = 0;
    // The record numbers given up at the prompt or passed over by a clear, in run order.
    std::vector<int> recordsSkipped{};
    // The port that vanished under the run (a cable pulled out), empty when it is there: the
    // messages then say so before the run's own end, or after the fixed words of a stopped run.
    std::string lostPort{};
    // What stopped the run: TableStopped, ParametersGivenUp and ReportsEnded say who ended it.
    RunStop stop = RunStop::None;

    // NoTable: the command refused and its page, whose caption the message quotes; nothing when the
    // command had no page to work on.
    tables::Transfer transfer = tables::Transfer::Write;
    std::optional<tables::Page> page{};
    // BadData: the row, column and value that stopped the run.
    std::optional<tables::RecordError> dataError;

    // Report runs: export files completed; for ReportFileNotCreated, ReportFileNotWritten and
    // ReportsEnded the report the run stopped in, and for ReportsEnded the record given up and how.
    int reportsWritten = 0;
    std::optional<reports::ReportKind> stoppedIn;
    int stoppedAtRecord = 0;
    transfer::RecordFate fate{};
};

// The messages that close a run with this outcome, in the order they are shown: none for a run
// that the engineer ended at the prompt without a word (Declined, ParametersGivenUp, ReportsBusy,
// ReportsEnded), two when a bad read answer stopped a run (the answer's message, then the run's
// end). A run whose port vanished under it says so first (link::DescribeLostPort), save a stopped
// grid run, which says it on the line after its fixed words.
//
// A grid run that was stopped names on the following lines the records that reached the register,
// as a count and an interval (transfer::RecordsDoneText), and those given up; one that went through
// with records given up names those. A run that the link ended (RunStop::LinkFailed) starts with
// what failed instead of the fixed words of a stop.
std::vector<Message> Describe(const Outcome& outcome);

// Whether the link or the register failed the run: it was given up at an automatic answer of the
// prompt, or it went through but its last given-up record failed because the register did not
// answer or the port vanished. A run the user stopped, and one that went through with records the
// register refused, did not.
bool LinkFailed(const Outcome& outcome);

// The message of a failed file command: its title, and its text with the bytes it quotes from the
// file (converted from Windows-1251) and what the fixed words leave out on a line of its own.
Message Describe(const files::FileFailure& failure);

// The words of a status alone, for a status whose message needs nothing from the run; otherwise
// empty (NoTable, BadInterval, BadData, ClearIncomplete) or empty for a run that ends silently.
std::string Describe(Status status);

}  // namespace orvanta
