#pragma once

namespace engine {

/// Implemented by components that move their object as a body outside the physics step (a
/// navigation agent). While such a component is active and enabled, the colliders of its object
/// and of its children count as bodies for trigger pairs (engine-semantics: "a collider on an
/// object moved by a navigation agent"). Header only, so engine/nav needs no physics library.
class BodyMover {
public:
    virtual ~BodyMover() = default;
    virtual bool MovesAsBody() const = 0;
};

}  // namespace engine
