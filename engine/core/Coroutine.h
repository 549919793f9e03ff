#pragma once

// The browser build's standard library still keeps coroutines in std::experimental; the
// routines name them through engine::coro so both libraries serve the same code.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
}  // namespace engine::coro
#endif

namespace engine::coro {

// Handing control straight to the next coroutine (await_suspend returning it) is a tail call,
// which WebAssembly has only as an extension that older phones lack. Without it the next
// coroutine is resumed from inside await_suspend instead, one stack level deeper, and from a
// call the compiler keeps apart, or it would make that resume a tail call again.
#if defined(__wasm__) && !defined(__wasm_tail_call__)
using Transfer = void;
[[gnu::noinline]] inline void TransferTo(coroutine_handle<> next) noexcept {
    next.resume();
}
#else
using Transfer = coroutine_handle<>;
inline Transfer TransferTo(coroutine_handle<> next) noexcept {
    return next;
}
#endif

}  // namespace engine::coro
