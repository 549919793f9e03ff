#pragma once

#include <array>

namespace engine {

/// Which volume slider of the options a source follows, on top of the master volume.
enum class AudioGroup { Effects, Music };

constexpr std::array<AudioGroup, 2> FieldEnumValues(AudioGroup /*unused*/) {
    return {AudioGroup::Effects, AudioGroup::Music};
}

}  // namespace engine
