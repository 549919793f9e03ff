#pragma once

#include <string_view>

#include "engine/ui/InputField.h"

namespace game {

/// A text field that never opens the platform's on-screen keyboard, so no keyboard covers
/// what the field is about.
class NoKeyboardScript : public engine::InputField {
public:
    std::string_view TypeName() const override { return "NoKeyboardScript"; }
    void Start() override;
};

}  // namespace game
