#include "sim/record_store.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>

// The register model is built for Windows too, where the tests drive it in-process; only the
// flush of the state file to the disk differs.
#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace orvanta::sim {

namespace {

bool SyncToDisk(std::FILE* file) {
#if defined(_WIN32)
    return _commit(_fileno(file)) == 0;
#else
    return ::fsync(::fileno(file)) == 0;
#endif
}

constexpr char kHeader[] = "# orvanta-sim state: table;record;record bytes in hex\n";

std::string SystemError(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A decimal field closed by ";" at the start of rest; advances rest past the ";".
std::optional<int> TakeNumber(std::string_view& rest) {
    const std::size_t end = rest.find(';');
    if (end == std::string_view::npos || end == 0 || end > 9) {
        return std::nullopt;
    }
    int value = 0;
    const auto [stop, error] = std::from_chars(rest.data(), rest.data() + end, value);
    if (error != std::errc{} || stop != rest.data() + end || value < 0) {
        return std::nullopt;
    }
    rest.remove_prefix(end + 1);
    return value;
}

}  // namespace

std::string StateLine(int table, int record, std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string line = std::to_string(table) + ";" + std::to_string(record) + ";";
    line.reserve(line.size() + text.size() * 2);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        line.push_back(kDigits[byte >> 4]);
        line.push_back(kDigits[byte & 0x0F]);
    }
    return line;
}

std::optional<StateEntry> ParseStateLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    const auto table = TakeNumber(line);
    const auto record = table ? TakeNumber(line) : std::nullopt;
    if (!record || line.size() % 2 != 0) {
        return std::nullopt;
    }
    StateEntry entry{*table, *record, {}};
    entry.text.reserve(line.size() / 2);
    for (std::size_t i = 0; i < line.size(); i += 2) {
        const int high = HexValue(line[i]);
        const int low = HexValue(line[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        const auto byte = static_cast<char>((high << 4) | low);
        // A record with a 0x0D could never be sent back in an answer frame, so the line is not one
        // that this program wrote.
        if (byte == '\r') {
            return std::nullopt;
        }
        entry.text.push_back(byte);
    }
    return entry;
}

RecordStore::~RecordStore() { Close(); }

std::optional<std::string> RecordStore::Get(int table, int record) const {
    const auto found = records_.find({table, record});
    if (found == records_.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool RecordStore::Put(int table, int record, std::string_view text) {
    records_[{table, record}] = std::string(text);
    if (journal_ == nullptr) {
        return true;
    }
    // One fflush per line hands the whole line to the system in one write, so a crash leaves at
    // worst a single cut line at the end of the file.
    const std::string line = StateLine(table, record, text) + "\n";
    const bool written = std::fwrite(line.data(), 1, line.size(), journal_) == line.size();
    return std::fflush(journal_) == 0 && written;
}

std::optional<std::string> RecordStore::Attach(const std::string& path) {
    Close();
    skipped_ = 0;
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line.front() == '#') {
                continue;
            }
            // A last line without its line end was cut short by a crash, even when what is left
            // of it would pass for a shorter record.
            if (in.eof()) {
                ++skipped_;
                break;
            }
            if (auto entry = ParseStateLine(line)) {
                records_[{entry->table, entry->record}] = std::move(entry->text);
            } else {
                ++skipped_;
            }
        }
        if (in.bad()) {
            return SystemError("cannot read the state file", path);
        }
    } else if (::access(path.c_str(), F_OK) == 0) {
        return SystemError("cannot open the state file", path);
    }
    path_ = path;
    if (auto error = Compact()) {
        path_.clear();
        return error;
    }
    journal_ = std::fopen(path_.c_str(), "ab");
    if (journal_ == nullptr) {
        const std::string message = SystemError("cannot append to the state file", path_);
        path_.clear();
        return message;
    }
    return std::nullopt;
}

std::optional<std::string> RecordStore::Close() {
    if (path_.empty()) {
        return std::nullopt;
    }
    if (journal_ != nullptr) {
        std::fclose(journal_);
        journal_ = nullptr;
    }
    auto error = Compact();
    path_.clear();
    return error;
}

std::optional<std::string> RecordStore::Compact() {
    // The new contents go to a temporary file beside the old one and replace it by a rename, so
    // that the file holds either the old or the new state whenever the program stops.
    const std::string temporary = path_ + ".tmp";
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (out == nullptr) {
        return SystemError("cannot write the state file", temporary);
    }
    bool ok = std::fputs(kHeader, out) >= 0;
    for (const auto& [key, text] : records_) {
        const std::string line = StateLine(key.first, key.second, text) + "\n";
        ok = ok && std::fwrite(line.data(), 1, line.size(), out) == line.size();
    }
    ok = ok && std::fflush(out) == 0 && SyncToDisk(out);
    ok = (std::fclose(out) == 0) && ok;
    if (!ok || std::rename(temporary.c_str(), path_.c_str()) != 0) {
        const std::string message = SystemError("cannot write the state file", path_);
        std::remove(temporary.c_str());
        return message;
    }
    return std::nullopt;
}

}  // namespace orvanta::sim
