#pragma once

#include "engine/core/Component.h"

namespace game {

/// A mode button of the main menu: stores the chosen mode and loads the school in the
/// background.
class StartButton : public engine::Component {
public:
    enum class Mode { Story = 0, Endless = 1 };

    Mode currentMode = Mode::Story;

    std::string_view TypeName() const override { return "StartButton"; }
    void Inspect(engine::Inspector& in) override;

    void StartGame();
};

}  // namespace game
