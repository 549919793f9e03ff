#pragma once

#include "engine/core/Component.h"

namespace game {

/// A button that quits the application.
class ExitButtonScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "ExitButtonScript"; }
    void Inspect(engine::Inspector& in) override;

    void ExitGame();
};

}  // namespace game
