#include "orvanta/settings.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <string_view>
#include <vector>

#include "orvanta/files.h"
#include "orvanta/link.h"

#include "files/file_system.h"

namespace orvanta::settings {

namespace {

namespace fs = std::filesystem;
namespace keys = settings_keys;

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Lower-case forms of the Windows-1251 letters. Besides ASCII and the 32 Russian letters of
// 0xC0..0xFF, the code page has the Ukrainian, Belarusian, Serbian and Macedonian letters in
// 0x80..0xBF, in pairs that do not follow one rule, so they are listed one by one.
constexpr std::array<unsigned char, 256> MakeFoldTable() {
    std::array<unsigned char, 256> table{};
    for (int i = 0; i < 256; ++i) {
        table[static_cast<std::size_t>(i)] = static_cast<unsigned char>(i);
    }
    for (int c = 'A'; c <= 'Z'; ++c) {
        table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c + 32);
    }
    for (int c = 0xC0; c <= 0xDF; ++c) {
        table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c + 32);
    }
    constexpr std::array<std::array<unsigned char, 2>, 14> pairs{{
        {0x80, 0x90},  // dje
        {0x81, 0x83},  // gje
        {0x8A, 0x9A},  // lje
        {0x8C, 0x9C},  // nje
        {0x8D, 0x9D},  // kje
        {0x8E, 0x9E},  // tshe
        {0x8F, 0x9F},  // dzhe
        {0xA1, 0xA2},  // short u
        {0xA3, 0xBC},  // je
        {0xA5, 0xB4},  // ghe with upturn
        {0xA8, 0xB8},  // io
        {0xAA, 0xBA},  // Ukrainian ie
        {0xAF, 0xBF},  // yi
        {0xB2, 0xB3},  // Byelorussian-Ukrainian i
    }};
    for (const auto& pair : pairs) {
        table[pair[0]] = pair[1];
    }
    table[0xBD] = 0xBE;  // dze
    return table;
}

constexpr std::array<unsigned char, 256> kFoldTable = MakeFoldTable();

// Whether two Windows-1251 names are equal without regard to case: section and key names.
bool EqualNoCase1251(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (kFoldTable[static_cast<unsigned char>(a[i])] != kFoldTable[static_cast<unsigned char>(b[i])]) {
            return false;
        }
    }
    return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsQuote(char c) { return c == '"' || c == '\''; }

std::string_view Unquote(std::string_view text) {
    if (text.size() >= 2 && IsQuote(text.front()) && text.back() == text.front()) {
        return text.substr(1, text.size() - 2);
    }
    return text;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// One line of the file with its own line end ("\r\n", "\n", or empty for a last line without
// one), so that a line the write does not touch is put back byte for byte.
struct Line {
    std::string text;
    std::string end;
};

enum class LineKind { Blank, Comment, Section, Entry, Other };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string_view name;   // section name or key, trimmed
    std::string_view value;  // entry value, trimmed, not yet unquoted
};

ParsedLine ParseLine(std::string_view text) {
    ParsedLine parsed;
    // A file saved by an editor as UTF-8 can start with the byte order mark; it belongs to no name,
    // and left in place it would hide the file's first section.
    if (text.starts_with(kUtf8Mark)) text.remove_prefix(kUtf8Mark.size());
    const std::string_view trimmed = Trim(text);
    if (trimmed.empty()) {
        parsed.kind = LineKind::Blank;
    } else if (trimmed.front() == ';') {
        parsed.kind = LineKind::Comment;
    } else if (trimmed.front() == '[') {
        parsed.kind = LineKind::Section;
        std::string_view inner = trimmed.substr(1);
        inner = inner.substr(0, inner.find(']'));
        parsed.name = Trim(inner);
    } else if (const std::size_t equals = trimmed.find('='); equals != std::string_view::npos) {
        parsed.kind = LineKind::Entry;
        parsed.name = Trim(trimmed.substr(0, equals));
        parsed.value = Trim(trimmed.substr(equals + 1));
    }
    return parsed;
}

std::vector<Line> SplitLines(std::string_view content) {
    std::vector<Line> lines;
    while (!content.empty()) {
        const std::size_t newline = content.find('\n');
        if (newline == std::string_view::npos) {
            lines.push_back({std::string(content), std::string()});
            break;
        }
        std::string_view text = content.substr(0, newline);
        std::string end = "\n";
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);
            end = "\r\n";
        }
        lines.push_back({std::string(text), std::move(end)});
        content.remove_prefix(newline + 1);
    }
    return lines;
}

std::string JoinLines(const std::vector<Line>& lines) {
    std::string content;
    for (const Line& line : lines) {
        content += line.text;
        content += line.end;
    }
    return content;
}

// Quotes a value whose blanks at either end would be trimmed away, or whose own enclosing quotes
// would be taken off, when it is read back.
std::string EncodeValue(std::string_view value) {
    const bool needsQuotes =
        !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) ||
                           (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front()));
    std::string encoded;
    if (needsQuotes) {
        encoded.reserve(value.size() + 2);
        encoded += '"';
        encoded += value;
        encoded += '"';
    } else {
        encoded = value;
    }
    return encoded;
}

// The lines of the first section named `section`: the index of its header and the index one past
// its last line. `header` is lines.size() when there is no such section.
struct SectionRange {
    std::size_t header;
    std::size_t end;
};

SectionRange FindSection(const std::vector<Line>& lines, std::string_view section) {
    SectionRange range{lines.size(), lines.size()};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ParsedLine parsed = ParseLine(lines[i].text);
        if (parsed.kind != LineKind::Section) {
            continue;
        }
        if (range.header != lines.size()) {
            range.end = i;
            break;
        }
        if (EqualNoCase1251(parsed.name, section)) {
            range.header = i;
        }
    }
    return range;
}

// Gives a last line that has no line end one, so that a line can follow it.
void EndLastLine(std::vector<Line>& lines, std::size_t before) {
    if (before > 0 && lines[before - 1].end.empty()) {
        lines[before - 1].end = kLineEnd;
    }
}

// Sets one entry in the lines of a file; the caller has checked the names and the value.
void SetEntry(std::vector<Line>& lines, std::string_view section, std::string_view key, std::string_view value) {
    const std::string encoded = EncodeValue(value);
    const SectionRange range = FindSection(lines, section);
    if (range.header == lines.size()) {
        EndLastLine(lines, lines.size());
        lines.push_back({"[" + std::string(section) + "]", std::string(kLineEnd)});
        lines.push_back({std::string(key) + "=" + encoded, std::string(kLineEnd)});
        return;
    }
    // A key that is there keeps its own spelling, so the file changes only in the value.
    std::size_t lastContent = range.header;
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
        const ParsedLine parsed = ParseLine(lines[i].text);
        if (parsed.kind == LineKind::Entry && EqualNoCase1251(parsed.name, key)) {
            lines[i].text = std::string(parsed.name) + "=" + encoded;
            return;
        }
        if (parsed.kind != LineKind::Blank && parsed.kind != LineKind::Comment) {
            lastContent = i;
        }
    }
    // A new key follows the section's last entry; blank lines and comments after it are taken to
    // belong to whatever comes next.
    const std::size_t at = lastContent + 1;
    EndLastLine(lines, at);
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at),
                 Line{std::string(key) + "=" + encoded, std::string(kLineEnd)});
}

enum class LoadStatus { Loaded, Missing, Failed };

LoadStatus LoadFile(const std::string& path, std::string& content) {
    bool missing = false;
    auto bytes = files::ReadBlocks(
        files::PathFromUtf8(path), false, [](const std::string&) { return false; }, &missing);
    content = bytes ? std::move(*bytes) : std::string();
    return bytes ? LoadStatus::Loaded : missing ? LoadStatus::Missing : LoadStatus::Failed;
}

bool ValidSectionName(std::string_view section) {
    const std::string_view trimmed = Trim(section);
    return !trimmed.empty() && trimmed.size() == section.size() && !HasLineBreak(section) &&
           section.find(']') == std::string_view::npos;
}

bool ValidKeyName(std::string_view key) {
    const std::string_view trimmed = Trim(key);
    return !trimmed.empty() && trimmed.size() == key.size() && !HasLineBreak(key) &&
           key.find('=') == std::string_view::npos && key.front() != '[' && key.front() != ';';
}

bool IsAllDigits(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// Creates the folders of `path` above the file that do not exist yet, each readable and writable
// by its owner only. A failure here is left for the store that follows to report.
void MakeParentFolders(const fs::path& path) {
    const fs::path folder = path.parent_path();
    std::error_code error;
    if (folder.empty() || fs::exists(folder, error)) {
        return;
    }
    MakeParentFolders(folder);
    if (fs::create_directory(folder, error)) {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    }
}

bool IsAbsolutePath(std::string_view path) { return !path.empty() && files::PathFromUtf8(path).is_absolute(); }

std::string WithSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') {
        folder += '/';
    }
    return folder;
}

}  // namespace

std::string SettingsDirectory(std::string_view currentDir, std::string_view xdgConfigHome, std::string_view home) {
    std::error_code error;
    const fs::file_status beside = fs::status(files::PathFromUtf8(SettingsFilePath(currentDir)), error);
    if (fs::exists(beside) && !fs::is_directory(beside)) {
        return WithSeparator(std::string(currentDir));
    }
    if (IsAbsolutePath(xdgConfigHome)) {
        return WithSeparator(std::string(xdgConfigHome)) + "orvanta/";
    }
    if (IsAbsolutePath(home)) {
        return WithSeparator(std::string(home)) + ".config/orvanta/";
    }
    return WithSeparator(std::string(currentDir));
}

std::string SettingsFilePath(std::string_view settingsDir) {
    std::string path(settingsDir);
    if (!path.empty() && path.back() != '/' && path.back() != '\\') {
        path += '/';
    }
    path += kSettingsFileName;
    return path;
}

bool IsValidOperatorPassword(std::string_view password) {
    return password.size() <= kOperatorPasswordMaxDigits && IsAllDigits(password);
}

SettingsFile::SettingsFile(std::string path) : path_(std::move(path)) {}

bool SettingsFile::Exists() const {
    std::error_code error;
    return fs::exists(files::PathFromUtf8(path_), error);
}

std::string SettingsFile::Read(std::string_view section, std::string_view key, std::string_view fallback,
                               std::size_t limit) const {
    std::string content;
    std::string_view value = fallback;
    bool found = false;
    if (LoadFile(path_, content) == LoadStatus::Loaded) {
        bool inSection = false;
        std::string_view rest = content;
        while (!rest.empty() && !found) {
            const std::size_t newline = rest.find('\n');
            const std::string_view text = rest.substr(0, newline);
            rest.remove_prefix(newline == std::string_view::npos ? rest.size() : newline + 1);
            const ParsedLine parsed = ParseLine(text);
            if (parsed.kind == LineKind::Section) {
                // Only the first section of a name counts, as for a write.
                if (inSection) {
                    break;
                }
                inSection = EqualNoCase1251(parsed.name, section);
            } else if (inSection && parsed.kind == LineKind::Entry && EqualNoCase1251(parsed.name, key)) {
                value = Unquote(parsed.value);
                found = true;
            }
        }
    }
    return std::string(value.substr(0, limit));
}

bool SettingsFile::Write(std::string_view section, std::string_view key, std::string_view value) {
    if (!ValidSectionName(section) || !ValidKeyName(key) || HasLineBreak(value)) {
        return false;
    }
    std::string content;
    if (LoadFile(path_, content) == LoadStatus::Failed) {
        // Writing on would replace a file we could not read with one that holds a single entry.
        return false;
    }
    std::vector<Line> lines = SplitLines(content);
    SetEntry(lines, section, key, value);
    MakeParentFolders(files::PathFromUtf8(path_));
    // A symbolic link stays a link: the file it points to is replaced.
    return !files::ReplaceFile(files::PathFromUtf8(path_), JoinLines(lines));
}

bool SettingsFile::EnsureCreated(std::string_view currentDir) {
    if (Exists() || HasLineBreak(currentDir)) {
        return false;
    }
    const ReportSettings reports;
    const std::array<std::array<std::string_view, 3>, 14> entries{{
        {keys::kCommunication, keys::kSpeed, "4800"},
        {keys::kCommunication, keys::kSerialPort, "COM1"},
        {keys::kCommunication, keys::kNumECR, "1"},
        {keys::kTypeECR, keys::kECR, "0"},
        {keys::kReports, keys::kArt, reports.art},
        {keys::kReports, keys::kOtd, reports.otd},
        {keys::kReports, keys::kGrp, reports.grp},
        {keys::kReports, keys::kOperat, reports.operat},
        {keys::kReports, keys::kNalog, reports.nalog},
        {keys::kReports, keys::kOpl, reports.opl},
        {keys::kReports, keys::kOperac, reports.operac},
        {keys::kReports, keys::kEKL, reports.ekl},
        {keys::kReports, keys::kDirectory, currentDir},
        {keys::kClear, keys::kOperatorPassword, kDefaultOperatorPassword},
    }};
    // The entries go into one file that appears whole, rather than fourteen writes of which the
    // first few could be all that a failure leaves behind.
    std::vector<Line> lines;
    for (const auto& entry : entries) {
        SetEntry(lines, entry[0], entry[1], entry[2]);
    }
    MakeParentFolders(files::PathFromUtf8(path_));
    return !files::ReplaceFile(files::PathFromUtf8(path_), JoinLines(lines));
}

ConnectionSettings SettingsFile::ReadConnection() const {
    ConnectionSettings connection;
    connection.speed = Read(keys::kCommunication, keys::kSpeed, "4800", kConnectionValueLimit);
    // A network port's name is kept whole: cut to the 29 characters of a connection value,
    // "rfc2217://192.168.100.200:4001" would name port 400 of that host.
    const std::string port = Read(keys::kCommunication, keys::kSerialPort, "COM1", kReportValueLimit);
    connection.port = link::IsNetworkPortName(port) ? port : port.substr(0, kConnectionValueLimit);
    connection.model = Read(keys::kTypeECR, keys::kECR, "0", kConnectionValueLimit);
    connection.number = Read(keys::kCommunication, keys::kNumECR, "1", kConnectionValueLimit);
    return connection;
}

ReportSettings SettingsFile::ReadReports(std::string_view currentDir) const {
    const ReportSettings defaults;
    ReportSettings reports;
    const auto read = [this](std::string_view key, std::string_view fallback) {
        return Read(keys::kReports, key, fallback, kReportValueLimit);
    };
    reports.art = read(keys::kArt, defaults.art);
    reports.otd = read(keys::kOtd, defaults.otd);
    reports.grp = read(keys::kGrp, defaults.grp);
    reports.operat = read(keys::kOperat, defaults.operat);
    reports.nalog = read(keys::kNalog, defaults.nalog);
    reports.opl = read(keys::kOpl, defaults.opl);
    reports.operac = read(keys::kOperac, defaults.operac);
    reports.ekl = read(keys::kEKL, defaults.ekl);
    reports.directory = read(keys::kDirectory, currentDir);
    return reports;
}

LoadedSettings SettingsFile::Load(std::string_view currentDir) {
    LoadedSettings loaded;
    if (Exists()) {
        loaded.connection = ReadConnection();
    } else {
        loaded.created = EnsureCreated(currentDir);
    }
    loaded.reports = ReadReports(currentDir);
    return loaded;
}

bool SettingsFile::WriteSpeed(std::string_view speed) { return Write(keys::kCommunication, keys::kSpeed, speed); }

bool SettingsFile::WriteSerialPort(std::string_view port) {
    return Write(keys::kCommunication, keys::kSerialPort, port);
}

bool SettingsFile::WriteModel(std::string_view modelName) { return Write(keys::kTypeECR, keys::kECR, modelName); }

bool SettingsFile::WriteRegisterNumber(std::string_view number) {
    if (!IsAllDigits(number)) {
        return false;
    }
    // Leading zeros are allowed ("05" is 5); any long run of digits is far above 5.
    const std::string_view significant = number.substr(std::min(number.find_first_not_of('0'), number.size()));
    if (significant.size() != 1 || significant[0] < '1' || significant[0] > '5') {
        return false;
    }
    return Write(keys::kCommunication, keys::kNumECR, number);
}

std::string SettingsFile::TraceFile() const { return Read(keys::kCommunication, keys::kTraceFile, ""); }

std::optional<std::string> SettingsFile::OperatorPassword() const {
    const std::string password = Read(keys::kClear, keys::kOperatorPassword, kDefaultOperatorPassword);
    if (!IsValidOperatorPassword(password)) {
        return std::nullopt;
    }
    return password;
}

std::optional<catalog::Language> SettingsFile::Language() const {
    return catalog::ParseLanguage(Read(keys::kInterface, keys::kLanguage, ""));
}

bool SettingsFile::WriteLanguage(catalog::Language language) {
    return Write(keys::kInterface, keys::kLanguage, catalog::LanguageCode(language));
}

}  // namespace orvanta::settings
