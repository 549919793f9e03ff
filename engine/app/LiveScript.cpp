/*
 * Runs script lines one by one through a single runner that lives as long as this object, so line
 * numbers keep counting up.
 */
#include "engine/app/LiveScript.h"

namespace engine {

// Members are built in declaration order, so host_, prefs_ and printed_ exist before runner_ is
// handed them.
LiveScript::LiveScript(Context& context, Input& input, PrefsStore& prefs,
                       const GameDefinition& game, double dt)
    : host_(context, input, game),
      prefs_(prefs),
      runner_(context, host_, Settings(prefs_, game, dt), printed_, printed_) {}

RunSettings LiveScript::Settings(PrefsBinding& prefs, const GameDefinition& game, double dt) {
    RunSettings settings;
    settings.dt = dt;
    settings.prefs = &prefs;
    settings.playerName = game.playerName;
    return settings;
}

std::string LiveScript::Run(std::string_view line) {
    // str({}) drops the last line's text; clear() only resets the stream's error flags.
    printed_.str({});
    printed_.clear();
    lastStatus_ = runner_.ExecuteLine(line, ++lineNumber_);
    return printed_.str();
}

}  // namespace engine
