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
    FileNotOpened = 150,      // a file to be read could not be opened or read
    FileNotCreated = 151,     // a file to be saved could not be created
    FileNotWritten = 152,     // writing a file to be saved failed
    FileRecordCount = 153,    // a grid file ended, or had an empty line, before all its records
    FileEnded = 154,          // a one-line file is empty, or a sales file ended early
    FileFieldCount = 155,     // a grid file line has fewer fields than its records
    FileLineTooLong = 156,    // a line longer than any table's
    FileBinary = 157,         // a NUL byte: a binary file
    FileUtf16 = 158,          // a file in UTF-16
    FileUtf8 = 159,           // a file in UTF-8
    FileOtherPage = 160,      // the extension of another page's file
    FileTooManyFields = 161,  // a line with more fields than the page's records: another page's file
    CardFileNotOpened = 162,  // an SD-card file could not be opened
    CardFileBadLine = 163,    // an SD-card file line could not be split

    // Profiles: refusals before anything is sent, and how a run ended (200-249).
    ProfileNoManifest = 200,       // the folder has no readable manifest
    ProfileBadManifest = 201,      // the manifest cannot be read as one
    ProfileOtherModel = 202,       // the profile was taken from another model
    ProfileMissingFile = 203,      // a page asked for has no file in the profile
    ProfileChecksumDiffers = 204,  // a file's bytes are not those the manifest records
    ProfileFileRefused = 205,      // a file is refused as a table file
    ProfileBadData = 206,          // a row cannot become a record
    ProfileOtherPage = 207,        // a file is another page's
    ProfileDone = 208,             // every page of a backup, restore or comparison went through
    ProfileStopped = 209,          // the run was stopped before its next record
    ProfilePageFailed = 210,       // a page did not go through
    ProfileFileFailed = 211,       // the backup folder could not be written, or was refused
    BackupFree = 212,              // a backup's folder is free: nothing there yet, or an empty folder
    BackupHoldsProfile = 213,      // a backup's folder holds a profile, replaced only when told to
    BackupParentMissing = 214,     // the folder's parent folder does not exist
    BackupParentNotFolder = 215,   // the folder's parent is a file
    BackupNotFolder = 216,         // the folder is a file, or a link to no folder
    BackupMountPoint = 217,        // the folder is a mount point
    BackupForeignFolder = 218,     // the folder holds other things and no profile

    // Searches for registers (250-269).
    SearchFound = 250,      // a register answered and passed the presence check
    SearchNoneFound = 251,  // the search went through its candidates and none answered
    SearchStopped = 252,    // the search was stopped before a register answered
};

// Whether the result is a success: the operation did everything it was asked.
bool Succeeded(Status status);

// A stable name of a result for logs and scripts ("table-done"), the same in every language.
std::string_view StatusKey(Status status);

}  // namespace orvanta
