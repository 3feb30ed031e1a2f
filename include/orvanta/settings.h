// The settings file "Orvanta.ini": a profile file of sections and "key=value" entries that keeps
// the connection choices, the report file names and directory, and the default operator password
// of a clear. Plain C++ on bytes: names and values are Windows-1251 text as the file holds them.
//
// Reading follows profile-file rules: section and key names match without regard to case (ASCII
// and Windows-1251 Cyrillic letters), a value loses the blanks around it and then one pair of
// matching quotes that encloses it, and a missing file, section or key reads as the default.
// Every write reads the whole file, changes the one entry and puts the result in place through a
// temporary file and a rename, so a write that fails leaves the old file as it was, and every
// line it does not change (comments, other sections and keys) keeps its bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "orvanta/catalog.h"
#include "orvanta/tables.h"

namespace orvanta::settings {

inline constexpr std::string_view kSettingsFileName = "Orvanta.ini";

// A connection value keeps at most 29 characters and a report value at most 499, the room the
// window gives them; longer values are cut. A network port's name (tcp://, rfc2217://) is the one
// connection value kept up to the report values' limit.
inline constexpr std::size_t kConnectionValueLimit = 29;
inline constexpr std::size_t kReportValueLimit = 499;

// The operator password that a clear puts into every operator record until the settings file
// names another one. The operators layout keeps 8 characters of a password, hence the limit.
inline constexpr std::string_view kDefaultOperatorPassword = tables::kDefaultClearPassword;
inline constexpr std::size_t kOperatorPasswordMaxDigits = tables::kClearPasswordMaxLength;

// Section and key names of the file.
namespace settings_keys {
inline constexpr std::string_view kCommunication = "Communication";
inline constexpr std::string_view kSpeed = "Speed";
inline constexpr std::string_view kSerialPort = "SerialPort";
inline constexpr std::string_view kNumECR = "NumECR";
inline constexpr std::string_view kTraceFile = "TraceFile";
inline constexpr std::string_view kTypeECR = "TypeECR";
inline constexpr std::string_view kECR = "ECR";
inline constexpr std::string_view kReports = "Reports";
inline constexpr std::string_view kArt = "Art";
inline constexpr std::string_view kOtd = "Otd";
inline constexpr std::string_view kGrp = "Grp";
inline constexpr std::string_view kOperat = "Operat";
inline constexpr std::string_view kNalog = "Nalog";
inline constexpr std::string_view kOpl = "Opl";
inline constexpr std::string_view kOperac = "Operac";
inline constexpr std::string_view kEKL = "EKL";
inline constexpr std::string_view kDirectory = "Directory";
inline constexpr std::string_view kClear = "Clear";
inline constexpr std::string_view kOperatorPassword = "OperatorPassword";
inline constexpr std::string_view kInterface = "Interface";
inline constexpr std::string_view kLanguage = "Language";
}  // namespace settings_keys

// Speed, port, model name and register number last chosen, as the connection boxes show them.
// The initial values are the ones the window starts with before the file is read.
struct ConnectionSettings {
    std::string speed = "4800";
    std::string port = "COM1";
    std::string model = "Datecs MP-550T";
    std::string number = "1";
};

// The seven report file names (in the order of the report check boxes), the EKL name that is read
// and not used, and the report directory as stored (without a separator added).
struct ReportSettings {
    std::string art = "RepArt.dat";
    std::string otd = "RepOtd.dat";
    std::string grp = "RepGrp.dat";
    std::string operat = "RepOperat.dat";
    std::string nalog = "RepNalog.dat";
    std::string opl = "RepOpl.dat";
    std::string operac = "RepOperac.dat";
    std::string ekl = "EKL.dat";
    std::string directory;
};

// What the first activation of the main window takes from the file.
struct LoadedSettings {
    ConnectionSettings connection;
    ReportSettings reports;
    bool created = false;  // the file was missing and has been created with the defaults
};

// The path of the settings file in `settingsDir`. A directory that already ends in "/" or "\"
// gets no second separator; any other gets "/".
std::string SettingsFilePath(std::string_view settingsDir);

// The folder that holds the window's settings file, ending in "/". A current directory that
// already holds "Orvanta.ini" keeps it, so that a file kept beside the program as before goes on
// being used. Otherwise the file belongs to the user's configuration folder, since an installed
// program may be started from a folder the user cannot write: `xdgConfigHome`/orvanta/ when that
// is an absolute path, else `home`/.config/orvanta/ when that is, else the current directory. The
// two are the values of XDG_CONFIG_HOME and HOME, empty when a variable is not set.
std::string SettingsDirectory(std::string_view currentDir, std::string_view xdgConfigHome, std::string_view home);

// A valid operator password is 1 to 8 decimal digits.
bool IsValidOperatorPassword(std::string_view password);

class SettingsFile {
public:
    explicit SettingsFile(std::string path);

    const std::string& path() const { return path_; }
    bool Exists() const;

    // The value of `key` in `section`, trimmed and unquoted, cut to `limit` bytes; `fallback` (cut
    // the same way) when the file, the section or the key is missing or the file cannot be read.
    std::string Read(std::string_view section, std::string_view key, std::string_view fallback,
                     std::size_t limit = std::string::npos) const;

    // Both stores below create the file's folder, and any folder above it, when it is missing; a
    // folder made here is open to its owner alone, as a user's configuration folder should be.

    // Sets `key` in `section` to `value` and stores the file at once. An existing entry keeps its
    // place and its key spelling; a new key goes at the end of its section; a missing section is
    // appended. A value with blanks at either end, or one that is itself enclosed in quotes, is
    // stored in double quotes so that it reads back unchanged. Refused (false, file untouched):
    // an empty key, a key or section that cannot stand on an entry line ("=", "]", a leading "["
    // or ";", a line break), a value with a line break, a file that exists and cannot be read,
    // and every failure to store the result.
    bool Write(std::string_view section, std::string_view key, std::string_view value);

    // Creates the file with the defaults when it does not exist: the thirteen entries of the
    // sections Communication, TypeECR and Reports in their order, then Clear/OperatorPassword.
    // `currentDir` is the process's current directory, stored under Reports/Directory as given.
    // Returns true when the file was created by this call.
    bool EnsureCreated(std::string_view currentDir);

    // The four connection values, each with its default and cut to 29 characters.
    ConnectionSettings ReadConnection() const;

    // The nine Reports values, each with its default and cut to 499 characters; the directory
    // defaults to `currentDir`.
    ReportSettings ReadReports(std::string_view currentDir) const;

    // The start-up read: the connection values when the file exists, else the file is created and
    // the connection keeps its initial values; then the report values in both cases.
    LoadedSettings Load(std::string_view currentDir);

    // The writes of a successful connect, one key each.
    bool WriteSpeed(std::string_view speed);
    bool WriteSerialPort(std::string_view port);
    bool WriteModel(std::string_view modelName);
    // Stores the register number only when `number` is a whole number from 1 to 5; any other
    // text leaves the stored number as it was and returns false.
    bool WriteRegisterNumber(std::string_view number);

    // The file the wire trace goes to (Communication/TraceFile), as stored; empty when the key is
    // missing or empty, which means no trace. The key is read only: nothing writes or creates it.
    std::string TraceFile() const;

    // The operator password for a clear: the built-in default when the file or the key is missing,
    // the stored text when it is 1 to 8 decimal digits, and nothing when the stored text is not a
    // valid password (so that a clear does not put a password into the register that nobody set).
    std::optional<std::string> OperatorPassword() const;

    // The language of the window's texts chosen in its About window (Interface/Language: "ru",
    // "uk" or "en", as catalog::LanguageCode spells them); nothing when the file or the key is
    // missing or the value names no language, so that the system's language applies.
    std::optional<catalog::Language> Language() const;
    // Stores the choice for the next start; the file is created when it does not exist.
    bool WriteLanguage(catalog::Language language);

private:
    std::string path_;
};

}  // namespace orvanta::settings
