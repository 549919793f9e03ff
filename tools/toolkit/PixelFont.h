#pragma once

#include <string>

#include "tools/toolkit/Canvas.h"

namespace assetgen {

/// A 5x7 capital-letter pixel font drawn by the pictures' "text" command; lower case prints as
/// capitals and unknown characters as a box.
class PixelFont {
public:
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 7;

    static void Draw(Canvas& canvas, int x, int y, int scale, Color color, const std::string& text);
    static int Width(const std::string& text, int scale);
};

}  // namespace assetgen
