// The records a simulated register holds, and the state file that keeps them between runs.
//
// The state file is a journal of text lines, one record a line: "table;record;HEX", HEX being the
// record bytes as upper-case hexadecimal pairs (empty for an empty record), so that any byte,
// 0x00 to 0xFF, survives. Lines starting with "#" are comments. A later line for the same record
// replaces an earlier one. Every write appends one line at once, which keeps a 10000-record goods
// write linear; the file is compacted (rewritten to a temporary file that then replaces it) when it
// is attached and when the store is closed. A last line cut short by a crash, recognised by its
// missing line end, is skipped when loading.
#pragma once

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace orvanta::sim {

class RecordStore {
public:
    RecordStore() = default;
    ~RecordStore();
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    // The stored text of a record, or nothing when it was never written.
    std::optional<std::string> Get(int table, int record) const;

    // Stores a record and, with a state file attached, appends it to the file. False only when the
    // file could not be written; the record is stored in memory either way.
    bool Put(int table, int record, std::string_view text);

    std::size_t Size() const { return records_.size(); }

    // Loads the file when it exists (a missing file is an empty state), compacts it and keeps it
    // for the writes that follow. On failure returns a message and leaves the store unattached.
    std::optional<std::string> Attach(const std::string& path);

    // Number of damaged lines skipped by the last Attach().
    int SkippedLines() const { return skipped_; }

    // Rewrites the attached file from memory and stops appending to it. Safe to call twice.
    std::optional<std::string> Close();

private:
    std::optional<std::string> Compact();

    std::map<std::pair<int, int>, std::string> records_;
    std::string path_;
    std::FILE* journal_ = nullptr;
    int skipped_ = 0;
};

// One journal line, without its line end.
std::string StateLine(int table, int record, std::string_view text);

// The table, record and text of one journal line, or nothing when the line is damaged.
struct StateEntry {
    int table;
    int record;
    std::string text;
};
std::optional<StateEntry> ParseStateLine(std::string_view line);

}  // namespace orvanta::sim
