/*
 * Builds the surfaces of a level once, in the constructor, and then hands out shared pointers to
 * them by floor kind. Each one comes from Material, which looks the id up in the scene assets, or
 * from Tinted, which copies what Material found and recolours the copy. WallFor and FloorFor only
 * choose among the members already filled, so callers with the same kind share one material.
 */
#include "content/scenes/LevelLooks.h"

#include "content/scenes/SceneAssets.h"
#include "engine/core/Context.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace game {

LevelLooks::LevelLooks(engine::Context& ctx) : ctx_(ctx) {
    hallWall = Material("tex_hall_wall");
    classWall = Material("tex_class_wall");
    officeWall = Material("tex_office_wall");
    // The outside of the school is the hall's brick a shade darker, so the facade reads as one
    // building from the grounds.
    facade = Tinted("tex_hall_wall", {0.8f, 0.72f, 0.66f, 1.0f});
    fence = Tinted("tex_exit_gate", {0.75f, 0.75f, 0.75f, 1.0f});
    // Set on the tinted copy, so the shared gate material keeps its own setting.
    fence->doubleSided = true;
    window = Material("tex_window");
    hallFloor = Material("tex_hall_floor");
    carpet = Material("tex_carpet");
    officeCarpet = Tinted("tex_carpet", {0.7f, 0.55f, 0.5f, 1.0f});
    ground = Tinted("tex_hall_floor", {0.45f, 0.62f, 0.35f, 1.0f});
    ceiling = Material("tex_ceiling");
    desk = Material("tex_desk");
}

std::shared_ptr<engine::Material> LevelLooks::Material(const std::string& id) const {
    if (auto found = SceneAssets(ctx_).Material(id)) return found;
    // A missing asset gives a new material on each call, so two lookups of one unknown id do not
    // share a pointer.
    auto plain = std::make_shared<engine::Material>();
    plain->name = id;
    return plain;
}

std::shared_ptr<engine::Sprite> LevelLooks::Sprite(const std::string& id) const {
    return SceneAssets(ctx_).Sprite(id);
}

std::shared_ptr<engine::Material> LevelLooks::Tinted(const std::string& id,
                                                     engine::Vec4 colour) const {
    // A copy, so the shared asset keeps its own colour.
    auto material = std::make_shared<engine::Material>(*Material(id));
    material->name = id + "_tinted";
    // Replaces the copied colour and does not multiply with it.
    material->color = colour;
    return material;
}

std::shared_ptr<engine::Material> LevelLooks::WallFor(FloorKind kind) const {
    switch (kind) {
        case FloorKind::Hall:
            return hallWall;
        case FloorKind::Classroom:
        case FloorKind::Room:
            return classWall;
        case FloorKind::Office:
        case FloorKind::Faculty:
            return officeWall;
        case FloorKind::Outside:
            return facade;
    }
    // Reached only by a value outside the cases above.
    return hallWall;
}

std::shared_ptr<engine::Material> LevelLooks::FloorFor(FloorKind kind) const {
    switch (kind) {
        case FloorKind::Hall:
        case FloorKind::Room:
            return hallFloor;
        case FloorKind::Classroom:
            return carpet;
        case FloorKind::Office:
        case FloorKind::Faculty:
            return officeCarpet;
        case FloorKind::Outside:
            return ground;
    }
    return hallFloor;
}

}  // namespace game
