#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace bot {

/// A character the eye reaches: in the camera's view, nothing solid before it.
struct Sighting {
    std::string name;
    engine::Vec3 position;
    float distance = 0.0f;
};

/// A sound playing within earshot, with where it comes from.
struct Hearing {
    std::string source;
    /// Every clip sounding there: a voice can start while another still sounds.
    std::vector<std::string> clips;
    engine::Vec3 position;
    /// The gain it reaches the ear with, 0..1.
    float loudness = 0.0f;

    /// The clip that sounded there first ("" when none names itself).
    std::string_view FirstClip() const {
        return clips.empty() ? std::string_view() : std::string_view(clips.front());
    }
    /// Whether a clip whose name starts so sounds there.
    bool Sounds(std::string_view prefix) const {
        return std::any_of(clips.begin(), clips.end(),
                           [prefix](const std::string& c) { return c.starts_with(prefix); });
    }
};

/// A text of the interface on screen, by the element that shows it.
struct ScreenText {
    std::string element;
    std::string text;
};

/// What a person has at one moment: the view, the sounds, the screen's texts.
struct Percept {
    std::string scene;
    engine::Vec3 eye{0.0f};
    /// Where the body faces [degrees; 0 along +z, 90 along +x].
    float yaw = 0.0f;
    std::vector<Sighting> seen;
    std::vector<Hearing> heard;
    std::vector<ScreenText> texts;
    /// What the screen-centre ray meets first: the object's name and tag, or empty.
    std::string centreName;
    std::string centreTag;
    float centreDistance = 0.0f;

    const Sighting* Seen(std::string_view name) const;
    const Hearing* Heard(std::string_view source) const;
    /// The text of the element of that name on screen; null when none shows.
    const std::string* Text(std::string_view element) const;
    /// The first text on screen holding `part`.
    const ScreenText* TextContaining(std::string_view part) const;
};

}  // namespace bot
