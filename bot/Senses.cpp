#include "bot/Senses.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererComponent.h"
#include "engine/ui/Text.h"

namespace bot {

namespace {

/// What moves without an agent and a player learns to watch: the bully, and the magic
/// student's spell in flight.
constexpr std::string_view kBully = "Dar o Dodav";
constexpr std::string_view kSpellName = "Magic";
/// Where the eye aims on a character: its body, above the floor it stands on [units].
constexpr float kBodyHeight = 3.0f;
/// A hit this close before the target's position is the target's own body [units].
constexpr float kBodyDepth = 2.5f;
/// Below this the object is under the floor, out of sight: the bully waits there between
/// appearances [units].
constexpr float kUnderFloor = -1.0f;

bool IsCharacter(const engine::GameObject& object) {
    return object.name == kBully || object.name == kSpellName ||
           object.GetComponent<engine::NavMeshAgent>() != nullptr;
}

/// Whether anything of the object is drawn: a character whose picture is hidden (the crafters
/// between its showings) is not seen, however open the line to it.
bool Drawn(const engine::GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const engine::RendererComponent* renderer :
         object.GetComponents<engine::RendererComponent>()) {
        if (renderer->isActiveAndEnabled()) return true;
    }
    const auto& children = object.transform().children();
    return std::any_of(children.begin(), children.end(),
                       [](const engine::Transform* child) { return Drawn(child->gameObject()); });
}

/// The gain of a placed sound at `distance`, as the sound device rolls it off.
float RollOff(const engine::AudioSource& source, float distance) {
    const float nearest = std::max(source.minDistance, 0.01f);
    const float d = std::clamp(distance, nearest, std::max(nearest, source.maxDistance));
    return nearest / d;
}

}  // namespace

Percept Senses::Sense(const engine::GameObject* self) const {
    Percept p;
    p.scene = context_.scenes.activeSceneName();
    if (const engine::Camera* camera = engine::Camera::main(context_)) {
        p.eye = camera->gameObject().transform().position();
    }
    if (self != nullptr) {
        p.yaw = self->transform().eulerAngles().y;
        if (engine::Camera::main(context_) == nullptr) p.eye = self->transform().position();
    }
    See(p, self);
    Hear(p, self);
    Read(p);
    Aim(p);
    return p;
}

bool Senses::EyeReaches(engine::Vec3 eye, const engine::GameObject& target,
                        engine::Vec3 point) const {
    const engine::Vec3 towards = point - eye;
    const float distance = glm::length(towards);
    if (distance < 1e-3f) return true;
    const auto hit =
        context_.physics->Raycast(eye, towards / distance, distance, engine::kDefaultRaycastLayers,
                                  engine::QueryTriggers::Ignore);
    return !hit || hit->distance >= distance - kBodyDepth ||
           target.transform().IsSelfOrAncestorOf(hit->transform);
}

bool Senses::LineClear(engine::Vec3 from, engine::Vec3 to) const {
    const engine::Vec3 towards = to - from;
    const float distance = glm::length(towards);
    if (distance < 1e-3f) return true;
    const auto hit =
        context_.physics->Raycast(from, towards / distance, distance, engine::kDefaultRaycastLayers,
                                  engine::QueryTriggers::Ignore);
    return !hit || hit->distance >= distance - kBodyDepth;
}

void Senses::See(Percept& p, const engine::GameObject* self) const {
    const engine::Camera* camera = engine::Camera::main(context_);
    if (camera == nullptr) return;
    const engine::Transform& view = camera->gameObject().transform();
    engine::Vec3 facing = view.forward();
    facing.y = 0.0f;
    if (glm::length(facing) < 1e-4f) return;
    facing = glm::normalize(facing);
    // The half-width of the view: the vertical field of view widened by the screen's shape.
    const float halfWidth =
        std::atan(std::tan(glm::radians(camera->fieldOfView) * 0.5f) * camera->aspect());
    const float cosHalf = std::cos(halfWidth);
    for (engine::GameObject* object : context_.world.Objects()) {
        if (object == self || !object->activeInHierarchy() || !IsCharacter(*object)) continue;
        if (object->transform().position().y < kUnderFloor || !Drawn(*object)) continue;
        engine::Vec3 body = object->transform().position();
        body.y = std::max(body.y, 0.0f) + kBodyHeight;
        engine::Vec3 flat = body - p.eye;
        flat.y = 0.0f;
        const float distance = glm::length(flat);
        if (distance > camera->farClipPlane) continue;
        if (distance > 1.0f && glm::dot(flat / distance, facing) < cosHalf) continue;
        if (!EyeReaches(p.eye, *object, body)) continue;
        p.seen.push_back({object->name, object->transform().position(), distance});
    }
}

void Senses::Hear(Percept& p, const engine::GameObject* self) const {
    for (engine::GameObject* object : context_.world.Objects()) {
        if (object == self || !object->activeInHierarchy()) continue;
        for (const engine::AudioSource* source : object->GetComponents<engine::AudioSource>()) {
            if (!source->isActiveAndEnabled() || !source->isPlaying()) continue;
            // Sounds not placed in the school (music, the interface) tell nothing of where.
            if (source->spatialBlend < 0.5f) continue;
            const engine::Vec3 at = object->transform().position();
            const float loudness = source->volume * RollOff(*source, glm::distance(at, p.eye));
            if (loudness < kEarshot) continue;
            p.heard.push_back({object->name, source->soundingClips(), at, loudness});
        }
    }
}

void Senses::Read(Percept& p) const {
    for (engine::GameObject* object : context_.world.Objects()) {
        if (!object->activeInHierarchy()) continue;
        const auto* label = object->GetComponent<engine::Text>();
        if (label == nullptr || !label->isActiveAndEnabled() || label->text.empty()) continue;
        p.texts.push_back({object->name, label->text});
    }
}

void Senses::Aim(Percept& p) const {
    const engine::Camera* camera = engine::Camera::main(context_);
    if (camera == nullptr) return;
    const engine::Transform& view = camera->gameObject().transform();
    const auto hit = context_.physics->Raycast(view.position(), view.forward());
    if (!hit || hit->gameObject == nullptr) return;
    p.centreName = hit->gameObject->name;
    p.centreTag = hit->gameObject->tag;
    p.centreDistance = hit->distance;
    // A door's leaf or a notebook's picture answers for the thing it belongs to.
    for (const engine::Transform* t = hit->transform; t != nullptr; t = t->parent()) {
        const std::string& tag = t->gameObject().tag;
        if (tag != "Untagged") {
            p.centreName = t->gameObject().name;
            p.centreTag = tag;
            break;
        }
    }
}

}  // namespace bot
