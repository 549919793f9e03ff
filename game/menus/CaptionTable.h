#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AssetLibrary;
}

namespace game {

/// What a caption says about one sound: who or what makes it, its words, and whether it is a
/// threat, whose direction the caption gives.
struct SoundCaption {
    std::string source;
    std::string text;
    bool threat = false;
};

/// Which sounds get a caption. Voice lines need no entry: the asset table's caption of a
/// voice is its text, and its speaker names the source. Other sounds are listed by clip id.
class CaptionTable {
public:
    /// A sound that is not a voice line.
    void AddSound(const std::string& clipId, SoundCaption caption);
    /// The name shown for a voice table's speaker, and whether its lines are threats.
    void AddSpeaker(const std::string& speaker, std::string name, bool threat);

    /// The caption of clip `clipId`: a listed sound, or a voice line with its speaker; empty
    /// for a sound nobody needs to read (music, the interface's clicks).
    std::optional<SoundCaption> Find(const std::string& clipId,
                                     const engine::AssetLibrary& assets) const;
    /// Every listed sound's id, sorted.
    std::vector<std::string> SoundIds() const;

private:
    struct Speaker {
        std::string name;
        bool threat = false;
    };
    std::map<std::string, SoundCaption> sounds_;
    std::map<std::string, Speaker> speakers_;
};

}  // namespace game
