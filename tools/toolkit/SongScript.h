#pragma once

#include "tools/toolkit/Sound.h"
#include "tools/toolkit/SourceFile.h"

namespace assetgen {

/// Renders a song source: instruments and tracks of notes on a step grid. The result is exactly
/// the length of the longest track, and tails wrap round, so it loops without a seam.
class SongScript {
public:
    static Sound Render(const SourceFile& source);
};

}  // namespace assetgen
