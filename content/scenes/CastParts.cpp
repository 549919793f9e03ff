#include "content/scenes/CastParts.h"

#include "content/Tuning.h"
#include "engine/nav/NavMeshAgent.h"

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

}  // namespace game
