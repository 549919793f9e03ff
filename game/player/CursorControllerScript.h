#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace game {

/// Locks and hides, or frees and shows, the pointer, through the input facade.
class CursorControllerScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "CursorControllerScript"; }
    void Inspect(engine::Inspector& in) override;

    void LockCursor();
    void UnlockCursor();
};

}  // namespace game
