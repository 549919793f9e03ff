#pragma once

#include <cstdint>
#include <vector>

#include "tools/toolkit/Color.h"

namespace assetgen {

/// An RGBA8 image, first row at the top, with the drawing primitives the picture sources use.
/// Everything drawn is clipped to the canvas or to the current clip rectangle.
class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    Color Get(int x, int y) const;
    void Put(int x, int y, Color color);
    void Blend(int x, int y, Color color);
    void SetClip(int x, int y, int w, int h);

    void FillRect(int x, int y, int w, int h, Color color);
    void FrameRect(int x, int y, int w, int h, Color color);
    void Line(int x0, int y0, int x1, int y1, Color color);
    void Ellipse(float cx, float cy, float rx, float ry, Color color);
    void Ring(float cx, float cy, float r, float thickness, Color color);
    void Polygon(const std::vector<float>& xy, Color color);
    void Gradient(int x, int y, int w, int h, Color from, Color to, bool vertical);
    void Blit(const Canvas& source, int x, int y, int scale);

private:
    bool Inside(int x, int y) const;

    int width_;
    int height_;
    int clipX0_ = 0;
    int clipY0_ = 0;
    int clipX1_;
    int clipY1_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace assetgen
