// chalkdust_contactsheet ASSET_DIR OUT.png [ID_PREFIX [CELL_PIXELS]]
// Lays every texture, sprite, interface picture and sky of the manifest on one sheet, labelled
// with its id, over a grey checker that shows transparency.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "tools/toolkit/OutputFile.h"
#include "tools/toolkit/PixelFont.h"

namespace {

// Gap after each cell, and also the margin along the sheet's left, top, right and bottom edges.
constexpr int kPad = 8;
constexpr int kLabel = 10;
constexpr int kHeading = 20;

// The defaults give a step of 136 by 146 pixels between cells and a sheet 10 * 136 + 8 = 1368
// pixels wide. The label strip adds to the height only.
struct Layout {
    int cell = 128;
    int columns = 10;
    int cellW() const { return cell + kPad; }
    int cellH() const { return cell + kLabel + kPad; }
};

struct Item {
    std::string id;
    std::shared_ptr<engine::Sprite> sprite;
};

// Writes opaque squares of 8 pixels, light where the two square indices add up to an even number,
// so (0,0) is light and (8,0) dark. It must run before the picture, because Put overwrites
// whatever is there.
void DrawChecker(assetgen::Canvas& sheet, int x, int y, int kCell) {
    for (int j = 0; j < kCell; ++j) {
        for (int i = 0; i < kCell; ++i) {
            bool light = ((i / 8) + (j / 8)) % 2 == 0;
            std::uint8_t v = light ? 90 : 70;
            sheet.Put(x + i, y + j, {v, v, v, 255});
        }
    }
}

void DrawItem(assetgen::Canvas& sheet, const Item& item, int x, int y, int kCell) {
    DrawChecker(sheet, x, y, kCell);
    const engine::Texture& texture = *item.sprite->texture;
    int rx = static_cast<int>(item.sprite->rect.x), ry = static_cast<int>(item.sprite->rect.y);
    // The rect's z and w hold width and height. Raising them to at least 1 keeps the divisions
    // below defined.
    int rw = std::max(1, static_cast<int>(item.sprite->rect.z));
    int rh = std::max(1, static_cast<int>(item.sprite->rect.w));
    // The smaller ratio makes the whole picture fit. A 48 by 32 picture in a 128 cell gets
    // min(2.67, 4), cut to 2 below, so it is drawn at 96 by 64, inset by 16 and 32 pixels.
    float scale = std::min(static_cast<float>(kCell) / static_cast<float>(rw),
                           static_cast<float>(kCell) / static_cast<float>(rh));
    // Enlargements use whole factors so that each source pixel becomes an equal square; reductions
    // keep their fraction.
    if (scale >= 1.0f) scale = static_cast<float>(static_cast<int>(scale));
    int dw = std::max(1, static_cast<int>(static_cast<float>(rw) * scale));
    int dh = std::max(1, static_cast<int>(static_cast<float>(rh) * scale));
    int ox = x + (kCell - dw) / 2, oy = y + (kCell - dh) / 2;
    for (int j = 0; j < dh; ++j) {
        for (int i = 0; i < dw; ++i) {
            // Walks the destination and looks back into the source, which leaves no gaps when
            // enlarging: at scale 2, columns 4 and 5 both read source column 2.
            int sx = rx + static_cast<int>(static_cast<float>(i) / scale);
            int sy = ry + static_cast<int>(static_cast<float>(j) / scale);
            // Where the rect reaches past the right or bottom of the texture, the checker stays
            // visible.
            if (sx >= texture.width || sy >= texture.height) continue;
            const std::uint8_t* p =
                &texture.pixels[(static_cast<std::size_t>(sy) * texture.width + sx) * 4];
            sheet.Blend(ox + i, oy + j, {p[0], p[1], p[2], p[3]});
        }
    }
    std::string label = item.id.size() > 22 ? item.id.substr(0, 21) + "~" : item.id;
    assetgen::PixelFont::Draw(sheet, x, y + kCell + 2, 1, {230, 230, 220, 255}, label);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 5) {
        std::cerr << "usage: chalkdust_contactsheet ASSET_DIR OUT.png [ID_PREFIX [CELL_PIXELS]]\n";
        return 2;
    }
    std::string prefix = argc > 3 ? argv[3] : "";
    Layout layout;
    // atoi gives 0 for text that is not a number, which the clamp turns into 32.
    if (argc > 4) layout.cell = std::clamp(std::atoi(argv[4]), 32, 1024);
    // Keeps the sheet near 1400 pixels wide: 32 pixel cells give 1400 / 40 = 35 columns, and 1024
    // pixel cells give one.
    if (argc > 4) layout.columns = std::max(1, 1400 / layout.cellW());
    engine::Log log;
    engine::AssetLibrary library(argv[1], log);
    const char* kinds[] = {"texture", "sky", "sprite", "picture"};
    std::vector<std::pair<std::string, std::vector<Item>>> groups;
    int rows = 0;
    for (const char* kind : kinds) {
        std::vector<Item> items;
        for (const engine::ManifestEntry& entry : library.manifest().entries()) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            if (entry.kind == kind && entry.id.rfind(prefix, 0) == 0)
                items.push_back({entry.id, library.GetSprite(entry.id)});
        }
        if (items.empty()) continue;
        // Rounds up to whole rows, so 23 items in 10 columns take 3. The sheet's height rests on
        // this count, so it must agree with how y advances while drawing.
        rows += static_cast<int>((items.size() + layout.columns - 1) / layout.columns);
        groups.emplace_back(kind, std::move(items));
    }
    int width = layout.columns * layout.cellW() + kPad;
    int height = rows * layout.cellH() + static_cast<int>(groups.size()) * kHeading + kPad;
    assetgen::Canvas sheet(width, height);
    sheet.FillRect(0, 0, width, height, {28, 30, 34, 255});
    int y = kPad;
    for (const auto& [kind, items] : groups) {
        std::string heading = std::string(kind) == "sky" ? "skies" : kind + std::string("s");
        assetgen::PixelFont::Draw(sheet, kPad, y + 4, 2, {250, 220, 120, 255}, heading);
        y += kHeading;
        for (std::size_t i = 0; i < items.size(); ++i) {
            int column = static_cast<int>(i % static_cast<std::size_t>(layout.columns));
            // Moves down only on wrapping to a new row; the group's last row is added after the
            // loop. For 23 items that is two steps here and one there, matching the 3 rows counted
            // above.
            if (i > 0 && column == 0) y += layout.cellH();
            DrawItem(sheet, items[i], kPad + column * layout.cellW(), y, layout.cell);
        }
        if (!items.empty()) y += layout.cellH();
    }
    try {
        assetgen::OutputFile::WritePng(argv[2], sheet);
    } catch (const std::exception& error) {
        std::cerr << "chalkdust_contactsheet: " << error.what() << '\n';
        return 1;
    }
    // Errors counted in the log fail the run even though the sheet has been written.
    return log.errorCount() == 0 ? 0 : 1;
}
