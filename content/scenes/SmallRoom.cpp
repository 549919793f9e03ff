/*
 * Builds a closed box of a room and, separately, the camera to see it with. Each wall goes with
 * the same centre and size to the drawn batch, the colliders and the navigation input; the batch
 * and the navigation are built only once everything has been added.
 */
#include "content/scenes/SmallRoom.h"

#include "content/Tuning.h"
#include "content/scenes/LevelLooks.h"
#include "content/scenes/SchoolProps.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshInput.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/StaticBatch.h"

namespace game {

void BuildSmallRoom(engine::Context& ctx, engine::Vec2 size) {
    const LevelLooks looks(ctx);
    const float height = tuning::level::wallHeight;
    const float t = tuning::level::wallThickness;
    const engine::Vec2 half = 0.5f * size;
    engine::StaticBatch batch;
    engine::NavMeshInput navigation;
    engine::GameObject& walls = ctx.world.CreateObject("Walls");
    walls.layer = tuning::layers::level;

    // Centre and size of each wall. The inner faces lie at half the room's size and the thickness
    // goes outwards: for a width of 20 and t = 1 the +x wall is centred at 10.5 and spans 10 to
    // 11. The two z walls are 2t longer to close the corners.
    const engine::Vec3 boxes[][2] = {
        {{0.0f, 0.5f * height, half.y + 0.5f * t}, {size.x + 2.0f * t, height, t}},
        {{0.0f, 0.5f * height, -half.y - 0.5f * t}, {size.x + 2.0f * t, height, t}},
        {{half.x + 0.5f * t, 0.5f * height, 0.0f}, {t, height, size.y}},
        {{-half.x - 0.5f * t, 0.5f * height, 0.0f}, {t, height, size.y}},
    };
    for (const auto& box : boxes) {
        batch.AddBox(looks.classWall, box[0], box[1]);
        AddBox(walls, box[0], box[1], false);
        navigation.AddSolidBox(box[0], box[1]);
    }
    batch.AddQuad(looks.carpet, {-half.x, 0.0f, -half.y}, {size.x, 0.0f, 0.0f},
                  {0.0f, 0.0f, size.y});
    // The two edges are swapped against the floor's, which flips the quad to face the opposite
    // way, so both are seen from inside.
    batch.AddQuad(looks.ceiling, {-half.x, height, -half.y}, {0.0f, 0.0f, size.y},
                  {size.x, 0.0f, 0.0f});
    // The slabs lie outside the room: the floor's top is at 0 and the ceiling's underside at the
    // wall height.
    AddBox(walls, {0.0f, -0.5f * t, 0.0f}, {size.x, t, size.y}, false);
    AddBox(walls, {0.0f, height + 0.5f * t, 0.0f}, {size.x, t, size.y}, false);
    batch.Build(ctx, "Room", tuning::layers::level);
    navigation.AddFloorRect(-half.x, -half.y, half.x, half.y);
    ctx.navigation->Build(navigation);
    ctx.scenes.renderSettings().ambientLight = tuning::controller::schoolAmbient;
}

engine::GameObject& MakeViewCamera(engine::Context& ctx, engine::Vec3 position, float yaw) {
    engine::GameObject& camera = MakePlaced(ctx, "Main Camera", position, yaw);
    camera.tag = "MainCamera";
    camera.AddComponent<engine::Camera>();
    camera.AddComponent<engine::AudioListener>();
    return camera;
}

}  // namespace game
