/*
 * Small builders that the level code combines into placed objects. MakePlaced creates the object,
 * AddBox and AddSprite give it a collider and a picture, MakeVolume joins the first two into a
 * trigger, and AddLook hangs a drawn child under it. They return references so that callers can go
 * on setting layer, tag or components.
 */
#include "content/scenes/SchoolProps.h"

#include "content/Tuning.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

engine::GameObject& MakePlaced(engine::Context& ctx, std::string name, engine::Vec3 position,
                               float yaw, engine::GameObject* parent) {
    engine::GameObject& object = ctx.world.CreateObject(std::move(name));
    // The parent is set before position and yaw, so that these have the last word on where the
    // object ends up.
    if (parent != nullptr) object.transform().SetParent(&parent->transform(), false);
    object.transform().SetPosition(position);
    object.transform().SetEulerAngles({0.0f, yaw, 0.0f});
    return object;
}

engine::BoxCollider& AddBox(engine::GameObject& object, engine::Vec3 centre, engine::Vec3 size,
                            bool trigger) {
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.center = centre;
    box.size = size;
    box.isTrigger = trigger;
    return box;
}

engine::GameObject& MakeVolume(engine::Context& ctx, std::string name, engine::Vec3 centre,
                               engine::Vec3 size) {
    engine::GameObject& object = MakePlaced(ctx, std::move(name), centre);
    object.layer = tuning::layers::ignoreRaycast;
    // The box is centred on the object, so the position passed in is the volume's middle, not its
    // foot.
    AddBox(object, engine::Vec3{0.0f}, size, true);
    return object;
}

void AddSprite(engine::GameObject& object, std::shared_ptr<engine::Sprite> sprite) {
    object.AddComponent<engine::SpriteRenderer>().sprite = std::move(sprite);
}

engine::GameObject& AddLook(engine::Context& ctx, engine::GameObject& parent, std::string name,
                            engine::Vec3 localCentre, engine::Vec3 size,
                            std::shared_ptr<engine::Material> material, float localYaw) {
    engine::GameObject& look = ctx.world.CreateObject(std::move(name));
    // The layer is copied once, so callers must set the parent's layer before adding a look.
    look.layer = parent.layer;
    look.transform().SetParent(&parent.transform(), false);
    look.transform().SetLocalPosition(localCentre);
    look.transform().SetLocalEulerAngles({0.0f, localYaw, 0.0f});
    auto& renderer = look.AddComponent<engine::MeshRenderer>();
    // A depth of 0 or less gives a flat quad of width and height.
    renderer.mesh =
        size.z > 0.0f ? engine::MakeBoxMesh(size) : engine::MakeQuadMesh(size.x, size.y);
    renderer.material = std::move(material);
    return look;
}

}  // namespace game
