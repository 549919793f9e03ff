#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"

namespace engine {

/// What a missing or broken asset shows instead: a loud magenta checker that nobody mistakes
/// for art, and a short silence.
class FallbackAssets {
public:
    static std::shared_ptr<Texture> CheckerTexture(const std::string& name);
    static std::shared_ptr<AudioClip> SilentClip(const std::string& name);
};

}  // namespace engine
