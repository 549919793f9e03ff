#pragma once

namespace engine {

/// Which volume slider of the options a source follows, on top of the master volume.
enum class AudioGroup { Effects, Music };

}  // namespace engine
