/*
 * Builds the pieces of a menu: a canvas, then pictures, labels and buttons parented under it. Each
 * of those pieces is a new child object that gets its RectTransform first and its graphic after.
 * The returned references point at components that belong to the new objects, so callers can go on
 * adjusting them but do not own them.
 */
#include "content/scenes/SceneUi.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr engine::Vec2 kButtonSize{320.0f, 64.0f};
constexpr int kButtonFontSize = 30;

engine::GameObject& MakeChild(engine::Context& ctx, engine::GameObject& parent, std::string name) {
    engine::GameObject& child = ctx.world.CreateObject(std::move(name));
    child.transform().SetParent(&parent.transform(), false);
    return child;
}

}  // namespace

engine::GameObject& MakeCanvas(engine::Context& ctx, std::string name, int sortingOrder) {
    engine::GameObject& object = ctx.world.CreateObject(std::move(name));
    object.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return object;
}

engine::Image& MakeFullPicture(engine::Context& ctx, engine::GameObject& parent, std::string name,
                               std::shared_ptr<engine::Sprite> sprite) {
    engine::GameObject& object = MakeChild(ctx, parent, std::move(name));
    object.AddComponent<engine::RectTransform>().StretchToParent();
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    // A picture as large as its parent would otherwise take the pointer from buttons it overlaps.
    image.raycastTarget = false;
    return image;
}

engine::Text& MakeLabel(engine::Context& ctx, engine::GameObject& parent, std::string name,
                        const std::string& words, engine::Vec2 anchor, engine::Vec2 position,
                        engine::Vec2 size, int fontSize) {
    engine::GameObject& object = MakeChild(ctx, parent, std::move(name));
    object.AddComponent<engine::RectTransform>().AnchorAt(anchor, position, size);
    auto& text = object.AddComponent<engine::Text>();
    text.text = words;
    text.fontSize = fontSize;
    text.alignment = engine::TextAnchor::MiddleCenter;
    // A button's label lies on top of it, so the words must let the pointer through to the
    // button's own image.
    text.raycastTarget = false;
    return text;
}

engine::Button& MakeButton(engine::Context& ctx, engine::GameObject& parent, std::string name,
                           const std::string& label, engine::Vec2 position) {
    // The name is copied, not moved, because the label's name is built from it below: a button
    // "Play" gets a child "Play Label".
    engine::GameObject& object = MakeChild(ctx, parent, name);
    object.AddComponent<engine::RectTransform>().AnchorAt({0.5f, 0.5f}, position, kButtonSize);
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = ctx.assets->GetSprite("ui_button_normal");
    auto& button = object.AddComponent<engine::Button>();
    button.targetGraphic = &image;
    // The label has the button's size and sits at its middle, so its centred words end up in the
    // centre of the button.
    engine::Text& text = MakeLabel(ctx, object, name + " Label", label, {0.5f, 0.5f}, {0.0f, 0.0f},
                                   kButtonSize, kButtonFontSize);
    text.color = {0.95f, 0.95f, 0.88f, 1.0f};  // chalk on the board-green button
    return button;
}

}  // namespace game
