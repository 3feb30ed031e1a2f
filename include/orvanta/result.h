// The one list of results.
//
// Every operation of the public surface ends with one of these values: a table transfer, a logo
// run, the report export, a link operation, a file failure, a profile's refusal or end, a search's
// end. Each value means one thing only and keeps its number for good: a number is never reused,
// and a new result takes a new number in its block. The data a message quotes (a port, a file
// name, a page, a record number, the system's reason) travels beside the result in the structure
// that carries it; orvanta/words.h turns results into the words a person reads.
//
// Part of the public surface of the Orvanta core library.
#pragma once

#include <string_view>

namespace orvanta {

enum class Status : int {
    // Table transfers (0-19).
    TableDone = 0,          // a grid write, read or clear went through its range
    ParametersDone = 1,     // a parameter page's record was written or read
    TableStopped = 2,       // a grid run ended early: "Stop", or the prompt's "finish"
    ClearIncomplete = 3,    // a clear went through its range, but the register refused some records
    Declined = 4,           // the overwrite question was answered No; nothing was sent
    ParametersGivenUp = 5,  // a parameter page's record was given up at the prompt; nothing is shown
    NotConnected = 6,       // no register connected; nothing was sent (every engine)
    NoTable = 7,            // the page holds no table for this command; nothing was sent
    BadInterval = 8,        // the coding interval was refused; nothing was sent
    BadData = 9,            // a row cannot become a record; nothing was sent
    BadPassword = 10,       // the clear's default operator password is not 1 to 8 digits; nothing was sent
    BadAnswer = 11,         // a grid read answer had more fields than the page has columns; the run stopped

    // Logo runs (20-29).
    LogoDone = 20,            // every logo record was written or read
    LogoFailed = 21,          // the run went through, but some records failed every attempt
    LogoBadRepeats = 22,      // a negative repeat count; nothing was sent
    LogoNothingToWrite = 23,  // the picture gives no record; nothing was sent

    // The turnover report export (30-39).
    ReportsDone = 30,           // every ticked report was written
    ReportsBusy = 31,           // another export was under way; this one did nothing
    ReportFileNotCreated = 32,  // an export file could not be created; the run ended there
    ReportFileNotWritten = 33,  // an export file could not be written; the run ended there
    ReportsEnded = 34,          // a record could not be read and the prompt's answer ended the run

    // The link: opening a port, finding a register, one record read or written (100-149).
    PortBadSpeed = 100,         // a speed the link does not accept; nothing was opened
    PortNotOpened = 101,        // the port could not be opened
    PortSettingsRefused = 102,  // the port did not take the line's settings
    LinkNotOpen = 103,          // no link is open
    LinkCloseFailed = 104,      // the system reported a failure closing the port
    BadRegisterNumber = 105,    // a register number outside 1 to 99
    NoAttention = 106,          // no answer to the attention calls
    NoIdentify = 107,           // no answer to the identify calls
    BadMode = 108,              // a read or write mode the register does not have
    RequestTooLong = 109,       // a request text longer than a frame holds; nothing was sent
    BrokenOff = 110,            // the answer broke off, or the request was refused
    AnswerTooLong = 111,        // an answer that does not fit its buffer
    RecordRefused = 112,        // the register refused the record every attempt
    BadCheck = 113,             // a read answer damaged on the line
    PortLost = 114,             // the port vanished under the link: a cable or adapter pulled out
    RegisterNotFound = 115,     // the port opened, but no register answered at the number
    Connected = 116,            // the port opened and the register answered
    LinkDone = 117,             // a link operation went through (an open, a close, a record read or written)
    ExchangeFailed = 118,       // a record call failed with a result the link does not name

    // Table files (150-199).

    // Profiles: refusals before anything is sent, and how a run ended (200-249).

    // Searches for registers (250-269).
};

// Whether the result is a success: the operation did everything it was asked.
bool Succeeded(Status status);

// A stable name of a result for logs and scripts ("table-done"), the same in every language.
std::string_view StatusKey(Status status);

}  // namespace orvanta
