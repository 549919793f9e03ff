/*
 * Lays out the shared test level in two parallel descriptions: box colliders in the game's world
 * and input for the navigation mesh. One lambda puts every wall into both, while the doorways are
 * gaps in the colliders and door boxes in the navigation input.
 */
#include "tests/engine/physics/FixtureLevel.h"

namespace fixture {

using engine::Vec3;

engine::GameObject& Box(engine::Context& ctx, const char* name, Vec3 center, Vec3 size, int layer,
                        bool trigger) {
    engine::GameObject& o = ctx.world.CreateObject(name);
    o.layer = layer;
    o.transform().SetPosition(center);
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return o;
}

Level Build(Game& game, bool buildNav) {
    engine::Context& ctx = game.ctx;
    Level level;
    ctx.world.BeginConstruction();
    // Centre y -0.5 with height 1 puts the top at y = 0, the height given to AddFloorRect below.
    level.floor = &Box(ctx, "Floor", {0.0f, -0.5f, 0.0f}, {2 * kHalf, 1.0f, 2 * kHalf});
    // Turns a span along x into centre and size: WallMiddle, 3 to 12, gets centre 7.5 and width 9.
    const auto wall = [&](const char* name, float x0, float x1) {
        const Vec3 centre{(x0 + x1) * 0.5f, 5.0f, 0.0f};
        const Vec3 size{x1 - x0, 10.0f, 1.0f};
        level.walls.push_back(&Box(ctx, name, centre, size));
        level.navInput.AddSolidBox(centre, size);
    };
    wall("WallWest", -kHalf, kDoorAX0);
    wall("WallMiddle", kDoorAX1, kDoorBX0);
    wall("WallEast", kDoorBX1, kHalf);
    ctx.world.EndConstruction();

    level.navInput.AddFloorRect(-kHalf, -kHalf, kHalf, kHalf, 0.0f);
    level.navInput.AddDoor({(kDoorAX0 + kDoorAX1) * 0.5f, 5.0f, 0.0f},
                           {kDoorAX1 - kDoorAX0, 10.0f, 1.0f});
    level.navInput.AddDoor({(kDoorBX0 + kDoorBX1) * 0.5f, 5.0f, 0.0f},
                           {kDoorBX1 - kDoorBX0, 10.0f, 1.0f});
    if (buildNav) game.nav.Build(level.navInput);
    return level;
}

}  // namespace fixture
