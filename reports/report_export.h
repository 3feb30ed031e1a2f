// The export files of the turnover reports: where a report's file goes, how one read answer
// becomes one line of it, and which answers the link translates.
//
// The program does not interpret a report's fields; it passes every record through to its file.
// A line holds the second of the two leading fields of the answer, then the record's own fields in
// the register's order, separated by the separator, with none after the last, and ends with CR LF.
// The bytes are those the link returned; nothing else is converted.
#pragma once

#include <string>
#include <string_view>

#include "tables/models.h"

namespace orvanta::reports {

inline constexpr char kDefaultSeparator = ';';
inline constexpr std::string_view kReportLineEnd = "\r\n";

// The `mode` every report read passes to the link.
inline constexpr int kReportMode = 0;

// The message of a finished run, and the message box of an export file that cannot be opened.
inline constexpr std::string_view kReportsDoneMessage = "Успешно!";
inline constexpr std::string_view kOpenFailedMessage = "Ошибка открытия файла";
inline constexpr std::string_view kOpenFailedCaption = "Ошибка работы с файлом";

// Whether the reads of a run pass `translate` 1. Only a Datecs MP-50.43 with "Кодировка DOS"
// ticked translates, and then all seven reports do, so that the files of one run share one code
// page whichever reports are ticked.
bool ReportTranslates(tables::DeviceModel model, bool dosEncoding);

// The separator from the text of the separator edit (Windows-1251 bytes): its first byte, or ";"
// when the edit is empty.
char ReportSeparator(std::string_view separatorText);

// The path of an export file: the directory, then the file name. A directory that does not end in
// "/" gets one in between, so that a name is never run on to the directory's last part; an empty
// directory leaves the name alone, relative to the current directory. A "\" at the end is a
// character of the directory's name here, not a separator.
std::string ReportFilePath(std::string_view directory, std::string_view fileName);

// The line of one read answer, without its line end: the answer less everything up to and
// including its first ";" and less its last character (the ";" that closes the last field), with
// every ";" left in it replaced by the separator. An answer with no ";" loses only its last
// character; one whose only ";" is its last character gives an empty line.
std::string ReportLine(std::string_view answer, char separator);

// Appends the line of one answer and its CR LF.
void AppendReportLine(std::string& out, std::string_view answer, char separator);

}  // namespace orvanta::reports
