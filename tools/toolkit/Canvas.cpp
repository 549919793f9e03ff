/*
 * Rasterises shapes into an RGBA8 pixel array. The shapes decide which pixels they cover and hand
 * each one to Blend, which reads the old colour with Get, mixes, and stores the result with Put.
 * Put is the one place that writes pixels after construction, and it drops points outside the clip
 * rectangle, so the shapes need no bounds checks of their own. The clip rectangle persists between
 * calls and affects writing only; reading is limited by the canvas bounds alone.
 */
#include "tools/toolkit/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace assetgen {

// Pixels start as transparent black and the clip rectangle starts as the whole canvas.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      clipX1_(width),
      clipY1_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

// The right and bottom limits are exclusive. SetClip keeps all limits within the canvas, so a
// point that passes here also has a valid index in pixels_.
bool Canvas::Inside(int x, int y) const {
    return x >= clipX0_ && y >= clipY0_ && x < clipX1_ && y < clipY1_;
}

// Replaces the former clip instead of intersecting with it. Parts off the canvas are trimmed: x =
// -4 with w = 10 leaves columns 0 to 5.
void Canvas::SetClip(int x, int y, int w, int h) {
    clipX0_ = std::clamp(x, 0, width_);
    clipY0_ = std::clamp(y, 0, height_);
    clipX1_ = std::clamp(x + w, 0, width_);
    clipY1_ = std::clamp(y + h, 0, height_);
}

// Ignores the clip rectangle, and reads as transparent outside the canvas, so neighbour lookups at
// the border need no special case.
Color Canvas::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Canvas::Put(int x, int y, Color color) {
    if (!Inside(x, y)) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

// Opaque colours replace the pixel and fully transparent ones leave it alone, which skips the
// arithmetic for both.
void Canvas::Blend(int x, int y, Color color) {
    if (color.a == 255 || color.a == 0) {
        if (color.a == 255) Put(x, y, color);
        return;
    }
    Color under = Get(x, y);
    int a = color.a;
    // Source-over with straight alpha. Alpha 128 over an opaque pixel gives 128 + 127 = 255, and a
    // channel of 200 over 100 becomes (25600 + 12700) / 255 = 150. Over a transparent pixel the
    // new colour is kept unchanged.
    int outA = a + under.a * (255 - a) / 255;
    if (outA == 0) return;
    auto mix = [&](int top, int bottom) {
        return static_cast<std::uint8_t>((top * a + bottom * under.a * (255 - a) / 255) / outA);
    };
    Put(x, y,
        {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b),
         static_cast<std::uint8_t>(outA)});
}

void Canvas::FillRect(int x, int y, int w, int h, Color color) {
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) Blend(i, j, color);
    }
}

void Canvas::FrameRect(int x, int y, int w, int h, Color color) {
    FillRect(x, y, w, 1, color);
    FillRect(x, y + h - 1, w, 1, color);
    // The sides leave out the first and last rows, which the top and bottom edges have already
    // covered; otherwise a translucent colour would be blended twice at the corners.
    FillRect(x, y + 1, 1, h - 2, color);
    FillRect(x + w - 1, y + 1, 1, h - 2, color);
}

// Bresenham's line with both end points drawn; dy is held negative so one error term serves both
// axes. From (0,0) to (4,2) it visits (0,0), (1,1), (2,1), (3,2) and (4,2).
void Canvas::Line(int x0, int y0, int x1, int y1, Color color) {
    int dx = std::abs(x1 - x0);
    int dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1;
    int sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    while (true) {
        Blend(x0, y0, color);
        if (x0 == x1 && y0 == y1) break;
        // Taken once before either step, so that both tests see the same error and a diagonal move
        // can happen in one pass.
        int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

void Canvas::Ellipse(float cx, float cy, float rx, float ry, Color color) {
    // A radius of zero would divide by zero below.
    if (rx <= 0.0f || ry <= 0.0f) return;
    int x0 = static_cast<int>(std::floor(cx - rx));
    int x1 = static_cast<int>(std::ceil(cx + rx));
    int y0 = static_cast<int>(std::floor(cy - ry));
    int y1 = static_cast<int>(std::ceil(cy + ry));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Tests the centre of the pixel, hence the 0.5. A circle of radius 2 around 8,8 thus
            // covers columns 6 to 9 in its middle rows, evenly on both sides.
            float u = (static_cast<float>(x) + 0.5f - cx) / rx;
            float v = (static_cast<float>(y) + 0.5f - cy) / ry;
            if (u * u + v * v <= 1.0f) Blend(x, y, color);
        }
    }
}

// The thickness grows inward from r: radius 8 with thickness 2 covers distances 6 to 8.
void Canvas::Ring(float cx, float cy, float r, float thickness, Color color) {
    int x0 = static_cast<int>(std::floor(cx - r));
    int x1 = static_cast<int>(std::ceil(cx + r));
    int y0 = static_cast<int>(std::floor(cy - r));
    int y1 = static_cast<int>(std::ceil(cy + r));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            float dx = static_cast<float>(x) + 0.5f - cx;
            float dy = static_cast<float>(y) + 0.5f - cy;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d <= r && d >= r - thickness) Blend(x, y, color);
        }
    }
}

// Fills by the even-odd rule: each row is cut by the edges at its pixel centres, and the spans
// between paired crossings are painted. The last point joins back to the first, and fewer than
// three points draw nothing.
void Canvas::Polygon(const std::vector<float>& xy, Color color) {
    std::size_t count = xy.size() / 2;
    if (count < 3) return;
    float top = xy[1];
    float bottom = xy[1];
    for (std::size_t i = 0; i < count; ++i) {
        top = std::min(top, xy[i * 2 + 1]);
        bottom = std::max(bottom, xy[i * 2 + 1]);
    }
    for (int y = static_cast<int>(std::floor(top)); y <= static_cast<int>(std::ceil(bottom)); ++y) {
        float sampleY = static_cast<float>(y) + 0.5f;
        std::vector<float> crossings;
        for (std::size_t i = 0; i < count; ++i) {
            float ax = xy[i * 2], ay = xy[i * 2 + 1];
            float bx = xy[((i + 1) % count) * 2], by = xy[((i + 1) % count) * 2 + 1];
            // Counting an end on the row as above it makes a shared vertex count consistently, so
            // crossings come in pairs. Horizontal edges never pass, which also keeps by - ay from
            // being zero.
            if ((ay <= sampleY) != (by <= sampleY)) {
                crossings.push_back(ax + (sampleY - ay) / (by - ay) * (bx - ax));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // The right end is exclusive, so crossings at 2.3 and 6.6 fill columns 2 to 6.
            int from = static_cast<int>(std::lround(crossings[i]));
            int to = static_cast<int>(std::lround(crossings[i + 1]));
            for (int x = from; x < to; ++x) Blend(x, y, color);
        }
    }
}

void Canvas::Gradient(int x, int y, int w, int h, Color from, Color to, bool vertical) {
    // One less than the extent, so the last pixel reaches the end colour exactly: 0 to 200 over 5
    // pixels gives 0, 50, 100, 150, 200. The minimum of 1 avoids dividing by zero for a single
    // pixel.
    int steps = std::max(1, (vertical ? h : w) - 1);
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            int t = vertical ? j : i;
            auto mix = [&](std::uint8_t a, std::uint8_t b) {
                return static_cast<std::uint8_t>((a * (steps - t) + b * t) / steps);
            };
            Blend(x + i, y + j,
                  {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)});
        }
    }
}

// Each source pixel becomes a square of scale by scale. Transparent source pixels leave the target
// as it is, and a scale below 1 draws nothing.
void Canvas::Blit(const Canvas& source, int x, int y, int scale) {
    for (int j = 0; j < source.height() * scale; ++j) {
        for (int i = 0; i < source.width() * scale; ++i) {
            Blend(x + i, y + j, source.Get(i / scale, j / scale));
        }
    }
}

}  // namespace assetgen
