// The local time of a moment, safe to ask from several threads at once (std::localtime shares one
// result among all its callers).
#pragma once

#include <ctime>

namespace orvanta::text {

std::tm LocalTime(std::time_t moment);

}  // namespace orvanta::text
