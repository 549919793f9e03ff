#pragma once

#include <functional>

namespace engine {

class AudioSource;
struct AudioClip;

/// A sound that began: the clip and the source it plays from. What the audio system tells its
/// listeners (captions) the moment a source plays, whatever device it reaches.
struct SoundStart {
    const AudioClip& clip;
    AudioSource& source;
    /// Played over the source's own clip (PlayOneShot), rather than as that clip (Play).
    bool oneShot = false;
};

using SoundStartListener = std::function<void(const SoundStart&)>;

}  // namespace engine
