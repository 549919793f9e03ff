/*
 * Registers the obstacle with the navigation world while enabled; disabling or destroying it
 * unregisters it, and world_ is null whenever it is unregistered, so doing both is harmless.
 */
#include "engine/nav/NavMeshObstacle.h"

#include "engine/core/Context.h"
#include "engine/core/Inspector.h"
#include "engine/nav/NavigationWorld.h"

namespace engine {

NavMeshObstacle::~NavMeshObstacle() {
    if (world_ != nullptr) world_->Unregister(*this);
}

void NavMeshObstacle::Inspect(Inspector& in) {
    in.Field("center", center);
    in.Field("size", size);
    in.Field("carving", carving);
}

void NavMeshObstacle::OnEnable() {
    context().navigation->Register(*this);
}

void NavMeshObstacle::OnDisable() {
    if (world_ != nullptr) world_->Unregister(*this);
}

}  // namespace engine
