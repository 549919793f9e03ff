#pragma once

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Image;
struct Sprite;
}  // namespace engine

namespace game {

/// The game-over screen: one of five pictures for `delay` seconds, then the main menu; rarely
/// the `rare` picture, which grows red with its sound and then ends the application.
class GameOverScript : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    float delay = 5.0f;
    std::array<std::shared_ptr<engine::Sprite>, 5> images;
    std::shared_ptr<engine::Sprite> rare;
    float chance = 0.0f;
    engine::Ref<engine::AudioSource> audioDevice;

    std::string_view TypeName() const override { return "GameOverScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;

    /// Which of the five pictures a draw from 0 to 4 shows: rounded, halves to even, so the
    /// first and last come up half as often as the others.
    static int PictureIndex(float draw);

private:
    void ShowRare();
};

}  // namespace game
