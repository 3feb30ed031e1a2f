// What the fuzz targets check besides the sanitizers: a promise of the code that the input broke
// stops the run as a crash would, so that libFuzzer keeps the input, and says which promise it was.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace orvanta::fuzz {

inline void Require(bool holds, const char* promise, const char* file, int line) {
    if (holds) return;
    std::fprintf(stderr, "%s:%d: broken: %s\n", file, line, promise);
    std::abort();
}

}  // namespace orvanta::fuzz

#define FUZZ_REQUIRE(promise) ::orvanta::fuzz::Require((promise), #promise, __FILE__, __LINE__)
