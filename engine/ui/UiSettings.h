#pragma once

#include <filesystem>
#include <vector>

namespace engine {

/// How the UiSystem finds its fonts.
struct UiSettings {
    /// Searched in order for "<family>[-Style].ttf"; empty: the build's fonts folder, then the
    /// "fonts" folder beside the executable, then the system's DejaVu folder.
    std::vector<std::filesystem::path> fontDirectories;
};

}  // namespace engine
