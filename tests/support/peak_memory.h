// The peak memory of this process during one piece of work, for tests that a reader holds only
// what it needs. Linux: the high-water mark of the resident set is reset through
// /proc/self/clear_refs and read back from /proc/self/status.
#pragma once

// Set when the tests are built with AddressSanitizer, whose memory figures tell of the sanitizer.
#if defined(__SANITIZE_ADDRESS__)
#define ORVANTA_TESTS_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVANTA_TESTS_UNDER_ASAN 1
#endif
#endif

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace orvanta::testing {

// A "VmRSS:"-style line of /proc/self/status, in kB.
inline std::optional<long> StatusKb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
    }
    return std::nullopt;
}

// How far the resident set rose, in kB, above where it stood when `work` began; nothing when the
// system cannot tell, or a sanitizer would blur it (then the caller skips its check).
template <class Work>
std::optional<long> PeakGrowthKb(Work&& work) {
#if defined(ORVANTA_TESTS_UNDER_ASAN)
    // AddressSanitizer keeps freed memory in quarantine and pads every block: the figure would tell
    // of the sanitizer rather than of the work.
    work();
    return std::nullopt;
#endif
    {
        std::ofstream reset("/proc/self/clear_refs");
        reset << "5";
        reset.flush();
        if (!reset) {
            work();
            return std::nullopt;
        }
    }
    const auto before = StatusKb("VmRSS:");
    work();
    const auto peak = StatusKb("VmHWM:");
    if (!before || !peak) return std::nullopt;
    return *peak - *before;
}

}  // namespace orvanta::testing
