#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Context;
}  // namespace engine

namespace game {

/// Tracks whether the player is using touch: a touch switches to touch, a key or button press
/// switches away. One lives for the whole run; every scene brings one, and a second destroys
/// itself.
class InputTypeManager : public engine::Component {
public:
    std::string_view TypeName() const override { return "InputTypeManager"; }
    void Inspect(engine::Inspector& in) override;
    void Awake() override;
    void Update() override;

    /// The one live manager of this game; null before any scene made one.
    static InputTypeManager* itm(const engine::Context& ctx);
    /// The live manager's mode; false without one.
    static bool UsingTouch(const engine::Context& ctx);

    bool usingTouch = false;

private:
    bool duplicate_ = false;
};

}  // namespace game
