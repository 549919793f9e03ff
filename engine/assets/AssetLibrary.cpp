/*
 * Hands out textures, sprites, materials and sounds by manifest id, and caches each result so
 * later calls share one object. A getter checks its cache, finds the manifest entry, reads and
 * decodes the file, and stores the outcome even when it is a fallback, so a broken asset is not
 * loaded again. Sprites and materials get their picture through GetTexture. Problems go to the
 * log, at most once per id, and the caller still receives something usable.
 */
#include "engine/assets/AssetLibrary.h"

#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/assets/AudioDecoder.h"
#include "engine/assets/FallbackAssets.h"
#include "engine/assets/ImageDecoder.h"
#include "engine/core/FloatChars.h"

namespace engine {
namespace {

// Splits a comma-separated parameter, so "0.5,1" gives two numbers. A missing key gives an empty
// list but empty text gives one element, which is why callers check the count before using the
// values.
std::vector<float> Numbers(const ManifestEntry& entry, const std::string& key) {
    std::vector<float> values;
    auto found = entry.params.find(key);
    if (found == entry.params.end()) return values;
    const std::string& text = found->second;
    std::size_t from = 0;
    // The bound includes the text's end so that an empty field after a last comma still counts:
    // "1," gives two elements.
    while (from <= text.size()) {
        std::size_t comma = text.find(',', from);
        std::size_t end = comma == std::string::npos ? text.size() : comma;
        float value = 0.0f;
        engine::FloatFromChars(text.data() + from, text.data() + end, value);
        values.push_back(value);
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return values;
}

// Only the exact text "1" switches a flag on; "true" or a missing key leaves it off.
bool Flag(const ManifestEntry& entry, const std::string& key) {
    auto found = entry.params.find(key);
    return found != entry.params.end() && found->second == "1";
}

bool IsImage(const std::string& kind) {
    return kind == "texture" || kind == "sprite" || kind == "picture" || kind == "sky";
}

}  // namespace

AssetLibrary::AssetLibrary(std::filesystem::path dir, Log& log) : dir_(std::move(dir)), log_(log) {
    // With no folder the manifest stays empty, so every lookup ends in a fallback.
    if (dir_.empty()) return;
    std::filesystem::path path = dir_ / kManifestName;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log_.Error(
            "assets: cannot open " + path.string() +
            "; every asset will show as a fallback (was the chalkdust_assets target built?)");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    manifest_ = Manifest::Parse(text.str(), path.string());
    // Manifest errors are logged but do not stop the library; entries that were read stay usable.
    for (const std::string& error : manifest_.errors()) log_.Error("assets: " + error);
}

// Looks for the manifest in an assets folder beside the executable, then beside up to three
// parents: from /a/b/c/d it tries /a/b/c/d, /a/b/c, /a/b and /a. An empty path means none was
// found.
std::filesystem::path AssetLibrary::Locate(const std::filesystem::path& executableDir) {
    std::filesystem::path dir = executableDir;
    for (int depth = 0; depth < 4 && !dir.empty(); ++depth) {
        std::error_code error;
        // The error argument makes an unreadable folder count as not found instead of throwing.
        if (std::filesystem::is_regular_file(dir / "assets" / kManifestName, error)) {
            return dir / "assets";
        }
        // The root is its own parent, so the climb has to stop there.
        if (!dir.has_parent_path() || dir.parent_path() == dir) break;
        dir = dir.parent_path();
    }
    return {};
}

void AssetLibrary::Complain(const std::string& id, const std::string& message) {
    // A library without a folder is a stand-in: it has nothing, so nothing is a surprise.
    if (dir_.empty()) return;
    // The lookup adds a new id as false, so its first message passes. A second, different problem
    // with the same id is not logged.
    if (complained_[id]) return;
    complained_[id] = true;
    log_.Error("assets: " + message);
}

// Finds an entry and checks that its kind suits the caller. Null tells the caller to use a
// fallback; the reason has already gone to Complain.
const ManifestEntry* AssetLibrary::Require(const std::string& id, const char* wanted, bool image) {
    const ManifestEntry* entry = manifest_.Find(id);
    if (!entry) {
        Complain(id, "no asset '" + id + "' in the manifest; using a fallback");
        return nullptr;
    }
    bool fits = image
                    ? IsImage(entry->kind)
                    : (entry->kind == "sound" || entry->kind == "music" || entry->kind == "voice");
    if (!fits) {
        Complain(id, "'" + id + "' is a " + entry->kind + ", not " + wanted + "; using a fallback");
        return nullptr;
    }
    return entry;
}

bool AssetLibrary::ReadFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes,
                            const std::string& id) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Complain(id, "cannot open " + path.string() + " for '" + id + "'; using a fallback");
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Caches by file, beneath GetTexture's cache by id, so several sprites cut from one sheet share a
// single decoded texture.
std::shared_ptr<Texture> AssetLibrary::LoadImageFile(const ManifestEntry& entry) {
    auto cached = texturesByFile_.find(entry.file);
    if (cached != texturesByFile_.end()) return cached->second;
    std::filesystem::path path = dir_ / entry.file;
    std::vector<std::uint8_t> bytes;
    std::shared_ptr<Texture> texture;
    if (ReadFile(path, bytes, entry.id)) {
        std::string error;
        texture = ImageDecoder::Decode(bytes, entry.id, error);
        if (!texture) Complain(entry.id, path.string() + ": " + error + "; using a fallback");
    }
    if (!texture) texture = FallbackAssets::CheckerTexture(entry.id);
    // Only plain textures repeat, and "clamp" turns that off. The entry that first loads a file
    // decides this for everyone sharing it.
    texture->repeat = entry.kind == "texture" && !Flag(entry, "clamp");
    texturesByFile_[entry.file] = texture;
    return texture;
}

std::shared_ptr<Texture> AssetLibrary::GetTexture(const std::string& id) {
    auto cached = textures_.find(id);
    if (cached != textures_.end()) return cached->second;
    const ManifestEntry* entry = Require(id, "a picture", true);
    // An unknown id, or one that is not a picture, gets a checkerboard of its own.
    std::shared_ptr<Texture> texture =
        entry ? LoadImageFile(*entry) : FallbackAssets::CheckerTexture(id);
    textures_[id] = texture;
    return texture;
}

std::shared_ptr<Sprite> AssetLibrary::GetSprite(const std::string& id) {
    auto cached = sprites_.find(id);
    if (cached != sprites_.end()) return cached->second;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = id;
    sprite->texture = GetTexture(id);
    // The whole picture is the default and stays in force if the manifest gives no usable rect.
    sprite->rect = Vec4(0.0f, 0.0f, static_cast<float>(sprite->texture->width),
                        static_cast<float>(sprite->texture->height));
    // Find is used rather than Require because GetTexture has already reported a missing or
    // unsuitable entry.
    const ManifestEntry* entry = manifest_.Find(id);
    if (entry && IsImage(entry->kind)) {
        std::vector<float> rect = Numbers(*entry, "rect");
        std::vector<float> pivot = Numbers(*entry, "pivot");
        std::vector<float> ppu = Numbers(*entry, "ppu");
        // The rect is x, y, width, height. In a picture 256 wide, an x of 200 with a width of 64
        // reaches 264 and is turned down.
        bool fitsTexture = rect.size() == 4 &&
                           rect[0] + rect[2] <= static_cast<float>(sprite->texture->width) &&
                           rect[1] + rect[3] <= static_cast<float>(sprite->texture->height);
        if (fitsTexture)
            sprite->rect = Vec4(rect[0], rect[1], rect[2], rect[3]);
        else if (!rect.empty())
            Complain(id, "the rect of '" + id + "' lies outside its picture");
        if (pivot.size() == 2) sprite->pivot = Vec2(pivot[0], pivot[1]);
        // A zero or negative scale is ignored and the sprite keeps its default.
        if (ppu.size() == 1 && ppu[0] > 0.0f) sprite->pixelsPerUnit = ppu[0];
    }
    sprites_[id] = sprite;
    return sprite;
}

std::shared_ptr<Material> AssetLibrary::GetMaterial(const std::string& id) {
    auto cached = materials_.find(id);
    if (cached != materials_.end()) return cached->second;
    auto material = std::make_shared<Material>();
    material->name = id;
    material->texture = GetTexture(id);
    const ManifestEntry* entry = manifest_.Find(id);
    if (entry && IsImage(entry->kind)) {
        std::vector<float> tiling = Numbers(*entry, "tiling");
        if (tiling.size() == 2) material->tiling = Vec2(tiling[0], tiling[1]);
        // Skies and pictures are unlit whatever their flags say, just as sprites below are always
        // transparent.
        material->unlit = Flag(*entry, "unlit") || entry->kind == "sky" || entry->kind == "picture";
        material->transparent = Flag(*entry, "transparent") || entry->kind == "sprite";
    }
    materials_[id] = material;
    return material;
}

std::shared_ptr<AudioClip> AssetLibrary::GetClip(const std::string& id) {
    auto cached = clips_.find(id);
    if (cached != clips_.end()) return cached->second;
    std::shared_ptr<AudioClip> clip;
    const ManifestEntry* entry = Require(id, "a sound", false);
    if (entry != nullptr) {
        std::filesystem::path path = dir_ / entry->file;
        std::vector<std::uint8_t> bytes;
        if (ReadFile(path, bytes, id)) {
            std::string error;
            clip = AudioDecoder::Decode(bytes, id, error);
            if (!clip) Complain(id, path.string() + ": " + error + "; using silence");
        }
    }
    // Covers a missing entry, a wrong kind, an unreadable file and a failed decode alike, so clip
    // is set from here on.
    if (!clip) clip = FallbackAssets::SilentClip(id);
    clip->spoken = entry != nullptr && entry->kind == "voice";
    clips_[id] = clip;
    return clip;
}

// An unknown id gives an empty caption and, unlike the getters, logs nothing.
std::string AssetLibrary::Caption(const std::string& id) const {
    const ManifestEntry* entry = manifest_.Find(id);
    return entry ? entry->caption : std::string();
}

}  // namespace engine
