#include "content/scenes/PickupsCast.h"

#include <algorithm>
#include <string>

#include "content/Tuning.h"
#include "content/levels/CharacterNames.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/CastParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiKit.h"
#include "game/control/GameControllerScript.h"
#include "game/control/UseItemButton.h"
#include "game/player/Billboard.h"
#include "game/player/PlayerScript.h"
#include "game/rules/GameRules.h"
#include "game/teacher/AILocationSelectorScript.h"
#include "game/teacher/ObrikScript.h"
#include "game/teacher/TapePlayerScript.h"
#include "game/world/ItemImageScript.h"
#include "game/world/PickupAnimationScript.h"
#include "game/world/PickupScript.h"
#include "game/world/QuarterSpawnScript.h"
#include "game/world/ZerurEffectScript.h"
#include "game/world/ZerurSparyScript.h"

namespace game {

namespace {

using engine::GameObject;

constexpr std::string_view kQuarter = "Pickup_Quarter";
constexpr std::string_view kMarkerName = "AILocationSelector";
constexpr std::string_view kQuarterSpawner = "QuarterSpawner";
constexpr std::string_view kPayPhone = "PayPhone";
// As wide as a character's volume, so a spray aimed at one does not slip past it.
constexpr engine::Vec3 kSprayVolume{3.0f, 3.0f, 3.0f};
// Where the touch controls' "Use Item" button sits, so on a touch screen the button shows the
// item it uses.
constexpr engine::UiPlace kItemImagePlace{{1.0f, 0.0f}, {-350.0f, 300.0f}, {72.0f, 72.0f}};

bool IsPickup(const GameObject& object) {
    return std::find(rules::pickupNames.begin(), rules::pickupNames.end(), object.name) !=
           rules::pickupNames.end();
}

/// Every pickup bobs, and gives its item to a player who aims at it from close by; the
/// finale's, hidden until then, share their item's name with the halls' own.
void WirePickups(const CastContext& cast) {
    int wired = 0;
    for (GameObject* pickup : cast.ctx.world.Objects()) {
        if (!IsPickup(*pickup)) continue;
        auto& script = ComponentOn<PickupScript>(*pickup);
        script.gc = cast.controller;
        script.player = &cast.player->gameObject();
        ComponentOn<PickupAnimationScript>(*pickup);
        ++wired;
    }
    if (wired == 0) cast.ctx.log.Warning("school cast: no pickups in the level");
}

/// The quarter's bobbing anchor moves to a hall point at start, taking the quarter with it. The
/// level's quarter spawner is the quarter's own picker and marker, so the roaming characters'
/// marker stays put.
void WireQuarterSpawn(const CastContext& cast) {
    GameObject* quarter = cast.ctx.world.Find(kQuarter);
    GameObject* shared = cast.Level(kMarkerName);
    if (quarter == nullptr || shared == nullptr) return;
    const auto* points = shared->GetComponent<AILocationSelectorScript>();
    if (points == nullptr) return;
    GameObject& marker = cast.LevelOrNew(kQuarterSpawner);
    auto& picker = ComponentOn<AILocationSelectorScript>(marker);
    picker.newLocation = points->newLocation;
    engine::Transform* anchor = quarter->transform().parent();
    GameObject& spawned = anchor != nullptr ? anchor->gameObject() : *quarter;
    auto& spawn = ComponentOn<QuarterSpawnScript>(spawned);
    spawn.wanderer = &picker;
    spawn.location = &marker;
}

/// The pay phone plays like the tape player: the quarter makes the teacher deaf for a while.
void WirePayPhone(const CastContext& cast) {
    GameObject* phone = cast.Level(kPayPhone);
    if (phone == nullptr) return;
    auto& tape = ComponentOn<TapePlayerScript>(*phone);
    auto& sound = ComponentOn<engine::AudioSource>(*phone);
    sound.clip = cast.assets.Clip("snd_tape");
    sound.group = engine::AudioGroup::Effects;
    tape.audioDevice = &sound;
    tape.obrik = cast.controller->obrikScrpt;
}

/// A spray or the sweeper pushes every character that walks on the mesh, but the sweeper.
void MakeCharactersPushable(const CastContext& cast) {
    for (const std::string_view name : characterNames::pushedBySpray) {
        if (GameObject* character = cast.ctx.world.Find(name)) {
            ComponentOn<ZerurEffectScript>(*character);
        }
    }
}

void AddItemImage(const CastContext& cast) {
    if (cast.hud == nullptr) return;
    GameControllerScript& gc = *cast.controller;
    auto& picture = engine::MakePicture(cast.ctx, *cast.hud, "ItemImage", kItemImagePlace,
                                        cast.assets.Texture("ui_noitem"));
    auto& image = picture.gameObject().AddComponent<ItemImageScript>();
    image.sprite = &picture;
    image.gs = &gc;
    // The empty slot's picture is the controller's own for item 0, compared by identity.
    image.SetPictures(cast.assets.Texture("ui_noitem"),
                      gc.itemTextures.empty() ? nullptr : gc.itemTextures.front());
}

}  // namespace

GameObject& ZerurSprayTemplate(engine::Context& ctx) {
    const SceneAssets assets(ctx);
    GameObject& spray = ctx.world.CreateObject("ZerurSpray");
    spray.tag = "ZERUR";
    // It flies through the player's aim without blocking it.
    spray.layer = tuning::layers::ignoreRaycast;
    // The picture turns to the camera on a child of its own: the spray's own forward is its
    // flight, which never turns.
    engine::GameObject& look = ctx.world.CreateObject("ZerurSpray_Look");
    look.transform().SetParent(&spray.transform(), false);
    look.layer = spray.layer;
    look.AddComponent<engine::SpriteRenderer>().sprite = assets.Sprite("spr_soda_spray");
    look.AddComponent<Billboard>();
    auto& volume = spray.AddComponent<engine::BoxCollider>();
    volume.size = kSprayVolume;
    volume.isTrigger = true;
    spray.AddComponent<engine::Rigidbody>();
    auto& hiss = spray.AddComponent<engine::AudioSource>();
    hiss.clip = assets.Clip("snd_zerur_spray");
    hiss.loop = true;
    hiss.playOnAwake = true;
    hiss.group = engine::AudioGroup::Effects;
    spray.AddComponent<ZerurSparyScript>().speed = tuning::pickups::zerurSpraySpeed;
    return spray;
}

void CastPickups(CastContext& cast) {
    WirePickups(cast);
    WireQuarterSpawn(cast);
    WirePayPhone(cast);
    MakeCharactersPushable(cast);
    AddItemImage(cast);
    cast.controller->zerurSpray = ZerurSprayTemplate;
    cast.controller->gameObject().AddComponent<UseItemButton>().gc = cast.controller;
}

}  // namespace game
