#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SafeArea.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchLayout.h"
#include "engine/input/TouchStick.h"
#include "engine/input/TouchTurnArea.h"
#include "engine/render/OverlayBatch.h"

namespace engine {

/// The on-screen controls of the game's TouchLayout: a movement stick, a turning area and
/// buttons, feeding the same named inputs as keyboard and pad. While disabled they take no
/// fingers and draw nothing.
class TouchControls {
public:
    explicit TouchControls(TouchLayout layout = {});
    TouchControls(const TouchControls&) = delete;
    TouchControls& operator=(const TouchControls&) = delete;

    bool enabled() const { return enabled_; }
    /// Disabling lets go of every finger the controls hold.
    void SetEnabled(bool enabled);

    /// How big and how high the controls stand: `size` multiplies the layout's scale, `lift`
    /// [reference px] raises the controls anchored at the bottom, and no stick or button is
    /// drawn or hit smaller than `minimumTarget` [px] across (a finger's width).
    struct Placement {
        float size = 1.0f;
        float lift = 0.0f;
        float minimumTarget = 0.0f;
    };
    void SetPlacement(Placement placement) { placement_ = placement; }
    const Placement& placement() const { return placement_; }

    /// The platform's safe area and the player's interface scale, which the stick and the
    /// buttons keep to like the rest of the interface (a scale above 1 leaves them as they
    /// are: they already span the screen, and `Placement::size` enlarges them).
    void SetScreenFrame(const SafeArea& safe, float interfaceScale) {
        safeArea_ = safe;
        interfaceScale_ = interfaceScale;
    }

    /// Answers whether the interface has something to press at a point [px, origin top-left];
    /// a finger landing there is left to the interface (a menu over the controls).
    using InterfaceHitTest = std::function<bool(Vec2)>;
    void SetInterfaceHitTest(InterfaceHitTest hitTest) { interfaceHitTest_ = std::move(hitTest); }

    /// The frame's touches, after the touch screen's poll. `screenSize` [px].
    void Update(const std::vector<Touch>& touches, Vec2 screenSize);

    /// x right, y forward, length at most 1.
    Vec2 stick() const { return stick_.value(); }
    /// This frame's drag on the turning area in pixels of a 1280-wide screen.
    float turnReferencePixels() const { return turnReferencePixels_; }
    /// A touch button for the named button is held.
    bool ButtonHeld(std::string_view name) const;
    /// A control held this finger during this frame, so it is no free touch (for the
    /// interface, the simulated pointer, any-key).
    bool Owns(std::int64_t fingerId) const;

    /// Appends the visible controls [px, origin top-left].
    void Draw(OverlayBatch& batch) const;

private:
    void Layout(Vec2 screenSize);
    void Take(const Touch& touch);
    void ReleaseAll();

    TouchLayout layout_;
    Placement placement_;
    SafeArea safeArea_;
    float interfaceScale_ = 1.0f;
    bool enabled_ = false;
    TouchStick stick_;
    TouchTurnArea turn_;
    std::vector<TouchButton> buttons_;
    /// In the order a landing finger tries them: buttons sit on top of the turning area.
    std::vector<TouchControl*> byPriority_;
    std::map<std::int64_t, TouchControl*> owners_;
    std::vector<std::int64_t> ownedThisFrame_;
    float turnReferencePixels_ = 0.0f;
    InterfaceHitTest interfaceHitTest_;
};

}  // namespace engine
