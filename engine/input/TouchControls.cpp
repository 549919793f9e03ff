/*
 * Routes each frame's touches to the control that owns the finger. Update places the controls,
 * frees those whose finger is gone, offers new fingers to the controls in priority order and
 * passes later positions to the owner. owners_ lasts across frames, while ownedThisFrame_ is
 * rebuilt and still lists a finger that ended this frame, so Owns answers for it until the next
 * Update.
 */
#include "engine/input/TouchControls.h"

#include <algorithm>

#include <utility>

namespace engine {

TouchControls::TouchControls(TouchLayout layout) : layout_(std::move(layout)) {
    buttons_.reserve(layout_.buttons.size());
    for (const TouchLayout::Button& place : layout_.buttons) buttons_.emplace_back(place.target);
    // Pointers are taken only once the buttons all exist: byPriority_ points into buttons_, so
    // growing that vector later would leave it dangling.
    for (TouchButton& button : buttons_) byPriority_.push_back(&button);
    if (layout_.stick) byPriority_.push_back(&stick_);
    if (layout_.turnArea) byPriority_.push_back(&turn_);
}

void TouchControls::SetEnabled(bool enabled) {
    if (!enabled) ReleaseAll();
    enabled_ = enabled;
}

void TouchControls::ReleaseAll() {
    for (auto& [finger, control] : owners_) control->Release();
    owners_.clear();
    ownedThisFrame_.clear();
    // Clears the drag at once, so a reader between this call and the next Update sees no leftover
    // turn.
    turn_.BeginFrame();
    turnReferencePixels_ = 0.0f;
}

void TouchControls::Layout(Vec2 screen) {
    // The controls stand inside the safe area, which the turning area ignores: nothing of it
    // is drawn, and a thumb at the very edge still turns.
    const SafeArea safe = safeArea_.On(screen);
    const Vec2 topLeft{safe.left, safe.top};
    const Vec2 bottomRight = screen - Vec2{safe.right, safe.bottom};
    const Vec2 inside = bottomRight - topLeft;
    const Vec2 reference = layout_.reference;
    // The tighter side decides: 2400x1080 without insets on a 1280x720 reference gives min(1.875,
    // 1.5) = 1.5.
    const float fit = std::min(inside.x / reference.x, inside.y / reference.y);
    // Like a menu, the layout already spans the screen: the interface scale only shrinks it
    // (the player's own size of the controls enlarges them).
    const float scale = fit * placement_.size * std::clamp(interfaceScale_, 0.01f, 1.0f);
    const float lift = placement_.lift * fit;
    const float minimumHalf = placement_.minimumTarget * 0.5f;
    if (layout_.stick) {
        const Vec2 offset = layout_.stick->fromBottomLeft * scale;
        stick_.Place({topLeft.x + offset.x, bottomRight.y - offset.y - lift},
                     std::max(layout_.stick->radius * scale, minimumHalf));
    }
    turn_.Place({screen.x * 0.5f, 0.0f}, screen);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const TouchLayout::Button& place = layout_.buttons[i];
        const Vec2 offset = place.fromBottomRight * scale;
        // A negative y measures down from the safe top: -40 at scale 1.5 lands 60 px below it, and
        // lift does not apply there.
        const float y = offset.y < 0.0f ? topLeft.y - offset.y : bottomRight.y - offset.y - lift;
        buttons_[i].Place({bottomRight.x - offset.x, y},
                          std::max(place.halfSize * scale, minimumHalf));
    }
}

void TouchControls::Update(const std::vector<Touch>& touches, Vec2 screenSize) {
    // Reset before the enabled test, so a disabled frame reports no drag and owns no finger.
    turn_.BeginFrame();
    turnReferencePixels_ = 0.0f;
    ownedThisFrame_.clear();
    if (!enabled_) return;
    Layout(screenSize);

    // A finger that vanished without an Ended (focus lost) lets go of its control.
    std::erase_if(owners_, [&touches](const auto& owner) {
        const bool present = std::any_of(touches.begin(), touches.end(), [&owner](const Touch& t) {
            return t.fingerId == owner.first;
        });
        // Releasing here frees the control before the loop below, so a finger landing in this same
        // frame can take it.
        if (!present) owner.second->Release();
        return !present;
    });

    for (const Touch& touch : touches) {
        const auto owner = owners_.find(touch.fingerId);
        if (touch.phase == TouchPhase::Began) {
            // When an id is reused, an Ended earlier in the list has already erased its owner, so
            // this Began counts as a new finger.
            if (owner == owners_.end()) Take(touch);
            continue;
        }
        if (owner == owners_.end()) continue;
        ownedThisFrame_.push_back(touch.fingerId);
        // Follow runs before Release, so the last movement of a lifting finger still adds to the
        // turn.
        owner->second->Follow(touch.screenPosition);
        if (touch.phase == TouchPhase::Ended) {
            owner->second->Release();
            owners_.erase(owner);
        }
    }
    // A 30 px drag on a 2560-wide screen with a 1280 reference gives 15; the max avoids dividing
    // by a zero width.
    turnReferencePixels_ = turn_.frameDrag() * layout_.reference.x / std::max(screenSize.x, 1.0f);
}

void TouchControls::Take(const Touch& touch) {
    // Asked only on landing, so a finger that already holds a control keeps it when it slides over
    // a menu.
    if (interfaceHitTest_ && interfaceHitTest_(touch.screenPosition)) return;
    for (TouchControl* control : byPriority_) {
        // A control that already holds a finger refuses a second one, which then falls through to
        // whatever lies beneath, such as the turning area.
        if (!control->Takes(touch.screenPosition)) continue;
        control->Grab(touch.fingerId, touch.screenPosition);
        owners_[touch.fingerId] = control;
        ownedThisFrame_.push_back(touch.fingerId);
        return;
    }
}

bool TouchControls::Owns(std::int64_t fingerId) const {
    return std::find(ownedThisFrame_.begin(), ownedThisFrame_.end(), fingerId) !=
           ownedThisFrame_.end();
}

bool TouchControls::ButtonHeld(std::string_view name) const {
    return std::any_of(buttons_.begin(), buttons_.end(), [name](const TouchButton& button) {
        return button.held() && button.target() == name;
    });
}

void TouchControls::Draw(OverlayBatch& batch) const {
    if (!enabled_) return;
    for (const TouchControl* control : byPriority_) control->Draw(batch);
}

}  // namespace engine
