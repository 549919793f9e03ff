#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

/// The engine's diagnostics channel: one line per message, to stderr unless a sink is set.
/// The game itself logs nothing; this reports bad outside data and engine trouble.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    void Info(std::string_view message) { Write(Level::Info, message); }
    void Warning(std::string_view message) { Write(Level::Warning, message); }
    void Error(std::string_view message) { Write(Level::Error, message); }
    /// A fault in a scene's wiring that a player is never told about (a reference a behaviour
    /// needs and lacks): a warning, once per distinct message, only while `diagnostics` is on
    /// (developer and headless runs).
    void Diagnostic(std::string_view message);

    bool diagnostics = false;

    void SetSink(Sink sink) { sink_ = std::move(sink); }
    int errorCount() const { return errors_; }
    int warningCount() const { return warnings_; }

private:
    void Write(Level level, std::string_view message);

    Sink sink_;
    std::set<std::string, std::less<>> reported_;
    int errors_ = 0;
    int warnings_ = 0;
};

}  // namespace engine
