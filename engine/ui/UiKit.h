#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/FontStyle.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

/// The anchor at a parent's centre, where most interface elements hang.
inline constexpr Vec2 kCentre{0.5f, 0.5f};

class Button;
class Context;
class GameObject;
class Image;
class RawImage;
class Text;
struct Sprite;
struct Texture;

// Builders for interface elements, so every screen is laid out the same way. Positions and
// sizes are canvas units (a 1280 x 720 reference screen), y up, measured from the anchor, a
// fraction of the parent's rectangle.

/// Where an element stands in its parent.
struct UiPlace {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 position{0.0f, 0.0f};
    Vec2 size{100.0f, 100.0f};
};

/// How a label's text looks.
struct LabelStyle {
    int fontSize = 24;
    Vec4 colour{1.0f, 1.0f, 1.0f, 1.0f};
    FontStyle fontStyle = FontStyle::Normal;
    std::string font = "DejaVuSans";
    TextAnchor alignment = TextAnchor::MiddleCenter;
};

/// How a button looks: its face (a sprite, tinted) and its centred label.
struct ButtonLook {
    std::shared_ptr<Sprite> face;
    Vec4 colour{1.0f, 1.0f, 1.0f, 1.0f};
    LabelStyle label;
};

/// A root object with a canvas of its own.
GameObject& MakeCanvas(Context& ctx, std::string name, int sortingOrder = 0);

/// An empty element placed in `parent`.
GameObject& MakeElement(Context& ctx, GameObject& parent, std::string name, const UiPlace& place);

/// An empty element filling `parent`.
GameObject& MakeFilling(Context& ctx, GameObject& parent, std::string name);

/// A text label; labels never take the pointer, so they never hide the control under them.
Text& MakeLabel(Context& ctx, GameObject& parent, std::string name, const UiPlace& place,
                const std::string& words, const LabelStyle& style = {});

/// A texture drawn over the element's rectangle.
RawImage& MakePicture(Context& ctx, GameObject& parent, std::string name, const UiPlace& place,
                      std::shared_ptr<Texture> texture);

/// A sprite (or, without one, a plain colour) drawn over the element's rectangle.
Image& MakeImage(Context& ctx, GameObject& parent, std::string name, const UiPlace& place,
                 std::shared_ptr<Sprite> sprite);

/// A sprite filling `parent`, not taking the pointer: a backdrop.
Image& MakeFullImage(Context& ctx, GameObject& parent, std::string name,
                     std::shared_ptr<Sprite> sprite);

/// A button with its face as the target graphic and a label named "Text" across it.
Button& MakeButton(Context& ctx, GameObject& parent, std::string name, const UiPlace& place,
                   const std::string& words, const ButtonLook& look);

}  // namespace engine
