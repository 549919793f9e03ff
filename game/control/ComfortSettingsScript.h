#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace game {

/// Applies the player's comfort settings that the game's rules leave alone: the camera's field
/// of view and the master, music, effects and voice volumes. Every frame, so a change on an options
/// screen shows at once; the defaults (60 degrees, full volumes) are the game as it always was.
class ComfortSettingsScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "ComfortSettingsScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override { Apply(); }
    void Update() override { Apply(); }

    engine::Ref<engine::Camera> camera;

private:
    void Apply();
};

}  // namespace game
