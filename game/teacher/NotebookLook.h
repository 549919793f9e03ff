#pragma once

#include "engine/core/Math.h"

namespace engine {
class Context;
}

namespace game {

/// Whether the main camera's ray through the screen centre (whole pixels), of unlimited
/// length, first hits something tagged "Notebook": any notebook, not a particular one.
bool LookHitsANotebook(engine::Context& ctx);

/// The use of a notebook: the look hits a notebook and the player stands strictly closer than
/// `openingDistance` to this notebook's own position.
bool NotebookLookSucceeds(engine::Context& ctx, engine::Vec3 playerPosition,
                          engine::Vec3 notebookPosition, float openingDistance);

}  // namespace game
