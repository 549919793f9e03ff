#pragma once

namespace engine {
class Context;
}

namespace game {

// "Secret": a small room holding the trigger object "Script" in its middle.
void BuildSecretScene(engine::Context& ctx);
// "TestRoom": a small room with a player start ("PlayerStart") and a camera.
void BuildTestRoomScene(engine::Context& ctx);

}  // namespace game
