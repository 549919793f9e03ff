#include "game/characters/FirstPrizeSpriteScript.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Wiring.h"

namespace game {

namespace {
constexpr float kDegreesPerView = 360.0f / FirstPrizeSpriteScript::kViews;

float CameraBearing(engine::Vec3 camera, engine::Vec3 position, float yaw) {
    float degrees = glm::degrees(std::atan2(camera.z - position.z, camera.x - position.x));
    if (degrees < 0.0f) degrees += 360.0f;
    return degrees + yaw;
}

int ViewOf(float degrees) {
    int view = engine::RoundHalfEvenToInt(degrees / kDegreesPerView);
    while (view > FirstPrizeSpriteScript::kViews - 1) view -= FirstPrizeSpriteScript::kViews;
    return view;
}
}  // namespace

void FirstPrizeSpriteScript::Inspect(engine::Inspector& in) {
    in.Field("angle", angle);
    in.Field("angleF", angleF);
    in.Field("sprite", sprite);
    in.Field("cam", cam);
    in.Field("body", body);
    in.Field("sprites", sprites);
}

void FirstPrizeSpriteScript::Start() {
    sprite = gameObject().GetComponent<engine::SpriteRenderer>();
}

void FirstPrizeSpriteScript::Update() {
    if (!Wired(*this, cam, "cam") || !Wired(*this, body, "body")) return;
    const engine::Transform& b = body->transform();
    angleF = CameraBearing(cam->transform().position(), b.position(), b.eulerAngles().y);
    angle = ViewOf(angleF);
    if (sprite) sprite->sprite = sprites[static_cast<std::size_t>(angle)];
}

int FirstPrizeSpriteScript::ViewFor(engine::Vec3 camera, engine::Vec3 position, float yaw) {
    return ViewOf(CameraBearing(camera, position, yaw));
}

}  // namespace game
