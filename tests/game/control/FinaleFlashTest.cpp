// The finale's light, drawn for real on SDL's offscreen driver and measured as a player's eye
// would meet it: the brightness of a white wall filling the view, frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <string>

#include "content/Tuning.h"
#include "content/levels/LevelMap.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "engine/app/Window.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/Texture.h"
#include "engine/services/NullServices.h"
#include "game/control/GameControllerScript.h"
#include "game/menus/GameSettings.h"

namespace game {
namespace {

/// A change of relative luminance this large, with the darker side below 0.8, is half a flash
/// (a flash is a pair of opposing changes), and a colour whose red is this share of the sum is
/// saturated red: the photosensitivity thresholds of broadcast and web guidelines.
constexpr float kFlashStep = 0.1f;
constexpr float kDarkerBelow = 0.8f;
constexpr float kSaturatedRed = 0.8f;
constexpr int kMostFlashesPerSecond = 3;
constexpr double kFinaleSeconds = 12.0;

float Linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

/// Counts the opposing luminance changes of a series of frames: a change counts once the
/// brightness has moved kFlashStep from the last turning point, which follows the brightness
/// while it keeps going the same way.
class FlashCounter {
public:
    void Add(double time, float luminance) {
        if (!extreme_) {
            extreme_ = luminance;
            return;
        }
        if (rising_ != 0 && (luminance - *extreme_) * static_cast<float>(rising_) > 0.0f) {
            extreme_ = luminance;  // still going the same way
            return;
        }
        const float change = luminance - *extreme_;
        if (std::abs(change) >= kFlashStep && std::min(luminance, *extreme_) < kDarkerBelow) {
            transitions_.push_back(time);
            rising_ = change > 0.0f ? 1 : -1;
            extreme_ = luminance;
        }
    }
    /// The most flashes in any one second.
    int MostFlashesInASecond() const {
        int most = 0;
        for (std::size_t i = 0; i < transitions_.size(); ++i) {
            const auto end = std::upper_bound(transitions_.begin() + static_cast<long>(i),
                                              transitions_.end(), transitions_[i] + 1.0 - 1e-9);
            most =
                std::max(most, static_cast<int>(end - transitions_.begin()) - static_cast<int>(i));
        }
        return most / 2;
    }
    std::size_t transitions() const { return transitions_.size(); }

private:
    std::optional<float> extreme_;
    int rising_ = 0;
    std::vector<double> transitions_;
};

struct Measured {
    FlashCounter finale;  // from the first colour until the ending begins
    FlashCounter whole;   // the whole run, the ending's blackout included
    float mostRedShare = 0.0f;
    float largestStep = 0.0f;  // between two frames of the finale
};

/// The school's controller with the finale's palette and the comfort cast, in front of a white
/// wall that fills the camera's view, drawn offscreen.
class FinaleFlash : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        engine::WindowOptions options;
        options.offscreen = true;
        options.width = 64;
        options.height = 36;
        std::string error;
        window_ = engine::Window::Open(options, error);
        ASSERT_NE(window_, nullptr) << error;
        ctx_ = std::make_unique<engine::Context>(3);
        services_ = std::make_unique<engine::NullServices>(*ctx_);
        renderer_ = std::make_unique<engine::Renderer>(*ctx_);
        ASSERT_TRUE(renderer_->StartGl(window_->glLoader(), window_->glEs(), error)) << error;
        renderer_->presentToWindow = false;
        ctx_->renderer = renderer_.get();
        ctx_->systems.push_back(renderer_.get());
        ctx_->screenWidth = window_->drawableWidth();
        ctx_->screenHeight = window_->drawableHeight();
        ctx_->log.SetSink([](engine::Log::Level, std::string_view) {});
        Build();
    }
    void TearDown() override {
        if (window_) window_->MakeCurrent();
        gc_ = nullptr;
        // Objects free their GPU resources while the GL context is current and the renderer
        // still stands; the renderer then leaves the Context, which goes last.
        ctx_->world.DestroyAll();
        renderer_.reset();
        services_.reset();
        ctx_.reset();
    }

    void Build() {
        engine::Context& ctx = *ctx_;
        ctx.world.BeginConstruction();
        auto white = std::make_shared<engine::Material>();
        white->texture = std::make_shared<engine::Texture>();
        white->texture->width = white->texture->height = 1;
        white->texture->pixels = {255, 255, 255, 255};
        white->texture->version = 1;
        engine::StaticBatch wall;
        wall.boxShade = engine::Vec4(1.0f);
        wall.AddBox(white, {0.0f, 5.0f, 6.0f}, {80.0f, 80.0f, 1.0f});
        wall.Build(ctx, "Wall");
        engine::GameObject& camera = ctx.world.CreateObject("Main Camera");
        camera.tag = "MainCamera";
        camera.transform().SetPosition({0.0f, 5.0f, 0.0f});
        camera.AddComponent<engine::Camera>();
        CastContext cast{ctx, map_};
        CastController(cast);
        CastComfort(cast);
        gc_ = cast.controller;
        ctx.world.EndConstruction();
    }

    /// The mean colour of the frame just drawn, each channel 0..1 as stored (sRGB).
    engine::Vec3 FrameColour() {
        const auto image = renderer_->ReadPixels();
        EXPECT_TRUE(image.has_value());
        if (!image) return engine::Vec3(0.0f);
        engine::Vec3 sum(0.0f);
        for (int y = 0; y < image->height; ++y) {
            for (int x = 0; x < image->width; ++x) sum += engine::Vec3(image->At(x, y));
        }
        return sum / static_cast<float>(image->width * image->height);
    }

    Measured RunFinale(double fps) {
        Measured m;
        const double dt = 1.0 / fps;
        window_->MakeCurrent();
        // The finale follows the chase, whose sunset light is on until the first colour.
        ctx_->scenes.renderSettings().ambientLight = tuning::controller::sunsetColour;
        engine::RunFrame(*ctx_, dt);
        gc_->StartLighting();
        std::optional<float> last;
        const auto frames = static_cast<int>(std::lround((kFinaleSeconds + 1.0) * fps));
        for (int i = 0; i < frames; ++i) {
            const double time = static_cast<double>(i) * dt;
            if (time >= kFinaleSeconds) gc_->endingActivated = true;
            engine::RunFrame(*ctx_, dt);
            const engine::Vec3 c = FrameColour();
            const float luminance =
                0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
            m.whole.Add(time, luminance);
            if (gc_->endingActivated) continue;
            m.finale.Add(time, luminance);
            m.mostRedShare = std::max(m.mostRedShare, c.r / std::max(c.r + c.g + c.b, 1e-6f));
            if (last && i > 1) m.largestStep = std::max(m.largestStep, std::abs(luminance - *last));
            last = luminance;
        }
        return m;
    }

    std::unique_ptr<engine::Window> window_;
    LevelMap map_;
    std::unique_ptr<engine::Context> ctx_;
    std::unique_ptr<engine::NullServices> services_;
    std::unique_ptr<engine::Renderer> renderer_;
    GameControllerScript* gc_ = nullptr;
};

TEST_P(FinaleFlash, StaysUnderThePhotosensitivityThresholdsAtEveryFrameRate) {
    const int fps = GetParam();
    const Measured m = RunFinale(fps);
    EXPECT_LE(m.whole.MostFlashesInASecond(), kMostFlashesPerSecond) << fps << " fps";
    EXPECT_EQ(m.finale.transitions(), 0u)
        << "the palette changes hue, not brightness, at " << fps << " fps";
    EXPECT_LT(m.mostRedShare, kSaturatedRed) << fps << " fps";
    EXPECT_GE(m.whole.transitions(), 1u) << "the ending's blackout shows the wall was measured";
}

TEST_P(FinaleFlash, ReduceFlashingGlidesInSmallStepsOnTheSameSchedule) {
    const int fps = GetParam();
    ctx_->settings->SetInt(GameSettings::kReduceFlashing, 1);
    const Measured gliding = RunFinale(fps);
    EXPECT_LE(gliding.whole.MostFlashesInASecond(), kMostFlashesPerSecond) << fps << " fps";
    EXPECT_EQ(gliding.finale.transitions(), 0u) << fps << " fps";
    // A glide spreads each change over 0.3 s: no frame jumps by more than a share of it.
    EXPECT_LT(gliding.largestStep, 0.02f) << fps << " fps";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, FinaleFlash, ::testing::Values(30, 60, 144),
                         [](const auto& info) { return std::to_string(info.param) + "fps"; });

}  // namespace
}  // namespace game
