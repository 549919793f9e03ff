#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

/// Appends the stored endless high score to its label once, when it starts.
class EndlessTextScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "EndlessTextScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;

    engine::Ref<engine::Text> text;
};

}  // namespace game
