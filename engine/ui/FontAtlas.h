#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// Pages of glyph images (white, coverage in alpha) that the renderer uploads like any
/// texture. Glyphs are packed in shelves; when every page is full the atlas is emptied at the
/// next frame and glyphs are drawn again on demand.
class FontAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kMaxPages = 8;

    struct Slot {
        int page = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    /// A free place of that size [px]; empty when the atlas is full or the glyph too large.
    std::optional<Slot> Allocate(int width, int height);
    /// Copies an 8-bit coverage bitmap into the slot.
    void Write(const Slot& slot, const std::uint8_t* coverage, int stride);
    const std::shared_ptr<Texture>& page(int index) const {
        return pages_[static_cast<std::size_t>(index)];
    }

    bool full() const { return full_; }
    /// Drops every glyph; fonts notice through the generation.
    void Clear();
    std::uint64_t generation() const { return generation_; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0;
    };
    struct Page {
        std::vector<Shelf> shelves;
        int nextY = 0;
    };
    std::optional<Slot> AllocateOn(int pageIndex, int width, int height);
    void AddPage();

    std::vector<std::shared_ptr<Texture>> pages_;
    std::vector<Page> layout_;
    bool full_ = false;
    std::uint64_t generation_ = 1;
};

}  // namespace engine
