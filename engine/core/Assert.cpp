/*
 * Prints one line to standard error, then aborts without unwinding, so no destructors run after a
 * broken contract.
 */
#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void ContractBroken(const char* condition, const char* contract, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: broken contract: %s (failed: %s)\n", file, line, contract,
                 condition);
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine
