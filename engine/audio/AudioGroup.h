#pragma once

#include <array>

namespace engine {

/// Which volume slider of the options a sound follows, on top of the master volume. A spoken
/// line follows Voice whatever source says it (see AudioClip::spoken).
enum class AudioGroup { Effects, Music, Voice };

constexpr std::array<AudioGroup, 3> FieldEnumValues(AudioGroup /*unused*/) {
    return {AudioGroup::Effects, AudioGroup::Music, AudioGroup::Voice};
}

}  // namespace engine
