/*
 * Interprets a picture source line by line and draws it on one canvas that holds all frames side
 * by side. Paint reads the size, then the metadata lines, and runs the rest in order, so later
 * lines cover earlier ones. For each target frame it sets cellX_ and the clip rectangle before
 * calling Draw or DrawPattern, which turn frame coordinates into canvas coordinates with cellX_.
 * The cell size, the pattern rows and the keys are members shared by these methods, so the helpers
 * depend on Paint having set them up.
 */
#include "tools/toolkit/Painter.h"

#include <algorithm>
#include <cmath>

#include "tools/toolkit/PixelFont.h"
#include "tools/toolkit/SourceError.h"

namespace assetgen {
namespace {

// Mixes seed and position in unsigned arithmetic, where overflow wraps by definition. Equal inputs
// give equal results, so repainting a source reproduces the same picture and its output file can
// stay untouched.
unsigned Hash(unsigned seed, int x, int y) {
    unsigned h = seed * 0x9E3779B1u ^ static_cast<unsigned>(x) * 0x85EBCA77u ^
                 static_cast<unsigned>(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

std::uint8_t Clamp(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

}  // namespace

// The final dereference relies on Fail not returning when the word is unknown.
Color Painter::ColorAt(const SourceFile& source, const SourceLine& line, std::size_t index) const {
    const std::string& word = source.Word(line, index);
    std::optional<Color> color = palette_.Resolve(word);
    if (!color) source.Fail(line, "'" + word + "' is not a colour of the palette");
    return *color;
}

// Rounds to the nearest whole pixel, with halves away from zero: 2.5 becomes 3 and -2.5 becomes
// -3.
int Painter::Coord(const SourceFile& source, const SourceLine& line, std::size_t index) const {
    return static_cast<int>(std::lround(source.Number(line, index)));
}

Picture Painter::Paint(const SourceFile& source) {
    Picture picture;
    std::size_t next = 0;
    const auto& lines = source.lines();
    if (lines.empty() || lines[0].words[0] != "size") {
        throw SourceError(source.name(), lines.empty() ? 1 : lines[0].number,
                          "a picture starts with 'size WIDTH HEIGHT'");
    }
    // Metadata is accepted only directly after the size. The first other line ends it, and it must
    // precede all drawing because 'frames' replaces the canvas.
    Header(source, lines[next++], picture);
    while (next < lines.size() && Metadata(source, lines[next], picture)) ++next;

    // Drawing starts with every frame as a target, so lines before the first 'frame' form a
    // background common to all.
    std::vector<std::size_t> targets;
    for (std::size_t i = 0; i < picture.frameNames.size(); ++i) targets.push_back(i);
    cellW_ = picture.frameWidth;
    cellH_ = picture.frameHeight;
    for (; next < lines.size(); ++next) {
        const SourceLine& line = lines[next];
        const std::string& command = line.words[0];
        if (command == "frame") {
            const std::string& name = source.Word(line, 1);
            auto found = std::find(picture.frameNames.begin(), picture.frameNames.end(), name);
            if (found == picture.frameNames.end())
                source.Fail(line, "no frame named '" + name + "'");
            // From here on, lines go to this one frame until another 'frame' line names a
            // different one.
            targets = {static_cast<std::size_t>(found - picture.frameNames.begin())};
            continue;
        }
        if (command == "pattern") {
            patternRows_.clear();
            // Collects the rows up to 'end' in advance, because they are pixel data and must not
            // run as commands. The pointers refer to the source's own lines, so they hold while
            // Paint runs.
            std::size_t row = next + 1;
            while (row < lines.size() && lines[row].words[0] != "end") {
                patternRows_.push_back(&lines[row]);
                ++row;
            }
            if (row == lines.size()) source.Fail(line, "'pattern' has no 'end'");
            for (std::size_t target : targets) {
                cellX_ = static_cast<int>(target) * picture.frameWidth;
                picture.canvas.SetClip(cellX_, 0, cellW_, cellH_);
                DrawPattern(source, line, picture.canvas);
            }
            // Stops on the 'end' line; the loop's own increment then steps past it.
            next = row;
            continue;
        }
        for (std::size_t target : targets) {
            cellX_ = static_cast<int>(target) * picture.frameWidth;
            // The clip keeps shapes that overrun their frame out of the neighbouring ones.
            picture.canvas.SetClip(cellX_, 0, cellW_, cellH_);
            Draw(source, line, picture.canvas);
        }
    }
    // Without this the returned canvas would accept drawing only in the last frame used.
    picture.canvas.SetClip(0, 0, picture.canvas.width(), picture.canvas.height());
    return picture;
}

// Sets up a picture with one unnamed frame, which is what remains if no 'frames' line follows. The
// limit of 1024 applies to a single frame, not to the joined sheet.
void Painter::Header(const SourceFile& source, const SourceLine& line, Picture& picture) {
    int w = source.Integer(line, 1);
    int h = source.Integer(line, 2);
    if (w < 1 || h < 1 || w > 1024 || h > 1024) source.Fail(line, "size must be 1 to 1024 pixels");
    picture.frameWidth = w;
    picture.frameHeight = h;
    picture.frameNames = {""};
    picture.canvas = Canvas(w, h);
}

// Returns false for a word that is not metadata, which tells Paint that drawing begins at this
// line.
bool Painter::Metadata(const SourceFile& source, const SourceLine& line, Picture& picture) {
    const std::string& command = line.words[0];
    if (command == "frames") {
        source.ExpectWords(line, 2);
        picture.frameNames.assign(line.words.begin() + 1, line.words.end());
        int count = static_cast<int>(picture.frameNames.size());
        // Starts a fresh canvas wide enough for all names: three frames of 16 by 24 need 48 by 24.
        picture.canvas = Canvas(picture.frameWidth * count, picture.frameHeight);
    } else if (command == "pivot" || command == "tiling") {
        // Stores the words as written in the source. The Number calls after it serve only as
        // checks, and their results are dropped.
        picture.attributes[command] = source.Word(line, 1) + "," + source.Word(line, 2);
        source.Number(line, 1);
        source.Number(line, 2);
    } else if (command == "ppu") {
        source.Number(line, 1);
        picture.attributes[command] = source.Word(line, 1);
    } else if (command == "unlit" || command == "transparent" || command == "clamp" ||
               command == "loop") {
        picture.attributes[command] = "1";
    } else {
        return false;
    }
    return true;
}

// X adds the frame's offset, while Y adds nothing and so also reads widths, heights, counts and
// seeds. N keeps fractions for the round shapes and polygons. In the third 16 pixel frame, x = 2
// lands on canvas column 34.
void Painter::Draw(const SourceFile& source, const SourceLine& line, Canvas& canvas) {
    const std::string& c = line.words[0];
    auto X = [&](std::size_t i) { return cellX_ + Coord(source, line, i); };
    auto Y = [&](std::size_t i) { return Coord(source, line, i); };
    auto N = [&](std::size_t i) { return source.Number(line, i); };
    if (c == "fill") {
        // Goes through Blend, so a translucent colour tints what is already there and does not
        // replace it.
        canvas.FillRect(cellX_, 0, cellW_, cellH_, ColorAt(source, line, 1));
    } else if (c == "rect") {
        canvas.FillRect(X(1), Y(2), Y(3), Y(4), ColorAt(source, line, 5));
    } else if (c == "box") {
        canvas.FrameRect(X(1), Y(2), Y(3), Y(4), ColorAt(source, line, 5));
    } else if (c == "line") {
        canvas.Line(X(1), Y(2), X(3), Y(4), ColorAt(source, line, 5));
    } else if (c == "circle") {
        canvas.Ellipse(static_cast<float>(cellX_) + N(1), N(2), N(3), N(3),
                       ColorAt(source, line, 4));
    } else if (c == "ellipse") {
        canvas.Ellipse(static_cast<float>(cellX_) + N(1), N(2), N(3), N(4),
                       ColorAt(source, line, 5));
    } else if (c == "ring") {
        canvas.Ring(static_cast<float>(cellX_) + N(1), N(2), N(3), N(4), ColorAt(source, line, 5));
    } else if (c == "poly") {
        Color color = ColorAt(source, line, 1);
        // The command, a colour and three pairs make 8 words, and complete pairs keep the count
        // even.
        if (line.words.size() < 8 || line.words.size() % 2 != 0) {
            source.Fail(line, "'poly' needs a colour and at least three x y pairs");
        }
        std::vector<float> xy;
        for (std::size_t i = 2; i < line.words.size(); ++i) {
            // Points start at word 2, so even positions are x values and only those get the
            // frame's offset.
            xy.push_back(N(i) + (i % 2 == 0 ? static_cast<float>(cellX_) : 0.0f));
        }
        canvas.Polygon(xy, color);
    } else if (c == "gradient") {
        const std::string& direction = source.Word(line, 7);
        if (direction != "v" && direction != "h") source.Fail(line, "direction must be v or h");
        canvas.Gradient(X(1), Y(2), Y(3), Y(4), ColorAt(source, line, 5), ColorAt(source, line, 6),
                        direction == "v");
    } else if (c == "noise") {
        Noise(canvas, X(1), Y(2), Y(3), Y(4), Y(5), static_cast<unsigned>(Y(6)));
    } else if (c == "speckle" || c == "dust") {
        Speckle(canvas, X(1), Y(2), Y(3), Y(4), Y(5), static_cast<unsigned>(Y(6)),
                ColorAt(source, line, 7), c == "dust");
    } else if (c == "bricks") {
        Bricks(canvas, X(1), Y(2), Y(3), Y(4), Y(5), Y(6), ColorAt(source, line, 7));
    } else if (c == "grid") {
        Color color = ColorAt(source, line, 7);
        int x = X(1), y = Y(2), w = Y(3), h = Y(4), cw = Y(5), ch = Y(6);
        // A step below 1 would keep the loops from advancing.
        if (cw < 1 || ch < 1) source.Fail(line, "grid cells must be at least 1 pixel");
        // Lines fall on the left or top edge of each cell, with none at the far edge: width 32
        // with cells of 8 gives lines at 0, 8, 16 and 24.
        for (int i = x; i < x + w; i += cw) canvas.FillRect(i, y, 1, h, color);
        for (int j = y; j < y + h; j += ch) canvas.FillRect(x, j, w, 1, color);
    } else if (c == "text" || c == "ctext") {
        bool centred = c == "ctext";
        // 'ctext' has no x argument, so its remaining words sit one place earlier.
        std::size_t base = centred ? 1 : 2;
        int y = Y(base);
        int scale = std::max(1, Y(base + 1));
        Color color = ColorAt(source, line, base + 2);
        const std::string& text = source.Word(line, base + 3);
        // Text 40 pixels wide in a 64 pixel frame starts 12 pixels in.
        int x = centred ? cellX_ + (cellW_ - PixelFont::Width(text, scale)) / 2 : X(1);
        PixelFont::Draw(canvas, x, y, scale, color, text);
    } else if (c == "key") {
        const std::string& symbol = source.Word(line, 1);
        if (symbol.size() != 1) source.Fail(line, "a key is one character");
        // A key must be defined before the pattern that uses it. Defining the same character again
        // changes later patterns only.
        keys_[symbol[0]] = ColorAt(source, line, 2);
    } else if (c == "mirror") {
        Mirror(canvas);
    } else if (c == "outline") {
        Outline(canvas, ColorAt(source, line, 1));
    } else {
        source.Fail(line, "unknown command '" + c + "'");
    }
}

// Draws each character as a square of scale by scale pixels: at 4,4 with scale 2, column 3 of row
// 1 fills the square from 10,6. A '.' leaves the picture beneath visible.
void Painter::DrawPattern(const SourceFile& source, const SourceLine& line, Canvas& canvas) {
    int x0 = cellX_ + Coord(source, line, 1);
    int y0 = Coord(source, line, 2);
    int scale = std::max(1, Coord(source, line, 3));
    for (std::size_t row = 0; row < patternRows_.size(); ++row) {
        // Only the first word of a row counts, so a space ends the row's pixels.
        const std::string& text = patternRows_[row]->words[0];
        for (std::size_t col = 0; col < text.size(); ++col) {
            char symbol = text[col];
            if (symbol == '.') continue;
            auto found = keys_.find(symbol);
            if (found == keys_.end()) {
                // Reports the row that holds the character, not the line that opened the pattern.
                source.Fail(*patternRows_[row], std::string("no key for '") + symbol + "'");
            }
            canvas.FillRect(x0 + static_cast<int>(col) * scale, y0 + static_cast<int>(row) * scale,
                            scale, scale, found->second);
        }
    }
}

void Painter::Noise(Canvas& canvas, int x, int y, int w, int h, int amount, unsigned seed) {
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            Color color = canvas.Get(i, j);
            if (color.a == 0) continue;
            // The remainder shifts the hash into a range centred on zero: amount 6 takes it modulo
            // 13 and yields -6 to 6. All three channels move by the same step, which varies
            // brightness. The hash uses canvas coordinates, so frames sharing a seed still get
            // different grain.
            int delta =
                static_cast<int>(Hash(seed, i, j) % static_cast<unsigned>(2 * amount + 1)) - amount;
            canvas.Put(
                i, j,
                {Clamp(color.r + delta), Clamp(color.g + delta), Clamp(color.b + delta), color.a});
        }
    }
}

// The last hash argument, 1 or 2, separates the column from the row. Positions can repeat, so
// count is an upper limit on distinct marks; with onlyDrawn, hits on transparent pixels are
// dropped and not retried.
void Painter::Speckle(Canvas& canvas, int x, int y, int w, int h, int count, unsigned seed,
                      Color color, bool onlyDrawn) {
    // An empty area would mean a remainder by zero.
    if (w < 1 || h < 1) return;
    for (int k = 0; k < count; ++k) {
        int i = static_cast<int>(Hash(seed, k, 1) % static_cast<unsigned>(w));
        int j = static_cast<int>(Hash(seed, k, 2) % static_cast<unsigned>(h));
        if (onlyDrawn && canvas.Get(x + i, y + j).a == 0) continue;
        canvas.Blend(x + i, y + j, color);
    }
}

void Painter::Bricks(Canvas& canvas, int x, int y, int w, int h, int bw, int bh, Color color) {
    // Keeps both loops advancing and the half-brick offset at 1 or more.
    if (bw < 2 || bh < 2) return;
    for (int j = y, row = 0; j < y + h; j += bh, ++row) {
        canvas.FillRect(x, j, w, 1, color);
        // Odd rows shift by half a brick, 8 pixels for a width of 16, so that joints do not line
        // up between neighbouring rows.
        int offset = (row % 2) * (bw / 2);
        // Joints in the last row stop at the area's edge: height 20 with bricks of 8 gives rows of
        // 8, 8 and 4.
        for (int i = x + offset; i < x + w; i += bw)
            canvas.FillRect(i, j, 1, std::min(bh, y + h - j), color);
    }
}

// Copies the left half over the right, transparent pixels included, so anything drawn on the right
// is lost. An odd width keeps its middle column: with 7, columns 0 to 2 go to 6 to 4 and column 3
// stays.
void Painter::Mirror(Canvas& canvas) {
    for (int j = 0; j < cellH_; ++j) {
        for (int i = 0; i < cellW_ / 2; ++i) {
            canvas.Put(cellX_ + cellW_ - 1 - i, j, canvas.Get(cellX_ + i, j));
        }
    }
}

void Painter::Outline(Canvas& canvas, Color color) {
    // Edge pixels are gathered first and painted afterwards; painting during the scan would make
    // new outline pixels count as solid and spread the line.
    std::vector<std::pair<int, int>> edge;
    for (int j = 0; j < cellH_; ++j) {
        for (int i = cellX_; i < cellX_ + cellW_; ++i) {
            if (canvas.Get(i, j).a >= 128) continue;
            // Looks sideways only within the frame, so a neighbouring frame's picture raises no
            // outline here. Above and below the canvas, Get already reads as transparent. Diagonal
            // neighbours are not tested, which leaves the corners open.
            auto solid = [&](int a, int b) {
                return a >= cellX_ && a < cellX_ + cellW_ && canvas.Get(a, b).a >= 128;
            };
            if (solid(i - 1, j) || solid(i + 1, j) || solid(i, j - 1) || solid(i, j + 1)) {
                edge.emplace_back(i, j);
            }
        }
    }
    for (auto [i, j] : edge) canvas.Put(i, j, color);
}

}  // namespace assetgen
