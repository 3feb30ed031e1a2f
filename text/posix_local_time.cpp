// The local time on POSIX systems: localtime_r fills the caller's own result.
#include <time.h>

#include "text/local_time.h"

namespace orvanta::text {

std::tm LocalTime(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}

}  // namespace orvanta::text
