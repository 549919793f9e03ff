/*
 * Builds the whole school in stages that share one SchoolGeometry. Surfaces come first, then
 * objects add desks to its batch and solids to its navigation input, and the decor adds to the
 * batch as well. Only then are the batch and the navigation mesh built, and light and sky set.
 */
#include "content/scenes/SchoolLevel.h"

#include "content/Tuning.h"
#include "content/levels/LevelGeometry.h"
#include "content/levels/LevelMap.h"
#include "content/scenes/LevelLooks.h"
#include "content/scenes/SchoolDecor.h"
#include "content/scenes/SchoolDoors.h"
#include "content/scenes/SchoolGeometry.h"
#include "content/scenes/SchoolObjects.h"
#include "engine/core/Context.h"

namespace game {

void BuildSchoolLevel(engine::Context& ctx, const LevelMap& map) {
    const LevelGeometry geometry = LevelGeometry::Build(map);
    const LevelLooks looks(ctx);
    SchoolGeometry surfaces(ctx, map, geometry, looks);
    surfaces.BuildSurfaces();
    SchoolObjects(ctx, map, looks, surfaces).Build();
    SchoolDoors(ctx, map, looks).Build();
    SchoolDecor(map, geometry, looks, surfaces.batch).Build();
    // Geometry added to the batch must come before this call.
    surfaces.batch.Build(ctx, "School", tuning::layers::level);
    if (!surfaces.BuildNavigation()) ctx.log.Error("school: no navigation mesh was built");

    auto& settings = ctx.scenes.renderSettings();
    settings.ambientLight = tuning::controller::schoolAmbient;
    settings.skybox = looks.Material("sky_day");
}

}  // namespace game
