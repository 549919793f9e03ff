/*
 * Counts warnings and errors, then sends each message to the sink or, without one, to stderr.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

void Log::Diagnostic(std::string_view message) {
    if (!diagnostics || reported_.contains(message)) return;
    // Messages skipped while diagnostics is off are not remembered, so they can still appear
    // later.
    reported_.emplace(message);
    Write(Level::Warning, message);
}

void Log::Write(Level level, std::string_view message) {
    if (level == Level::Error) ++errors_;
    if (level == Level::Warning) ++warnings_;
    if (sink_) {
        sink_(level, message);
        return;
    }
    const char* prefix = level == Level::Error     ? "error: "
                         : level == Level::Warning ? "warning: "
                                                   : "";
    // A string_view need not be null-terminated, so its length is passed.
    std::fprintf(stderr, "chalkdust: %s%.*s\n", prefix, static_cast<int>(message.size()),
                 message.data());
}

}  // namespace engine
