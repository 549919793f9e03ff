/*
 * LateUpdate aims the object along the camera's forward direction, not at the camera's position,
 * so sprites stay parallel to the view. Without a camera nothing turns.
 */
#include "game/player/Billboard.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"

namespace game {

void Billboard::Inspect(engine::Inspector& in) {
    in.Field("m_Camera", m_Camera);
}

void Billboard::Start() {
    m_Camera = engine::Camera::main(context());
}

void Billboard::LateUpdate() {
    if (!m_Camera) return;
    const engine::Quat facing = m_Camera->transform().rotation();
    transform().LookAt(transform().position() + facing * engine::kForward);
}

}  // namespace game
