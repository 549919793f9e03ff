#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class DoorScript;

/// Tells a player in detention how long the office door stays locked; empty otherwise.
class DetentionTextScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "DetentionTextScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;

    /// The office door, whose lock is counted.
    engine::Ref<DoorScript> door;
    /// Its own label, taken at start.
    engine::Ref<engine::Text> text;

    /// The words for `lockTime` seconds of lock left: whole seconds rounded up, or nothing.
    static std::string Words(float lockTime);
};

}  // namespace game
