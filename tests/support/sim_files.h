// Files of end-to-end runs: a file read whole, its CR LF lines, and the records a simulated
// register keeps in its state file.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "sim/record_store.h"

namespace orvanta::testing {

inline std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of a file written with CR LF line ends.
inline std::vector<std::string> CrLfLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    for (std::size_t end; (end = text.find("\r\n", begin)) != std::string::npos; begin = end + 2) {
        lines.push_back(text.substr(begin, end - begin));
    }
    EXPECT_EQ(begin, text.size()) << "the file ends with a whole line";
    return lines;
}

// The records in a simulator's state file, by table and record, read as the simulator reads its
// journal: a later line for a record wins, comments and damaged lines are passed over.
inline std::map<std::pair<int, int>, std::string> StateRecords(const std::filesystem::path& state) {
    std::map<std::pair<int, int>, std::string> records;
    std::istringstream lines(ReadWhole(state));
    for (std::string line; std::getline(lines, line);) {
        if (auto entry = sim::ParseStateLine(line)) records[{entry->table, entry->record}] = std::move(entry->text);
    }
    return records;
}

}  // namespace orvanta::testing
