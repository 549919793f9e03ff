#pragma once

namespace engine {
class Context;
}

namespace game {

// The winning picture; the application ends 10 s later.
void BuildYouWonScene(engine::Context& ctx);

}  // namespace game
