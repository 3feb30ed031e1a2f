// The goods records the fault runs send and take back, shared by the command line and window
// runs: the ten fields of the Datecs MP-550T goods layout, in the form that the write leaves them
// unchanged (prices with two decimals, quantities with three).
//
// The name is "Мясо" in Windows-1251, whose "я" is the byte 0xFF: the link's fill byte, which a
// read answer must keep as text while the fill bytes a faulty register puts around it are dropped
// or passed over.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace orvanta::testing {

inline constexpr int kGoodsTable = 0;

// The fields of goods row n, one a grid column from column 1 on.
inline std::vector<std::string> GoodsFields(int n) {
    const std::string number = std::to_string(n);
    return {number, "\xCC\xFF\xF1\xEE " + number, number + ".50", "1.000", "1", "2", "1", "0",
            "0",    "48200000" + number};
}

// The record of goods row n as the register keeps it and a goods table file holds it: every field
// followed by ";".
inline std::string GoodsRecord(int n) {
    std::string record;
    for (const std::string& field : GoodsFields(n)) record += field + ";";
    return record;
}

// Goods rows 1 to `rows` as they land in the register from record `first` on, by record number,
// less the records in `without`.
inline std::map<int, std::string> GoodsRecords(int rows, int first, const std::vector<int>& without = {}) {
    std::map<int, std::string> goods;
    for (int n = 1; n <= rows; ++n) goods[first + n - 1] = GoodsRecord(n);
    for (const int record : without) goods.erase(record);
    return goods;
}

// The goods records among a simulator's records (keyed by table and record), by record number.
inline std::map<int, std::string> GoodsOf(const std::map<std::pair<int, int>, std::string>& records) {
    std::map<int, std::string> goods;
    for (const auto& [key, text] : records) {
        if (key.first == kGoodsTable) goods[key.second] = text;
    }
    return goods;
}

}  // namespace orvanta::testing
