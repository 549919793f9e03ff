#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class GameControllerScript;

/// A notebook of endless mode that opens a learning game instead of a task. Used with the
/// primary pointer button or "Fire1", which work even while time stands still. It never comes
/// back.
class EndlessNotebookScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "EndlessNotebookScript"; }
    void Inspect(engine::Inspector& in) override;

    void Start() override;
    void Update() override;

    /// World units; the use works only strictly closer than this.
    float openingDistance = 0.0f;
    engine::Ref<GameControllerScript> gc;
    engine::Ref<engine::GameObject> player;
    /// The learning game to show; it runs on its own and the controller destroys it.
    engine::Ref<engine::GameObject> learningGame;
};

}  // namespace game
