/*
 * Draws one chance at start, which decides both the picture and the ending. Below 98 an ordinary
 * picture stays until the delay runs out and the main menu loads. Otherwise the rare picture is
 * enlarged and tinted at that point, and the application quits once the delay has fallen to -5.
 */
#include "game/menus/GameOverScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

namespace {
constexpr float kRareBelow = 98.0f;
// The delay keeps falling past zero, so 5 down to -5 makes about ten seconds in all.
constexpr float kRareEnd = -5.0f;
constexpr engine::Vec3 kRareScale{5.0f, 5.0f, 1.0f};
constexpr engine::Vec4 kRareTint{1.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

void GameOverScript::Inspect(engine::Inspector& in) {
    in.Field("image", image);
    in.Field("delay", delay);
    in.Field("images", images);
    in.Field("rare", rare);
    in.Field("chance", chance);
    in.Field("audioDevice", audioDevice);
}

void GameOverScript::Start() {
    image.Reset(gameObject().GetComponent<engine::Image>());
    audioDevice.Reset(gameObject().GetComponent<engine::AudioSource>());
    delay = 5.0f;
    chance = context().random.Range(1.0f, 99.0f);
    // Chance and delay are already set, so Update still ends the screen without an image.
    if (image == nullptr) return;
    if (chance < kRareBelow) {
        // Rounding keeps the index within the five pictures: 0.5 gives 0 and 3.5 gives 4.
        const int i = PictureIndex(context().random.Range(0.0f, 4.0f));
        image->sprite = images[static_cast<std::size_t>(i)];
    } else {
        image->sprite = rare;
    }
}

int GameOverScript::PictureIndex(float draw) {
    return engine::RoundHalfEvenToInt(draw);
}

void GameOverScript::Update() {
    delay -= context().time.deltaTime();
    if (delay > 0.0f) return;
    if (chance < kRareBelow) {
        context().scenes.LoadScene("MainMenu");
        return;
    }
    // Runs each frame until the quit: scale and colour are simply set again, and the sound
    // restarts whenever it has ended.
    ShowRare();
    if (delay <= kRareEnd) context().scenes.Quit();
}

void GameOverScript::ShowRare() {
    if (image != nullptr) {
        image->gameObject().transform().SetLocalScale(kRareScale);
        image->color = kRareTint;
    }
    if (audioDevice != nullptr && !audioDevice->isPlaying()) audioDevice->Play();
}

}  // namespace game
