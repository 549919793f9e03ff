#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class FontLibrary;
class UiPainter;

/// Writes one line of monospaced debug text into the overlay, with the interface's fonts.
/// Returns the pen's x after the text [px].
float DrawOverlayText(UiPainter& painter, FontLibrary& fonts, std::string_view text, Vec2 topLeft,
                      int pixelSize, Vec4 color);

}  // namespace engine
