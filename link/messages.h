// What a link result means, in the words shown to the user (UTF-8).
#pragma once

#include <string>

namespace orvanta::link {

// A sentence for a negative result of ReadRecord or WriteRecord, with the code in brackets.
std::string DescribeRecordFailure(int code);

}  // namespace orvanta::link
