#include "engine/input/TouchControls.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Vec2 kReference{1280.0f, 720.0f};

struct ButtonPlace {
    std::string_view target;
    Vec2 fromBottomRight;  // reference px; negative y counts from the top instead
    float halfSize;        // reference px
};

constexpr ButtonPlace kButtons[] = {
    {"Fire1", {170.0f, 190.0f}, 70.0f},       {"Run", {350.0f, 120.0f}, 55.0f},
    {"Look Behind", {170.0f, 380.0f}, 55.0f}, {"Pause", {70.0f, -70.0f}, 40.0f},
    {"Use Item", {350.0f, 300.0f}, 50.0f},
};

}  // namespace

TouchControls::TouchControls() {
    buttons_.reserve(std::size(kButtons));
    for (const ButtonPlace& place : kButtons) buttons_.emplace_back(std::string(place.target));
    for (TouchButton& button : buttons_) byPriority_.push_back(&button);
    byPriority_.push_back(&stick_);
    byPriority_.push_back(&turn_);
}

void TouchControls::SetEnabled(bool enabled) {
    if (!enabled) ReleaseAll();
    enabled_ = enabled;
}

void TouchControls::ReleaseAll() {
    for (auto& [finger, control] : owners_) control->Release();
    owners_.clear();
    ownedThisFrame_.clear();
    turn_.BeginFrame();
    turnReferencePixels_ = 0.0f;
}

void TouchControls::Layout(Vec2 screen) {
    const float scale = std::min(screen.x / kReference.x, screen.y / kReference.y);
    stick_.Place({200.0f * scale, screen.y - 200.0f * scale}, 110.0f * scale);
    turn_.Place({screen.x * 0.5f, 0.0f}, screen);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const Vec2 offset = kButtons[i].fromBottomRight * scale;
        const float y = offset.y < 0.0f ? -offset.y : screen.y - offset.y;
        buttons_[i].Place({screen.x - offset.x, y}, kButtons[i].halfSize * scale);
    }
}

void TouchControls::Update(const std::vector<Touch>& touches, Vec2 screenSize) {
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
        if (!present) owner.second->Release();
        return !present;
    });

    for (const Touch& touch : touches) {
        const auto owner = owners_.find(touch.fingerId);
        if (touch.phase == TouchPhase::Began) {
            if (owner == owners_.end()) Take(touch);
            continue;
        }
        if (owner == owners_.end()) continue;
        ownedThisFrame_.push_back(touch.fingerId);
        owner->second->Follow(touch.screenPosition);
        if (touch.phase == TouchPhase::Ended) {
            owner->second->Release();
            owners_.erase(owner);
        }
    }
    turnReferencePixels_ = turn_.frameDrag() * kReference.x / std::max(screenSize.x, 1.0f);
}

void TouchControls::Take(const Touch& touch) {
    if (interfaceHitTest_ && interfaceHitTest_(touch.screenPosition)) return;
    for (TouchControl* control : byPriority_) {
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
