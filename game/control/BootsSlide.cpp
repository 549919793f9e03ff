#include "game/control/BootsSlide.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/control/GameControllerScript.h"
#include "game/rules/GameRules.h"

namespace game {

namespace {

/// The picture's local y at each end of its slide [canvas units].
constexpr float kTop = 375.0f;
constexpr float kBottom = -375.0f;
/// One slide takes 2 s.
constexpr float kSlideSpeed = 375.0f;

void SetHeight(engine::RectTransform& picture, float y) {
    engine::Vec3 p = picture.localPosition();
    p.y = y;
    picture.SetLocalPosition(p);
}

void ShowPicture(engine::RectTransform& picture, bool shown) {
    picture.gameObject().SetActive(shown);
}

}  // namespace

engine::Routine BootsSlide::Run(GameControllerScript& gc) {
    // The picture may go with its canvas while the slide waits.
    const engine::Ref<engine::RectTransform> boots = gc.boots;
    if (!boots) co_return;
    // The boots last from the start of the slide down.
    float time = rules::bootsSeconds;
    float height = kTop;
    ShowPicture(*boots, true);
    while (height > kBottom) {
        const float dt = gc.context().time.deltaTime();
        height -= kSlideSpeed * dt;
        time -= dt;
        SetHeight(*boots, height);
        co_await engine::NextFrame();
        if (!boots) co_return;
    }
    SetHeight(*boots, kBottom);
    ShowPicture(*boots, false);
    while (time > 0.0f) {
        time -= gc.context().time.deltaTime();
        co_await engine::NextFrame();
        if (!boots) co_return;
    }
    ShowPicture(*boots, true);
    while (height < kTop) {
        height += kSlideSpeed * gc.context().time.deltaTime();
        SetHeight(*boots, height);
        co_await engine::NextFrame();
        if (!boots) co_return;
    }
    SetHeight(*boots, kTop);
    ShowPicture(*boots, false);
}

}  // namespace game
