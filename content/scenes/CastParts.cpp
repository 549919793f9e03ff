#include "content/scenes/CastParts.h"

#include "content/Tuning.h"
#include "engine/core/Context.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/Billboard.h"

namespace game {

engine::AudioSource& FlatSource(engine::GameObject& object, std::shared_ptr<engine::AudioClip> clip,
                                bool loop, engine::AudioGroup group) {
    auto& source = object.AddComponent<engine::AudioSource>();
    source.clip = std::move(clip);
    source.loop = loop;
    source.spatialBlend = 0.0f;
    source.group = group;
    return source;
}

engine::NavMeshAgent& CharacterAgent(engine::GameObject& character, float speed) {
    auto& agent = ComponentOn<engine::NavMeshAgent>(character);
    agent.radius = tuning::agents::radius;
    agent.height = tuning::agents::height;
    agent.acceleration = tuning::agents::acceleration;
    agent.speed = speed;
    return agent;
}

engine::CapsuleCollider& TouchVolume(engine::GameObject& character, float radius, float height) {
    auto& volume = ComponentOn<engine::CapsuleCollider>(character);
    volume.isTrigger = true;
    volume.radius = radius;
    volume.height = height;
    volume.center = {0.0f, 0.5f * height, 0.0f};
    return volume;
}

engine::SpriteRenderer& FacingSprite(engine::GameObject& character,
                                     std::shared_ptr<engine::Sprite> sprite, engine::Vec3 offset) {
    engine::GameObject& look = character.context().world.CreateObject("Sprite");
    look.transform().SetParent(&character.transform(), false);
    look.transform().SetLocalPosition(offset);
    auto& renderer = look.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    look.AddComponent<Billboard>();
    return renderer;
}

}  // namespace game
