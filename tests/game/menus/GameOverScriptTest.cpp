/*
 * Checks the game over screen's timing, its choice of picture and its two endings. The scene is
 * registered and loaded through the scene system, so that leaving for the main menu or quitting
 * can be read from there. The context's fixed seed makes the draws repeatable, and the rare ending
 * is reached by overwriting the drawn chance.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/services/NullServices.h"
#include "engine/ui/Image.h"
#include "game/menus/GameOverScript.h"

namespace game {
namespace {

constexpr float kOverFrame = 0.1f;

class GameOver : public ::testing::Test {
protected:
    void SetUp() override {
        // The builder runs when the scene loads and hands out pointers to objects of that scene.
        // The tests use them while GameOver is still the active scene.
        ctx_.scenes.Register("GameOver", [this](engine::Context& c) {
            engine::GameObject& object = c.world.CreateObject("GameOver");
            image_ = &object.AddComponent<engine::Image>();
            script_ = &object.AddComponent<GameOverScript>();
            object.AddComponent<engine::AudioSource>();
            for (auto& picture : script_->images) picture = std::make_shared<engine::Sprite>();
            script_->rare = std::make_shared<engine::Sprite>();
        });
        // An empty scene is enough to give the return to the menu somewhere to go.
        ctx_.scenes.Register("MainMenu", [](engine::Context&) {});
        ctx_.scenes.LoadNow("GameOver");
        engine::RunFrame(ctx_, kOverFrame);  // Start draws the chance and the picture
    }

    void RunSeconds(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += kOverFrame)
            engine::RunFrame(ctx_, kOverFrame);
    }

    engine::Context ctx_{7};
    engine::NullServices ctxServices{ctx_};
    engine::Image* image_ = nullptr;
    GameOverScript* script_ = nullptr;
};

TEST_F(GameOver, ShowsOneOfItsPicturesThenReturnsToTheMenu) {
    ASSERT_LT(script_->chance, 98.0f) << "seed 7 draws the common screen";
    bool shown = false;
    // The sprites are told apart by identity and not by content. The rare one is a separate
    // object, so it would not pass as one of these.
    for (const auto& picture : script_->images) shown = shown || image_->sprite == picture;
    EXPECT_TRUE(shown);
    // SetUp has already run 0.1 seconds, so this reaches 4.9 and the next step 5.2, either side of
    // the five-second mark.
    RunSeconds(4.8f);
    EXPECT_EQ(ctx_.scenes.activeSceneName(), "GameOver");
    RunSeconds(0.3f);
    EXPECT_EQ(ctx_.scenes.activeSceneName(), "MainMenu");
    EXPECT_FALSE(ctx_.scenes.quitRequested());
}

// A chance of exactly 98 is the rare screen: five seconds as it is, then big and red for five
// more, then the application ends.
TEST_F(GameOver, TheRareScreenTurnsRedAndEndsTheApplication) {
    // Set after Start has made its draw, which would otherwise replace it.
    script_->chance = 98.0f;
    RunSeconds(4.8f);
    EXPECT_EQ(image_->color, engine::Vec4(1.0f));
    RunSeconds(0.4f);
    EXPECT_EQ(image_->color, engine::Vec4(1, 0, 0, 1));
    EXPECT_EQ(image_->gameObject().transform().localScale(), engine::Vec3(5, 5, 1));
    EXPECT_EQ(ctx_.scenes.activeSceneName(), "GameOver");
    // The clock goes from 5.3 to 9.9 here and to 10.2 in the next step, so the end at ten seconds
    // falls between the two checks.
    RunSeconds(4.6f);
    EXPECT_FALSE(ctx_.scenes.quitRequested());
    RunSeconds(0.3f);
    EXPECT_TRUE(ctx_.scenes.quitRequested());
    EXPECT_EQ(ctx_.scenes.activeSceneName(), "GameOver");
}

// Halves go to the even neighbour, so the end pictures come up half as often.
TEST(GameOverPicture, RoundsHalvesToEven) {
    // Index 1 takes the draws between 0.5 and 1.5, a full unit, while index 0 takes just those
    // from 0 to 0.5. The same happens at the top, where 3.5 already goes to 4.
    const struct {
        float draw;
        int index;
    } cases[] = {{0.0f, 0}, {0.5f, 0}, {0.51f, 1}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {4.0f, 4}};
    for (const auto& c : cases) EXPECT_EQ(GameOverScript::PictureIndex(c.draw), c.index) << c.draw;
}

}  // namespace
}  // namespace game
