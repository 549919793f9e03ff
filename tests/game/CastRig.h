#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "content/levels/CharacterNames.h"
#include "content/levels/LevelMap.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "game/player/PlayerScript.h"
#include "game/teacher/ObrikScript.h"
#include "tests/game/schoolwork/SchoolScene.h"

namespace game::test {

/// A silent clip of `seconds`, so a test can tell which one is still sounding; by default over
/// before the next event a test looks for.
inline std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds = 0.1f) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->sampleRate = 8000;
    clip->samples.assign(static_cast<std::size_t>(seconds * 8000.0f), 0);
    return clip;
}

/// A picture a test can tell apart: the school's own are generated assets, absent here.
inline std::shared_ptr<engine::Material> Look(const std::string& name) {
    auto material = std::make_shared<engine::Material>();
    material->name = name;
    return material;
}

/// A school corner with the school's own cast, as its builders make it: the controller, the
/// player at (0, 4, 0) facing +z with the main camera at eye height, and the hearing teacher
/// far away at (200, 0, 200), where the running teacher starts too. `more` adds further parts
/// of the cast before the first frame.
struct CastRig {
    explicit CastRig(const SchoolScene::CastSteps& more = {})
        : scene(Places(), [&more](CastContext& cast) {
              CastPlayer(cast);
              CastHearingTeacher(cast);
              if (more) more(cast);
          }) {
        player = Find(characterNames::player);
        playerScript = player->GetComponent<PlayerScript>();
        obrik = Find(characterNames::hearingTeacher)->GetComponent<ObrikScript>();
        // The rigs' teacher only listens: in a scene without walls it would see the player at
        // once and drop the noise it had heard.
        obrik->player = nullptr;
    }

    static LevelMap Places() {
        LevelMap map;
        map.objects = {Start(characterNames::player, {0.0f, 4.0f, 0.0f}),
                       Start(characterNames::hearingTeacher, kFarAway),
                       Start(characterNames::runningTeacher, kFarAway)};
        return map;
    }

    engine::GameObject* Find(std::string_view name) const { return scene.ctx.world.Find(name); }

    /// Turns the player to `yaw`; its camera follows at the end of the frame this takes.
    void Turn(float yaw) {
        playerScript->playerRotation = engine::EulerToQuat({0.0f, yaw, 0.0f});
        player->transform().SetRotation(playerScript->playerRotation);
        scene.Frame();
    }
    /// Puts the player at `position`; its camera follows at the end of the frame this takes.
    void MoveTo(engine::Vec3 position) {
        player->transform().SetPosition(position);
        scene.Frame();
    }
    void Press(const std::string& name) { scene.Press(name); }

    SchoolScene scene;
    engine::GameObject* player = nullptr;
    PlayerScript* playerScript = nullptr;
    ObrikScript* obrik = nullptr;

private:
    static constexpr engine::Vec3 kFarAway{200.0f, 0.0f, 200.0f};

    static PlacedObject Start(std::string_view name, engine::Vec3 at) {
        PlacedObject start;
        start.kind = ObjectKind::Start;
        start.name = std::string(name);
        start.position = at;
        return start;
    }
};

}  // namespace game::test
