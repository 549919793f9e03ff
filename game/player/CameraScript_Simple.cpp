/*
 * Follows the player in LateUpdate, using the offset measured once in Start. The offset stays in
 * world axes, so a turning player rotates the view but does not swing the camera around. Without a
 * player nothing moves.
 */
#include "game/player/CameraScript_Simple.h"

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"

namespace game {

void CameraScript_Simple::Inspect(engine::Inspector& in) {
    in.Field("player", player);
    in.Field("lookBehind", lookBehind);
    in.Field("offset", offset);
}

void CameraScript_Simple::Start() {
    if (player) offset = transform().position() - player->transform().position();
}

void CameraScript_Simple::LateUpdate() {
    if (!player) return;
    const engine::Transform& body = player->transform();
    transform().SetPosition(body.position() + offset);
    const auto behind = static_cast<float>(lookBehind);
    transform().SetRotation(body.rotation() * engine::EulerToQuat({0.0f, behind, 0.0f}));
}

}  // namespace game
