#pragma once
// The small level every physics and navigation test shares: a 40 x 40 floor (top at y = 0)
// split along z = 0 by a wall 1 thick and 10 high with two doorways, A (x -3..3) and B
// (x 12..17), each a lockable door area of the navigation mesh.
//
//        z
//        ^   north
//   -20  |  WallWest  [A]  WallMiddle  [B] WallEast  20
//        +-----------------------------------------> x
//            south

#include <functional>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshInput.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/NullServices.h"

namespace fixture {

inline constexpr float kHalf = 20.0f;
inline constexpr float kDoorAX0 = -3.0f, kDoorAX1 = 3.0f;
inline constexpr float kDoorBX0 = 12.0f, kDoorBX1 = 17.0f;

/// One game with physics and navigation as the app assembles them.
struct Game {
    Game() {
        ctx.physics = &physics;
        ctx.navigation = &nav;
        ctx.systems = {&physics, &nav};
    }
    /// Runs frames of dt seconds.
    void Frames(int count, double dt = 0.02) {
        for (int i = 0; i < count; ++i) engine::RunFrame(ctx, dt);
    }
    /// Runs frames until `done` or `seconds` of frames have passed; true when done.
    bool RunUntil(const std::function<bool()>& done, double seconds, double dt = 0.02) {
        for (double t = 0.0; t < seconds; t += dt) {
            if (done()) return true;
            engine::RunFrame(ctx, dt);
        }
        return done();
    }

    engine::Context ctx;
    engine::NullServices ctxServices{ctx};
    engine::PhysicsWorld physics{ctx};
    engine::NavigationWorld nav{ctx};
};

/// A box collider object; `size` full extents.
engine::GameObject& Box(engine::Context& ctx, const char* name, engine::Vec3 center,
                        engine::Vec3 size, int layer = 0, bool trigger = false);

struct Level {
    engine::GameObject* floor = nullptr;
    std::vector<engine::GameObject*> walls;
    engine::NavMeshInput navInput;
};

/// Builds the level's colliders as a scene builder would; with `buildNav`, also its mesh.
Level Build(Game& game, bool buildNav = true);

}  // namespace fixture
