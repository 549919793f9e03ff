/*
 * Declares a painter with one public call, Paint, which takes a parsed source and returns a
 * Picture by value. Helpers that read a line take the source along with it; the others work from a
 * canvas and plain values. Key colours, line pointers and cell numbers live in the object, so they
 * outlast a single helper call.
 */
#pragma once

#include <string>
#include <vector>

#include "tools/toolkit/Palette.h"
#include "tools/toolkit/Picture.h"
#include "tools/toolkit/SourceFile.h"

namespace assetgen {

/// Runs a picture source: a list of drawing commands on a canvas of a declared size. See
/// docs/assets.md for the commands.
class Painter {
public:
    explicit Painter(const Palette& palette) : palette_(palette) {}

    Picture Paint(const SourceFile& source);

private:
    void Header(const SourceFile& source, const SourceLine& line, Picture& picture);
    bool Metadata(const SourceFile& source, const SourceLine& line, Picture& picture);
    void Draw(const SourceFile& source, const SourceLine& line, Canvas& canvas);
    void DrawPattern(const SourceFile& source, const SourceLine& line, Canvas& canvas);
    void Noise(Canvas& canvas, int x, int y, int w, int h, int amount, unsigned seed);
    void Speckle(Canvas& canvas, int x, int y, int w, int h, int count, unsigned seed, Color c,
                 bool onlyDrawn);
    void Bricks(Canvas& canvas, int x, int y, int w, int h, int bw, int bh, Color c);
    void Mirror(Canvas& canvas);
    void Outline(Canvas& canvas, Color color);
    Color ColorAt(const SourceFile& source, const SourceLine& line, std::size_t index) const;
    int Coord(const SourceFile& source, const SourceLine& line, std::size_t index) const;

    // Held by reference, so the palette must outlive the painter.
    const Palette& palette_;
    std::map<char, Color> keys_;
    // Non-owning pointers: each is valid only while its SourceLine stays in place.
    std::vector<const SourceLine*> patternRows_;
    int cellX_ = 0;
    int cellW_ = 0;
    int cellH_ = 0;
};

}  // namespace assetgen
