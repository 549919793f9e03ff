#pragma once

#include <array>

#include "engine/core/Component.h"

namespace game {

/// A mode button of the main menu: stores the chosen mode and loads the school in the
/// background.
class StartButton : public engine::Component {
public:
    enum class Mode { Story = 0, Endless = 1 };
    friend constexpr std::array<Mode, 2> FieldEnumValues(Mode /*unused*/) {
        return {Mode::Story, Mode::Endless};
    }

    Mode currentMode = Mode::Story;

    std::string_view TypeName() const override { return "StartButton"; }
    void Inspect(engine::Inspector& in) override;

    void StartGame();
};

}  // namespace game
