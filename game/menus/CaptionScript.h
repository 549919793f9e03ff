#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundStart.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/CaptionTable.h"

namespace game {

/// Captions at the bottom of the screen: every sound the table knows, as it starts, as
/// "Source: words", and for threats "Source (left): words" with the side it comes from as seen
/// from `view`. A caption stays for its sound's length and at least `holdTime`, a looping one
/// as long as its source plays; the same caption again only renews it. Runs on real time, as
/// the sound does, so it reads the same while the game is paused. Follows the player's
/// settings every frame: on or off, size, the box behind the words.
class CaptionScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "CaptionScript"; }
    void Inspect(engine::Inspector& in) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// The labels from the top line down, each with the box behind it.
    std::vector<engine::Ref<engine::Text>> lines;
    std::vector<engine::Ref<engine::Image>> backdrops;
    /// The camera whose view gives the directions.
    engine::Ref<engine::GameObject> view;
    /// Least time a caption stays [s of real time].
    float holdTime = 2.0f;
    /// Font size at the setting's scale 1 [canvas units].
    int fontSize = 22;
    CaptionTable table;

    /// "left", "right", "behind" or "ahead": where `point` lies as seen from `view`.
    std::string DirectionOf(engine::Vec3 point) const;
    /// The captions on screen now, oldest first.
    std::vector<std::string> ShownLines() const;

private:
    struct Shown {
        SoundCaption caption;
        engine::Ref<engine::AudioSource> from;
        const engine::AudioClip* clip = nullptr;
        bool looping = false;
        double until = 0.0;
    };

    void Heard(const engine::SoundStart& start);
    /// Whether a placed source is loud enough where the listener is to be heard at all.
    bool Audible(const engine::AudioSource& source) const;
    std::string LineOf(const Shown& shown) const;
    bool StillShown(const Shown& shown, double now) const;
    void Draw(bool on);

    std::vector<Shown> shown_;
    int listener_ = 0;
};

}  // namespace game
