#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

/// Opens and closes a menu screen through its animator's "Open" and "Close" states; the
/// screen's buttons take no clicks until the animation has had its time, in real time, so a
/// paused game's menus still open.
class DitherTransition : public engine::Component {
public:
    std::string_view TypeName() const override { return "DitherTransition"; }
    void Inspect(engine::Inspector& in) override;

    void Open(engine::Animator& currentAnim);
    /// Hides the animator's object once the animation has had its time.
    void Close(engine::Animator& currentAnim);

private:
    engine::Routine Transition(engine::Ref<engine::Animator> anim, bool hideAfter);
};

/// Makes every button of `root` and its children (inactive ones too) take clicks or not.
void SetButtonsInteractable(engine::GameObject& root, bool interactable);

}  // namespace game
