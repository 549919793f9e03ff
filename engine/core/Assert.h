#pragma once

namespace engine {

/// Reports a broken engine contract on standard error and aborts. Reached through
/// ENGINE_ASSERT only.
[[noreturn]] void ContractBroken(const char* condition, const char* contract, const char* file,
                                 int line);

}  // namespace engine

/// Checks a contract the engine's callers must keep (a bug when broken, never bad data from
/// outside): prints the contract, the failed condition and where, then aborts. Active in every
/// build, so keep the condition cheap.
#define ENGINE_ASSERT(condition, contract) \
    ((condition) ? static_cast<void>(0)    \
                 : ::engine::ContractBroken(#condition, contract, __FILE__, __LINE__))
