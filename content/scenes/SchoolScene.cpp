/*
 * Builds the school scene from a map file. The file is read, then validated, and only a map that
 * passes both reaches the level and the cast. Otherwise the errors go to a small room with a
 * label, and no part of the school is created.
 */
#include "content/scenes/SchoolScene.h"

#include <string>
#include <vector>

#include "content/levels/MapReader.h"
#include "content/levels/MapValidator.h"
#include "content/scenes/SchoolCast.h"
#include "content/scenes/SchoolLevel.h"
#include "content/scenes/SmallRoom.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"

namespace game {

namespace {

constexpr std::size_t kShownErrors = 8;  // what fits on the screen
constexpr engine::Vec2 kFallbackRoom{30.0f, 30.0f};

void BuildBrokenMapRoom(engine::Context& ctx, const std::vector<MapError>& errors) {
    std::string message = "The school could not be built:";
    // Each error is logged, but only the first 8 go on the label. With 11 errors, the label ends
    // in "(3 more in the log)".
    for (std::size_t i = 0; i < errors.size(); ++i) {
        ctx.log.Error("school: " + errors[i].Format());
        if (i < kShownErrors) message += "\n" + errors[i].Format();
    }
    if (errors.size() > kShownErrors) {
        message += "\n(" + std::to_string(errors.size() - kShownErrors) + " more in the log)";
    }
    BuildSmallRoom(ctx, kFallbackRoom);
    MakeViewCamera(ctx, {0.0f, 5.0f, -10.0f}, 0.0f);
    engine::GameObject& canvas = engine::MakeCanvas(ctx, "Map Error Canvas");
    engine::MakeLabel(ctx, canvas, "Map Error", {.size = {1200.0f, 600.0f}}, message,
                      {.fontSize = 22, .colour = {1.0f, 0.3f, 0.25f, 1.0f}});
}

// Until the cast brings the player, a plain camera at the player's start shows the school.
void AddViewIfNoPlayer(engine::Context& ctx, const LevelMap& map) {
    if (ctx.world.Find("Player") != nullptr) return;
    const PlacedObject* start = map.FindObject("Player");
    // Only x, z and yaw come from the start; the camera's height is fixed at 5. Without a start it
    // stands at the world's origin, facing yaw 0.
    const engine::Vec3 at = start ? start->position : engine::Vec3{0.0f, 4.0f, 0.0f};
    MakeViewCamera(ctx, {at.x, 5.0f, at.z}, start ? start->yaw : 0.0f);
}

}  // namespace

std::filesystem::path SchoolMapPath(const engine::Context& ctx) {
    std::filesystem::path relative = std::filesystem::path("levels") / "school.map";
    if (!ctx.assets->directory().empty()) {
        // The levels folder is a sibling of the asset directory: "build/assets" leads to
        // "build/levels/school.map".
        return ctx.assets->directory().parent_path() / relative;
    }
    return relative;
}

void BuildSchoolScene(engine::Context& ctx) {
    BuildSchoolSceneFrom(ctx, SchoolMapPath(ctx));
}

void BuildSchoolSceneFrom(engine::Context& ctx, const std::filesystem::path& mapFile) {
    MapReadResult read = MapReader::ReadFile(mapFile);
    // The map is empty when reading failed, so this return must come before the validator
    // dereferences it.
    if (!read.map) return BuildBrokenMapRoom(ctx, read.errors);
    const std::vector<MapError> problems = MapValidator::Validate(*read.map);
    if (!problems.empty()) return BuildBrokenMapRoom(ctx, problems);
    BuildSchoolLevel(ctx, *read.map);
    // The cast needs the level's objects in the world, and the camera check comes last because it
    // looks for the player the cast may have made.
    BuildSchoolCast(ctx, *read.map);
    AddViewIfNoPlayer(ctx, *read.map);
}

}  // namespace game
