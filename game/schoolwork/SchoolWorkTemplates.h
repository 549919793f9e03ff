#pragma once

namespace engine {
class Context;
class GameObject;
}  // namespace engine

namespace game {

// The seven task screens, one template each (engine::Template): each builds a fresh task
// object over the game, named after its task class, with the task component on its root.

engine::GameObject& SchoolWorkPythTemplate(engine::Context& ctx);
engine::GameObject& SchoolWorkAlgeTemplate(engine::Context& ctx);
engine::GameObject& SchoolWorkMultAndDivTemplate(engine::Context& ctx);
engine::GameObject& SchoolWorkPiTemplate(engine::Context& ctx);
engine::GameObject& SchoolWorkAddAndSubTemplate(engine::Context& ctx);
engine::GameObject& SchoolWorkFractionsTemplate(engine::Context& ctx);
engine::GameObject& SchoolWorkMoreMathTemplate(engine::Context& ctx);

}  // namespace game
