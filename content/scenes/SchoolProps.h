#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Context;
class GameObject;
class BoxCollider;
struct Material;
struct Sprite;
}  // namespace engine

namespace game {

// The small pieces every placed object of the school is made of.

// An object at a position, turned by a yaw in degrees (0 faces +z).
engine::GameObject& MakePlaced(engine::Context& ctx, std::string name, engine::Vec3 position,
                               float yaw = 0.0f, engine::GameObject* parent = nullptr);

engine::BoxCollider& AddBox(engine::GameObject& object, engine::Vec3 centre, engine::Vec3 size,
                            bool trigger);

// A trigger volume on the layer the aim passes through.
engine::GameObject& MakeVolume(engine::Context& ctx, std::string name, engine::Vec3 centre,
                               engine::Vec3 size);

void AddSprite(engine::GameObject& object, std::shared_ptr<engine::Sprite> sprite);

// A child showing a box (or a quad facing the child's -z when size.z is 0), the whole texture
// on each face.
engine::GameObject& AddLook(engine::Context& ctx, engine::GameObject& parent, std::string name,
                            engine::Vec3 localCentre, engine::Vec3 size,
                            std::shared_ptr<engine::Material> material, float localYaw = 0.0f);

}  // namespace game
