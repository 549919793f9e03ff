#pragma once

#include "tools/toolkit/Sound.h"
#include "tools/toolkit/SourceFile.h"

namespace assetgen {

/// Renders a sound effect source: a length and a sum of tone layers, then echo, overdrive and
/// normalisation. See docs/assets.md.
class SoundScript {
public:
    static Sound Render(const SourceFile& source);
    /// A short soft beep for a voice line that could not be spoken.
    static Sound Placeholder(float seconds);
};

}  // namespace assetgen
