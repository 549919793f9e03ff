#pragma once

#include <memory>
#include <string>

#include "content/levels/FloorKind.h"
#include "engine/core/Math.h"

namespace engine {
class Context;
struct Material;
struct Sprite;
}  // namespace engine

namespace game {

// The surfaces of the level, taken from the generated assets. Without an asset library (some
// tests) every surface is a plain colour, so a level still builds.
class LevelLooks {
public:
    explicit LevelLooks(engine::Context& ctx);

    std::shared_ptr<engine::Material> WallFor(FloorKind kind) const;
    std::shared_ptr<engine::Material> FloorFor(FloorKind kind) const;

    std::shared_ptr<engine::Material> Material(const std::string& id) const;
    std::shared_ptr<engine::Sprite> Sprite(const std::string& id) const;

    std::shared_ptr<engine::Material> hallWall;
    std::shared_ptr<engine::Material> classWall;
    std::shared_ptr<engine::Material> officeWall;
    std::shared_ptr<engine::Material> facade;
    std::shared_ptr<engine::Material> fence;
    std::shared_ptr<engine::Material> window;
    std::shared_ptr<engine::Material> hallFloor;
    std::shared_ptr<engine::Material> carpet;
    std::shared_ptr<engine::Material> officeCarpet;
    std::shared_ptr<engine::Material> ground;
    std::shared_ptr<engine::Material> ceiling;
    std::shared_ptr<engine::Material> desk;

private:
    std::shared_ptr<engine::Material> Tinted(const std::string& id, engine::Vec4 colour) const;

    engine::Context& ctx_;
};

}  // namespace game
