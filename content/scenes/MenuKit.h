#pragma once

#include <functional>
#include <string>

#include "content/scenes/SceneAssets.h"
#include "engine/core/Math.h"
#include "engine/ui/UiKit.h"

namespace engine {
class Animator;
class Button;
class Context;
class GameObject;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class DitherTransition;
class MenuController;
class UIController;

// The pieces every menu scene is made of: one selection manager with its invisible dummy,
// one dither for the screens, screens that open over each other, and entries that underline
// under the pointer or the selection.

/// What the screens of one menu scene share.
struct MenuRig {
    engine::Context& ctx;
    SceneAssets assets;
    engine::GameObject& canvas;
    UIController& uc;
    DitherTransition& dither;
    /// Holds the selection while nobody steers by keys or pad.
    engine::GameObject& dummy;
};

/// A screen: a full-canvas object with its own animator and menu controller.
struct MenuScreen {
    engine::GameObject* object = nullptr;
    engine::Animator* anim = nullptr;
    MenuController* menu = nullptr;
};

/// Menus draw only their interface; the camera clears the screen behind it.
void AddBlankCamera(engine::Context& ctx);
/// A dark band with a label across it, for a score: it reads over any picture.
engine::Text& ScoreBand(engine::Context& ctx, engine::GameObject& parent, const std::string& name,
                        const engine::UiPlace& place, const std::string& words);

/// The canvas, the selection manager with its dummy and the dither, in a fresh scene.
MenuRig MakeMenuRig(engine::Context& ctx);

/// A screen filling the canvas; `back` is the screen "Cancel" returns to (none for the first).
/// With `panel`, a board-dark panel covers what lies under it and takes its clicks.
MenuScreen MakeScreen(MenuRig& rig, const std::string& name, const MenuScreen* back, bool panel);
/// The screen's dither, over everything it holds: call last for each screen.
void FinishScreen(MenuRig& rig, MenuScreen& screen, engine::GameObject* firstButton);

/// A menu entry: a chalk button whose label underlines while hovered or selected.
engine::Button& MenuEntry(MenuRig& rig, engine::GameObject& parent, const std::string& name,
                          const std::string& words, engine::Vec2 at);
/// Clicking `button` leaves `from` for `to` through the dither; `onOpen` runs once `to` shows.
void LinkScreens(MenuRig& rig, engine::Button& button, MenuScreen& from, MenuScreen& to,
                 std::function<void()> onOpen = {});

/// A switch's face: the off picture with the on picture over it, turned by the toggle.
engine::Toggle& SwitchFace(MenuRig& rig, engine::GameObject& parent, const std::string& name,
                           const engine::UiPlace& place);
/// A labelled switch; its check shows while on.
engine::Toggle& MenuSwitch(MenuRig& rig, engine::GameObject& parent, const std::string& name,
                           const std::string& words, engine::Vec2 at);
/// A labelled slider from `low` to `high`.
engine::Slider& MenuSlider(MenuRig& rig, engine::GameObject& parent, const std::string& name,
                           const std::string& words, engine::Vec2 at, float low, float high);
/// A heading or a line of text in chalk.
engine::Text& MenuText(MenuRig& rig, engine::GameObject& parent, const std::string& name,
                       const engine::UiPlace& place, const std::string& words, int fontSize);

}  // namespace game
