#pragma once

#include <ostream>

namespace engine {

class Context;
class PrefsAccess;

/// The whole state of a game as one JSON object: scene, frame, time, unscaledTime, timeScale,
/// quitRequested, prefs (every stored key), and objects in creation order, each with name,
/// tag, layer, active, position, euler, parent and its components with the fields they list.
class StateDump {
public:
    /// `prefs` may be null (the dump then has an empty prefs object).
    static void Write(Context& context, const PrefsAccess* prefs, std::ostream& out);
};

}  // namespace engine
