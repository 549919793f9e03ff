#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class NavigationWorld;

/// Blocks the navigation mesh under it while active and enabled (a locked swinging door), from
/// the next navigation step on: every doorway area (NavMeshInput::AddDoor) its box overlaps is
/// switched off, and agents re-plan around it or stop short. An obstacle over no doorway blocks
/// nothing and says so in the log once.
class NavMeshObstacle : public Component {
public:
    ~NavMeshObstacle() override;

    /// The box, in the object's local space.
    Vec3 center{0.0f};
    Vec3 size{1.0f};
    /// Kept for the scenes; blocking is always by doorway area.
    bool carving = true;

    std::string_view TypeName() const override { return "NavMeshObstacle"; }
    void Inspect(Inspector& inspector) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationWorld;
    NavigationWorld* world_ = nullptr;
    bool warned_ = false;
};

}  // namespace engine
