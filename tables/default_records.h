// The default records that a clear writes into a grid table: numbered sample goods and operators,
// the standard payment types, numbered departments and a short sample header.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tables/models.h"

namespace orvanta::tables {

// The operator password that a clear puts into every operator record when the settings name no
// other one.
inline constexpr std::string_view kDefaultClearPassword = "0000";

// The longest operator password a record keeps: the operators layout sends 8 characters of it.
inline constexpr std::size_t kClearPasswordMaxLength = 8;

// The default RecordText of a record of a grid page that can be cleared (pages 0 to 4 and 12), as
// Windows-1251 bytes. `operatorPassword` goes into the operator records, cut to 8 characters.
// Nothing for a page without defaults, a record number below 1, a payment type other than 2 to 5
// (record 1 is never cleared), or the Datecs MP-50.43 header page asked for Neon-W. Records past
// the model's range still have a text; the range itself is the page table's `cleared`.
//
// The department records are the one default without a closing ";": "Відділ 7".
std::optional<std::string> DefaultRecordText(int page, DeviceModel model, int record,
                                             std::string_view operatorPassword);

}  // namespace orvanta::tables
