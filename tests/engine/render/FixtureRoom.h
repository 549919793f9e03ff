#pragma once

#include <memory>
#include <string>

#include "engine/app/Window.h"
#include "engine/core/Context.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/services/NullServices.h"

namespace engine::test {

/// A 4x4 texture of one colour [0..255 per channel].
std::shared_ptr<Texture> SolidTexture(const std::string& name, int r, int g, int b, int a = 255);
std::shared_ptr<Material> SolidMaterial(const std::string& name, int r, int g, int b);

/// The colours of the fixture room, as drawn with a white ambient light.
struct RoomColors {
    static constexpr Vec3 kFloor{0.5f, 0.5f, 0.5f};
    static constexpr Vec3 kNorth{1.0f, 0.0f, 0.0f};  // the wall at +z
    static constexpr Vec3 kSouth{0.0f, 1.0f, 0.0f};
    static constexpr Vec3 kEast{0.0f, 0.0f, 1.0f};
    static constexpr Vec3 kWest{1.0f, 1.0f, 0.0f};
    static constexpr Vec3 kSky{0.4f, 0.6f, 1.0f};
};

/// Registers and loads scene "Room": a 30 x 30 room without a ceiling, walls 10 high of one
/// colour each (north wall's inner face at z = 15), a sky, and a camera tagged MainCamera at
/// (0, 5, 0) looking north (+z).
void LoadFixtureRoom(Context& context);

/// A game drawing offscreen: a hidden window on SDL's offscreen driver, a context whose
/// screen is the window's drawable, and a renderer with GL.
class OffscreenGame {
public:
    explicit OffscreenGame(int width = 320, int height = 180, bool desktopGl = false);
    /// Frees the GL objects in their own context.
    ~OffscreenGame() {
        if (window) window->MakeCurrent();
    }
    OffscreenGame(const OffscreenGame&) = delete;
    OffscreenGame& operator=(const OffscreenGame&) = delete;
    bool ok() const { return window != nullptr && renderer.drawing(); }
    /// Runs one frame in this game's GL context and reads back what it drew.
    PixelImage Frame();

    std::string error;
    std::unique_ptr<Window> window;
    Context context;
    NullServices contextServices{context};
    Renderer renderer{context};
};

/// Whether two colours match within a couple of 8-bit steps.
bool Near(Vec4 pixel, Vec3 expected, float tolerance = 3.0f / 255.0f);

}  // namespace engine::test
