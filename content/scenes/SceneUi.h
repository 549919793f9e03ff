#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class Context;
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

// Small builders for the menu scenes' interface. Positions are canvas units (1280x720) from
// the anchor, y up.

engine::GameObject& MakeCanvas(engine::Context& ctx, std::string name, int sortingOrder = 0);

// A picture filling its parent.
engine::Image& MakeFullPicture(engine::Context& ctx, engine::GameObject& parent, std::string name,
                               std::shared_ptr<engine::Sprite> sprite);

engine::Text& MakeLabel(engine::Context& ctx, engine::GameObject& parent, std::string name,
                        const std::string& words, engine::Vec2 anchor, engine::Vec2 position,
                        engine::Vec2 size, int fontSize);

// A button with a centred label, anchored at the middle of its parent.
engine::Button& MakeButton(engine::Context& ctx, engine::GameObject& parent, std::string name,
                           const std::string& label, engine::Vec2 position);

}  // namespace game
