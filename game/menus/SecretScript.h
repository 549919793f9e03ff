#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace game {

/// The hidden way out of the menu: loads "Secret".
class SecretScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "SecretScript"; }
    void Inspect(engine::Inspector& in) override;

    void LoadScene();
};

}  // namespace game
