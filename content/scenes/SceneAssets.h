#pragma once

#include <memory>
#include <string>

namespace engine {
class Context;
struct AudioClip;
struct Material;
struct Sprite;
struct Texture;
}  // namespace engine

namespace game {

/// The generated assets a scene builder takes by id. Without an asset library (some tests)
/// every lookup gives nothing and the scene builds without looks or sounds.
class SceneAssets {
public:
    explicit SceneAssets(engine::Context& ctx) : ctx_(ctx) {}

    std::shared_ptr<engine::AudioClip> Clip(const std::string& id) const;
    std::shared_ptr<engine::Texture> Texture(const std::string& id) const;
    std::shared_ptr<engine::Sprite> Sprite(const std::string& id) const;
    std::shared_ptr<engine::Material> Material(const std::string& id) const;

private:
    engine::Context& ctx_;
};

}  // namespace game
