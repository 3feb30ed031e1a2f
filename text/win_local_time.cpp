// The local time on Windows: localtime_s fills the caller's own result.
#include <time.h>

#include "text/local_time.h"

namespace orvanta::text {

std::tm LocalTime(std::time_t moment) {
    std::tm local{};
    localtime_s(&local, &moment);
    return local;
}

}  // namespace orvanta::text
