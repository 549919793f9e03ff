#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

/// Shows the last endless game's score on the game-over screen; in story mode it changes
/// nothing.
class ScoreScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "ScoreScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;

    engine::Ref<engine::GameObject> scoreText;
    engine::Ref<engine::Text> text;
};

}  // namespace game
