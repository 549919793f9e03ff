#pragma once

#include <cmath>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/services/NullServices.h"

namespace engine::test {

/// A silent mono clip of `seconds` at a low rate, enough for the clock and the device.
inline std::shared_ptr<AudioClip> MakeClip(double seconds, std::string name = "tone") {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = 8000;
    clip->samples.assign(static_cast<std::size_t>(std::lround(seconds * clip->sampleRate)), 0);
    return clip;
}

/// One game with an audio system and one object carrying a source.
struct AudioTestScene {
    explicit AudioTestScene(AudioSettings settings = {}) {
        ctx.log.SetSink([this](Log::Level, std::string_view m) { logLines.emplace_back(m); });
        audio = std::make_unique<AudioSystem>(ctx, std::move(settings));
        ctx.audio = audio.get();
        ctx.systems.push_back(audio.get());
        ctx.scenes.Register("T", [this](Context& c) {
            object = &c.world.CreateObject("Speaker");
            source = &object->AddComponent<AudioSource>();
        });
        ctx.scenes.LoadNow("T");
    }

    void Frames(int count, double dt = 0.1) {
        for (int i = 0; i < count; ++i) RunFrame(ctx, dt);
    }

    Context ctx;
    NullServices ctxServices{ctx};
    std::vector<std::string> logLines;
    std::unique_ptr<AudioSystem> audio;
    GameObject* object = nullptr;
    AudioSource* source = nullptr;
};

}  // namespace engine::test
