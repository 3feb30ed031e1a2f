// The turnover reports a simulated register answers when nothing was written to them.
//
// The figures are made up but fixed: the same table and record always give the same text, so
// that exported report files can be compared byte for byte. They are shaped like a register's
// own: quantities with three decimals, sums with two, counters as whole numbers, every field
// closed by ";".
#pragma once

#include <string>

namespace orvanta::sim {

// The record text (without the two leading fields of an answer) of record 1.. of a report
// table 65 or 74 to 79; an empty text for any other table.
std::string TurnoverRecord(int table, int record);

}  // namespace orvanta::sim
