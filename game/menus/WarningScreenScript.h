#pragma once

#include "engine/core/Component.h"

namespace game {

/// The first screen: any key, button or touch continues to the main menu.
class WarningScreenScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "WarningScreenScript"; }
    void Inspect(engine::Inspector& in) override;
    void Update() override;
};

}  // namespace game
