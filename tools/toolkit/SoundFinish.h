#pragma once

#include "tools/toolkit/Sound.h"

namespace assetgen {

/// Finishing steps shared by sounds and songs.
class SoundFinish {
public:
    static void Echo(Sound& sound, float delay, float feedback, bool wrap);
    static void Drive(Sound& sound, float gain);
    static void Normalise(Sound& sound, float peak);
};

}  // namespace assetgen
