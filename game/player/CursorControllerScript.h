#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace game {

/// Locks and hides, or frees and shows, the pointer, through the input facade.
class CursorControllerScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "CursorControllerScript"; }
    void Inspect(engine::Inspector& in) override;
    /// A scene that locked the pointer gives it back when it goes, so the next scene's menus
    /// can be pointed at before anything there frees it.
    void OnDestroy() override;

    void LockCursor();
    void UnlockCursor();
};

}  // namespace game
