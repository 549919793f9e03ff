#pragma once

#include <cstdio>
#include <cstdlib>

/// Stops the run with a message when a property of the parser does not hold, so libFuzzer
/// keeps the input that broke it.
inline void FuzzCheck(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}
