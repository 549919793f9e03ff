/*
 * Packs glyph bitmaps into square RGBA pages. Allocate tries the pages in order, adds one when
 * none has room, and sets full_ once the page limit is reached; Write then fills the slot's alpha.
 * pages_ and layout_ grow together, so one index serves both. Clear makes earlier slots stale and
 * raises the generation to show it.
 */
#include "engine/ui/FontAtlas.h"

#include <string>

namespace engine {

namespace {
constexpr int kPadding = 1;  // keeps filtering from bleeding between neighbours
}

std::optional<FontAtlas::Slot> FontAtlas::Allocate(int width, int height) {
    // An empty glyph gets a zero-sized slot, which Write skips, so it does not look like a
    // failure.
    if (width <= 0 || height <= 0) return Slot{};
    // full_ stays unset here, since emptying the atlas would not make such a glyph fit.
    if (width + kPadding > kPageSize || height + kPadding > kPageSize) return std::nullopt;
    for (int i = 0; i < static_cast<int>(layout_.size()); ++i) {
        if (auto slot = AllocateOn(i, width, height)) return slot;
    }
    if (static_cast<int>(pages_.size()) >= kMaxPages) {
        full_ = true;
        return std::nullopt;
    }
    AddPage();
    return AllocateOn(static_cast<int>(layout_.size()) - 1, width, height);
}

std::optional<FontAtlas::Slot> FontAtlas::AllocateOn(int pageIndex, int width, int height) {
    Page& p = layout_[static_cast<std::size_t>(pageIndex)];
    const int w = width + kPadding;
    const int h = height + kPadding;
    // A shelf 20 high takes padded heights from 15 to 20.
    for (Shelf& s : p.shelves) {
        // A shelf takes glyphs up to its height, but not ones much smaller, to waste little.
        if (h <= s.height && h * 4 >= s.height * 3 && s.x + w <= kPageSize) {
            Slot slot{pageIndex, s.x, s.y, width, height};
            s.x += w;
            return slot;
        }
    }
    if (p.nextY + h > kPageSize) return std::nullopt;
    p.shelves.push_back({p.nextY, h, w});
    Slot slot{pageIndex, 0, p.nextY, width, height};
    p.nextY += h;
    return slot;
}

void FontAtlas::AddPage() {
    auto t = std::make_shared<Texture>();
    t->name = "font atlas " + std::to_string(pages_.size());
    t->width = kPageSize;
    t->height = kPageSize;
    t->pixels.assign(static_cast<std::size_t>(kPageSize) * kPageSize * 4, 0);
    // Colour stays white from here on; Write and Clear touch only alpha.
    for (std::size_t i = 0; i < t->pixels.size(); i += 4) {
        t->pixels[i] = t->pixels[i + 1] = t->pixels[i + 2] = 255;
    }
    t->nearestFilter = true;
    t->repeat = false;
    pages_.push_back(std::move(t));
    layout_.emplace_back();
}

void FontAtlas::Write(const Slot& slot, const std::uint8_t* coverage, int stride) {
    if (slot.width <= 0 || slot.height <= 0) return;
    Texture& t = *pages_[static_cast<std::size_t>(slot.page)];
    for (int row = 0; row < slot.height; ++row) {
        for (int col = 0; col < slot.width; ++col) {
            const std::size_t at =
                (static_cast<std::size_t>(slot.y + row) * kPageSize + slot.x + col) * 4;
            t.pixels[at + 3] = coverage[row * stride + col];
        }
    }
    ++t.version;
}

void FontAtlas::Clear() {
    // Pages are kept and reused, so the next Allocate starts again on page 0.
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        Texture& t = *pages_[i];
        for (std::size_t p = 3; p < t.pixels.size(); p += 4) t.pixels[p] = 0;
        ++t.version;
        layout_[i] = Page{};
    }
    full_ = false;
    ++generation_;
}

}  // namespace engine
