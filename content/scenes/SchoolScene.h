#pragma once

#include <filesystem>

namespace engine {
class Context;
}

namespace game {

// Where the school's map lies: "levels/school.map" beside the generated assets (the build
// copies both next to the executable), else relative to the working directory.
std::filesystem::path SchoolMapPath(const engine::Context& ctx);

// The "School" scene: reads and checks the map, builds the level and then the cast. A map that
// fails either step is reported to the log with file, line and column, and the scene becomes
// an empty room showing what went wrong.
void BuildSchoolScene(engine::Context& ctx);
void BuildSchoolSceneFrom(engine::Context& ctx, const std::filesystem::path& mapFile);

}  // namespace game
