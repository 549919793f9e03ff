#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Manifest.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

/// The game's generated assets, named by id in the directory's manifest.txt and loaded on
/// first use, then shared. A missing id or a broken file logs one line and hands out a
/// fallback (a magenta checker, a short silence) so the game goes on.
class AssetLibrary {
public:
    static constexpr const char* kManifestName = "manifest.txt";

    /// An empty `dir` is an empty library that hands out its fallbacks without a word.
    AssetLibrary(std::filesystem::path dir, Log& log);

    /// The generated asset folder for a program in `executableDir`: "assets" beside it, or
    /// beside one of its parent folders (a binary built into a subfolder of the build tree).
    /// Empty when none holds a manifest.
    static std::filesystem::path Locate(const std::filesystem::path& executableDir);

    bool Has(const std::string& id) const { return manifest_.Find(id) != nullptr; }
    const ManifestEntry* Entry(const std::string& id) const { return manifest_.Find(id); }
    const Manifest& manifest() const { return manifest_; }
    const std::filesystem::path& directory() const { return dir_; }

    /// The picture of a texture, sprite, picture or sky id.
    std::shared_ptr<Texture> GetTexture(const std::string& id);
    /// A sprite or picture id: its rectangle, pivot and pixels per unit. Other picture kinds
    /// give a sprite of the whole image.
    std::shared_ptr<Sprite> GetSprite(const std::string& id);
    /// A surface: the texture of the id with its tiling; skies and pictures are unlit, sprites
    /// transparent.
    std::shared_ptr<Material> GetMaterial(const std::string& id);
    /// A sound, music or voice id.
    std::shared_ptr<AudioClip> GetClip(const std::string& id);
    /// The subtitle of a voice id; empty for anything else.
    std::string Caption(const std::string& id) const;

private:
    const ManifestEntry* Require(const std::string& id, const char* wanted, bool image);
    std::shared_ptr<Texture> LoadImageFile(const ManifestEntry& entry);
    bool ReadFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes,
                  const std::string& id);
    void Complain(const std::string& id, const std::string& message);

    std::filesystem::path dir_;
    Log& log_;
    Manifest manifest_;
    std::map<std::string, std::shared_ptr<Texture>> texturesByFile_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
    std::map<std::string, std::shared_ptr<Material>> materials_;
    std::map<std::string, std::shared_ptr<AudioClip>> clips_;
    std::map<std::string, bool> complained_;
};

}  // namespace engine
