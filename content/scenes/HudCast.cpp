#include <string>

#include "content/Tuning.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "engine/core/Context.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "game/control/GameControllerScript.h"
#include "game/menus/InputTypeManager.h"
#include "game/menus/MobileController.h"
#include "game/menus/MouseAppearingControllerScript.h"
#include "game/menus/OnScreenControls.h"
#include "game/menus/ShowOnStart.h"
#include "game/player/PlayerScript.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kBottomLeft{0.0f, 0.0f};
constexpr Vec2 kTopLeft{0.0f, 1.0f};
using engine::kCentre;
// The slots sit under the top-right corner where the marker's fixed positions point.
constexpr Vec2 kTopRight{1.0f, 1.0f};
constexpr Vec2 kSlotSize{46.0f, 46.0f};
constexpr Vec2 kMarkerSize{52.0f, 52.0f};
constexpr Vec2 kFullScreen{1280.0f, 720.0f};
// The fill sits inside the frame's border.
constexpr Vec2 kStaminaInset{-8.0f, -8.0f};
// Over the HUD, so the notice stays when the catch hides the HUD.
constexpr int kHighScoreSortingOrder = 4;
constexpr int kRopeSortingOrder = 5;

void AddCounters(CastContext& cast, GameObject& hud) {
    cast.controller->notebookCount = &engine::MakeLabel(
        cast.ctx, hud, "NotebookCount", {kTopLeft, {170.0f, -30.0f}, {320.0f, 36.0f}}, "",
        {.fontSize = 26, .alignment = engine::TextAnchor::MiddleLeft});
    cast.controller->schoolWorkCount = &engine::MakeLabel(
        cast.ctx, hud, "SchoolWorkCount", {kTopLeft, {170.0f, -64.0f}, {320.0f, 30.0f}}, "",
        {.fontSize = 20, .alignment = engine::TextAnchor::MiddleLeft});
}

Vec2 SlotPlace(const GameControllerScript& gc, int slot) {
    return {static_cast<float>(gc.ItemSelectOffset(slot)), GameControllerScript::kItemSelectY};
}

void AddItemSlots(CastContext& cast, GameObject& hud) {
    GameControllerScript& gc = *cast.controller;
    // The slots' fixed positions count from the top-right corner of this box, kept clear of
    // the screen's edge.
    GameObject& inventory =
        engine::MakeElement(cast.ctx, hud, "Items", {kTopRight, {-24.0f, -8.0f}, {180.0f, 120.0f}});
    inventory.GetComponent<engine::RectTransform>()->pivot = kTopRight;
    for (int slot = 0; slot < GameControllerScript::kSlotCount; ++slot) {
        gc.itemSlot[static_cast<std::size_t>(slot)] = &engine::MakePicture(
            cast.ctx, inventory, "ItemSlot" + std::to_string(slot),
            {kTopRight, SlotPlace(gc, slot), kSlotSize}, cast.assets.Texture("ui_item_0"));
    }
    auto& marker = engine::MakePicture(cast.ctx, inventory, "ItemSelect",
                                       {kTopRight, SlotPlace(gc, 0), kMarkerSize},
                                       cast.assets.Texture("ui_slot_marker"));
    gc.itemSelect = marker.gameObject().GetComponent<engine::RectTransform>();
    gc.itemText = &engine::MakeLabel(
        cast.ctx, inventory, "ItemName", {kTopRight, {-180.0f, -100.0f}, {340.0f, 28.0f}}, "",
        {.fontSize = 18, .alignment = engine::TextAnchor::MiddleRight});
    gc.itemTextures.clear();
    gc.itemTextures.push_back(cast.assets.Texture("ui_item_0"));
    for (int id = 1; id < GameControllerScript::kItemCount; ++id) {
        gc.itemTextures.push_back(cast.assets.Texture("spr_item_" + std::to_string(id)));
    }
}

/// The bar's frame, and the fill inside its border. The fill area is inset, not the fill: the
/// slider sizes the fill as a share of its parent, so an empty bar shows no fill at all.
void AddStaminaBar(CastContext& cast, GameObject& hud) {
    auto& frame = engine::MakePicture(cast.ctx, hud, "StaminaBar",
                                      {kBottomLeft, {130.0f, 40.0f}, {220.0f, 24.0f}},
                                      cast.assets.Texture("ui_stamina_frame"));
    GameObject& bar = frame.gameObject();
    GameObject& area = engine::MakeFilling(cast.ctx, bar, "FillArea");
    area.GetComponent<engine::RectTransform>()->sizeDelta = kStaminaInset;
    GameObject& fill = engine::MakeFilling(cast.ctx, area, "Fill");
    fill.AddComponent<engine::RawImage>().texture = cast.assets.Texture("ui_stamina_fill");
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.fillRect = fill.GetComponent<engine::RectTransform>();
    slider.minValue = 0.0f;
    slider.maxValue = 100.0f;
    slider.interactable = false;
    slider.SetValueWithoutNotify(100.0f);
    cast.player->staminaBar = &slider;
}

/// The warning's picture carries its own words.
void AddStaminaWarning(CastContext& cast, GameObject& hud) {
    auto& warning = engine::MakePicture(cast.ctx, hud, "StaminaWarning",
                                        {kBottomLeft, {130.0f, 80.0f}, {220.0f, 40.0f}},
                                        cast.assets.Texture("ui_stamina_warning"));
    warning.gameObject().SetActive(false);
    cast.controller->warning = &warning.gameObject();
}

void AddNotices(CastContext& cast, GameObject& hud) {
    auto& reticle =
        engine::MakePicture(cast.ctx, hud, "Reticle", {kCentre, {0.0f, 0.0f}, {16.0f, 16.0f}},
                            cast.assets.Texture("ui_reticle"));
    cast.controller->reticle = &reticle.gameObject();

    // The boots picture is hidden until its animation slides it over the screen.
    auto& boots = engine::MakePicture(cast.ctx, hud, "Boots",
                                      {{0.5f, 0.0f}, {0.0f, -200.0f}, {256.0f, 256.0f}},
                                      cast.assets.Texture("ui_boots"));
    boots.gameObject().SetActive(false);
    cast.controller->boots = boots.gameObject().GetComponent<engine::RectTransform>();

    auto& tie = engine::MakePicture(cast.ctx, hud, "RopeTie", {kCentre, {0.0f, 0.0f}, kFullScreen},
                                    cast.assets.Texture("ui_tied"));
    tie.gameObject().SetActive(false);
    cast.player->ropeTie = &tie.gameObject();

    // Empty until detention: the school rules' cast counts the office lock into it.
    engine::MakeLabel(cast.ctx, hud, "DetentionLabel", {kCentre, {0.0f, 250.0f}, {720.0f, 90.0f}},
                      "", {.fontSize = 30});
}

/// The new-high-score notice shows when an endless game is lost, after the catch hid the HUD:
/// it has a canvas of its own.
void AddHighScoreNotice(CastContext& cast) {
    GameObject& canvas = engine::MakeCanvas(cast.ctx, "HighScoreNotice", kHighScoreSortingOrder);
    auto& notice = engine::MakeLabel(cast.ctx, canvas, "HighScoreText",
                                     {kCentre, {0.0f, 120.0f}, {600.0f, 50.0f}}, "New high score!",
                                     {.fontSize = 36});
    notice.gameObject().SetActive(false);
    cast.controller->highScoreText = &notice.gameObject();
}

void AddRopeScreen(CastContext& cast) {
    GameObject& rope = engine::MakeCanvas(cast.ctx, "JumpRopeScreen", kRopeSortingOrder);
    engine::MakePicture(cast.ctx, rope, "Rope", {kCentre, {0.0f, 0.0f}, kFullScreen},
                        cast.assets.Texture("ui_rope_overlay"));
    rope.SetActive(false);
    cast.player->jumpRopeScreen = &rope;
}

/// The simple set is the engine's whole on-screen layout; the full set adds nothing to it.
void AddTouchModes(CastContext& cast, GameObject& mobile, GameObject& simple, GameObject& pro) {
    cast.ctx.world.CreateObject("InputTypeManager").AddComponent<InputTypeManager>();
    auto& modes = mobile.AddComponent<MobileController>();
    modes.simpleControls = &simple;
    modes.proControls = &pro;
    auto& controls = simple.AddComponent<OnScreenControls>();
    controls.sizes = tuning::touchInterface::sizes;
    controls.lifts = tuning::touchInterface::lifts;
    simple.SetActive(false);
    pro.SetActive(false);
    // The switch hides its own object as it starts; the game shows it for good from then on.
    cast.hud->AddComponent<ShowOnStart>().target = &mobile;
}

/// The "interact" hint, a ring around the reticle, while a door, item or notebook is in reach.
void AddInteractHint(CastContext& cast, GameObject& hud) {
    auto& hint =
        engine::MakePicture(cast.ctx, hud, "InteractHint", {kCentre, {0.0f, 0.0f}, {40.0f, 40.0f}},
                            cast.assets.Texture("ui_reticle_hint"));
    hint.gameObject().SetActive(false);
    auto& look = hud.AddComponent<MouseAppearingControllerScript>();
    look.MouseCursor = &hint.gameObject();
    look.playerTransform = &cast.player->gameObject();
}

/// The touch controls' own canvases; the input modes decide when they show.
void AddTouchCanvases(CastContext& cast) {
    GameObject& mobile = cast.ctx.world.CreateObject("Mobile");
    GameObject& simple = cast.ctx.world.CreateObject("SimpleControls");
    simple.transform().SetParent(&mobile.transform(), false);
    GameObject& pro = cast.ctx.world.CreateObject("ProControls");
    pro.transform().SetParent(&mobile.transform(), false);
    cast.player->mobile1 = &simple.AddComponent<engine::Canvas>();
    cast.player->mobile2 = &pro.AddComponent<engine::Canvas>();
    cast.controller->Mobile = &mobile;
    AddTouchModes(cast, mobile, simple, pro);
}

}  // namespace

void CastHud(CastContext& cast) {
    GameObject& hud = engine::MakeCanvas(cast.ctx, "HUD");
    cast.hud = &hud;
    cast.player->hud = hud.GetComponent<engine::Canvas>();
    AddCounters(cast, hud);
    AddItemSlots(cast, hud);
    AddStaminaBar(cast, hud);
    AddStaminaWarning(cast, hud);
    AddNotices(cast, hud);
    AddInteractHint(cast, hud);
    AddHighScoreNotice(cast);
    AddRopeScreen(cast);
    AddTouchCanvases(cast);
}

}  // namespace game
