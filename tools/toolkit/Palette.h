#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "tools/toolkit/Color.h"

namespace assetgen {

/// Named colours shared by every picture, so the school keeps one look. A colour is a name
/// from the palette, "#rrggbb", "#rrggbbaa" or "clear"; "name*0.8" darkens or lightens it
/// and "name@128" sets its alpha.
class Palette {
public:
    static Palette Load(const std::filesystem::path& path);

    void Add(const std::string& name, Color color) { colors_[name] = color; }
    std::optional<Color> Resolve(const std::string& word) const;

private:
    std::optional<Color> ResolveBase(const std::string& word) const;

    std::map<std::string, Color> colors_;
};

}  // namespace assetgen
