/*
 * Builds interface elements as game objects: each one is created and, unless it is a canvas, hung
 * under a parent and given a RectTransform before any component that draws or reacts. The builders
 * stack up, so a button goes through MakeImage and MakeLabel, these through MakeElement, and that
 * through MakeChild. Builders of visible elements return the new component, from which the caller
 * reaches the object with gameObject().
 */
#include "engine/ui/UiKit.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

GameObject& MakeChild(Context& ctx, GameObject& parent, std::string name) {
    GameObject& child = ctx.world.CreateObject(std::move(name));
    child.transform().SetParent(&parent.transform(), false);
    return child;
}

}  // namespace

GameObject& MakeCanvas(Context& ctx, std::string name, int sortingOrder) {
    GameObject& object = ctx.world.CreateObject(std::move(name));
    object.AddComponent<Canvas>().sortingOrder = sortingOrder;
    return object;
}

GameObject& MakeElement(Context& ctx, GameObject& parent, std::string name, const UiPlace& place) {
    GameObject& object = MakeChild(ctx, parent, std::move(name));
    object.AddComponent<RectTransform>().AnchorAt(place.anchor, place.position, place.size);
    return object;
}

GameObject& MakeFilling(Context& ctx, GameObject& parent, std::string name) {
    GameObject& object = MakeChild(ctx, parent, std::move(name));
    object.AddComponent<RectTransform>().StretchToParent();
    return object;
}

Text& MakeLabel(Context& ctx, GameObject& parent, std::string name, const UiPlace& place,
                const std::string& words, const LabelStyle& style) {
    auto& label = MakeElement(ctx, parent, std::move(name), place).AddComponent<Text>();
    label.text = words;
    label.font = style.font;
    label.fontSize = style.fontSize;
    label.fontStyle = style.fontStyle;
    label.color = style.colour;
    label.alignment = style.alignment;
    // UiLayout::HitTest passes over graphics with this off, so a press on a button's words finds
    // the face behind them.
    label.raycastTarget = false;
    return label;
}

RawImage& MakePicture(Context& ctx, GameObject& parent, std::string name, const UiPlace& place,
                      std::shared_ptr<Texture> texture) {
    auto& picture = MakeElement(ctx, parent, std::move(name), place).AddComponent<RawImage>();
    picture.texture = std::move(texture);
    return picture;
}

Image& MakeImage(Context& ctx, GameObject& parent, std::string name, const UiPlace& place,
                 std::shared_ptr<Sprite> sprite) {
    auto& image = MakeElement(ctx, parent, std::move(name), place).AddComponent<Image>();
    image.sprite = std::move(sprite);
    return image;
}

Image& MakeFullImage(Context& ctx, GameObject& parent, std::string name,
                     std::shared_ptr<Sprite> sprite) {
    auto& image = MakeFilling(ctx, parent, std::move(name)).AddComponent<Image>();
    image.sprite = std::move(sprite);
    // With this off, a press on the picture goes on to whatever was drawn before it, or to
    // nothing.
    image.raycastTarget = false;
    return image;
}

Button& MakeButton(Context& ctx, GameObject& parent, std::string name, const UiPlace& place,
                   const std::string& words, const ButtonLook& look) {
    // The Button goes on the same object as its Image, so a hit on the face starts the event chain
    // at the button itself.
    Image& face = MakeImage(ctx, parent, std::move(name), place, look.face);
    face.color = look.colour;
    auto& button = face.gameObject().AddComponent<Button>();
    button.targetGraphic = &face;
    // Only the size is given, so the label hangs from the face's centre with no offset. A 200 x 50
    // button gets a 200 x 50 label. The size is taken once and not stretched, so code that resizes
    // the button later must resize the label too.
    MakeLabel(ctx, face.gameObject(), "Text", {.size = place.size}, words, look.label);
    return button;
}

}  // namespace engine
