#pragma once

#include <functional>
#include <string>

#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/services/NullServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventHandler.h"
#include "engine/ui/UiSystem.h"

namespace engine::test {

/// Counts the interface events that reach its object, as the game's hover script would.
class EventCounter : public Component, public UiEventHandler {
public:
    std::string_view TypeName() const override { return "EventCounter"; }
    void OnPointerEnter() override { ++enters; }
    void OnPointerExit() override { ++exits; }
    void OnSelect() override { ++selects; }
    void OnDeselect() override { ++deselects; }
    int enters = 0;
    int exits = 0;
    int selects = 0;
    int deselects = 0;
};

/// Runs a callback in its Update, for things the game does mid-frame.
class UpdateHook : public Component {
public:
    std::string_view TypeName() const override { return "UpdateHook"; }
    void Update() override {
        if (onUpdate) onUpdate();
    }
    std::function<void()> onUpdate;
};

/// A game with the interface system, one canvas, and scripted pointer and keys. `next` is the
/// input of the coming frame; its one-frame parts (presses, typing) clear after each frame.
struct UiTestScene {
    UiTestScene() {
        ctx.ui = &ui;
        ctx.systems.push_back(&ui);
        ui.SetInputSource([this] {
            InterfaceInput in = next;
            next.primaryPressed = next.primaryReleased = false;
            next.typedText.clear();
            next.backspace = next.deleteKey = next.submit = next.tab = next.escape = false;
            next.left = next.right = next.up = next.down = next.home = next.end = false;
            return in;
        });
        canvasObject = &ctx.world.CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
        next.pointerPresent = true;
    }

    /// An element anchored at the canvas centre: position of its centre and size, y up.
    GameObject& Element(const std::string& name, Vec2 position, Vec2 size,
                        GameObject* parent = nullptr) {
        GameObject& o = ctx.world.CreateObject(name);
        o.transform().SetParent(&(parent != nullptr ? *parent : *canvasObject).transform(), false);
        o.AddComponent<RectTransform>().AnchorAt({0.5f, 0.5f}, position, size);
        return o;
    }
    GameObject& ImageElement(const std::string& name, Vec2 position, Vec2 size,
                             GameObject* parent = nullptr) {
        GameObject& o = Element(name, position, size, parent);
        o.AddComponent<Image>();
        return o;
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) RunFrame(ctx, 1.0 / 60.0);
    }
    /// Screen point [px] of a canvas position at the reference size (centre origin, y up).
    static Vec2 Screen(Vec2 canvasPosition) {
        return {640.0f + canvasPosition.x, 360.0f - canvasPosition.y};
    }
    void MoveTo(Vec2 screen) { next.pointerPosition = screen; }
    void Press() { next.primaryPressed = next.primaryHeld = true; }
    void Release() {
        next.primaryHeld = false;
        next.primaryReleased = true;
    }
    /// Press and release at one point, over two frames.
    void Click(Vec2 screen) {
        MoveTo(screen);
        Press();
        Frame();
        Release();
        Frame();
    }
    void Type(const std::string& text) {
        next.typedText = text;
        Frame();
    }

    Context ctx;
    NullServices ctxServices{ctx};
    UiSystem ui{ctx};
    InterfaceInput next;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace engine::test
