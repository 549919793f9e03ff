#pragma once

#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

/// The ears of the game, usually on the camera. The first active one created is used.
class AudioListener : public Component {
public:
    ~AudioListener() override;

    std::string_view TypeName() const override { return "AudioListener"; }
    void Inspect(Inspector& in) override;
    void OnEnable() override;

    void DetachFromSystem() { system_ = nullptr; }

private:
    AudioSystem* system_ = nullptr;
};

}  // namespace engine
