#pragma once

#include <cmath>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshInput.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/NullServices.h"
#include "game/teacher/AILocationSelectorScript.h"

namespace game::test {

/// Open ground, 200 across with a navigation mesh, a player box (tagged "Player", on the
/// player's layer) that sight rays can hit, and a wander marker whose points all stand at
/// `wanderAt`. Headless and silent, 60 frames a second.
struct CharacterRig {
    static constexpr double kFrame = 1.0 / 60.0;

    explicit CharacterRig(engine::Vec3 playerAt = {0.0f, 4.0f, 40.0f},
                          engine::Vec3 wanderAt = {0.0f, 0.0f, 0.0f}) {
        ctx.physics = &physics;
        ctx.navigation = &nav;
        ctx.audio = &audio;
        ctx.systems = {&physics, &nav, &audio};
        engine::NavMeshInput ground;
        ground.AddFloorRect(-100.0f, -100.0f, 100.0f, 100.0f);
        nav.Load(*engine::BuildNavMeshData(ground));
        engine::World& world = ctx.world;
        world.BeginConstruction();
        player = &world.CreateObject("Player");
        player->tag = "Player";
        player->layer = 8;
        player->transform().SetPosition(playerAt);
        playerBox = &player->AddComponent<engine::BoxCollider>();
        playerBox->size = {2.0f, 8.0f, 2.0f};
        marker = &world.CreateObject("Marker");
        picker = &marker->AddComponent<AILocationSelectorScript>();
        for (int i = 0; i < AILocationSelectorScript::kPointCount; ++i) {
            engine::GameObject& point = world.CreateObject("WanderPoint_" + std::to_string(i));
            point.transform().SetPosition(wanderAt);
            picker->newLocation[static_cast<std::size_t>(i)] = &point;
        }
    }

    /// A character at `at` with its agent; call Begin once every part is there.
    engine::GameObject& Character(const std::string& name, engine::Vec3 at, float speed) {
        engine::GameObject& body = ctx.world.CreateObject(name);
        body.layer = 10;
        body.transform().SetPosition(at);
        auto& agent = body.AddComponent<engine::NavMeshAgent>();
        agent.speed = speed;
        return body;
    }
    void Begin() { ctx.world.EndConstruction(); }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) engine::RunFrame(ctx, kFrame);
    }
    void Seconds(double seconds) { Frame(static_cast<int>(std::lround(seconds / kFrame))); }
    /// Without its box the player is invisible to sight rays.
    void ShowPlayer(bool shown) { playerBox->SetEnabled(shown); }

    static engine::AudioSettings Silent() {
        engine::AudioSettings settings;
        settings.nullDevice = true;
        return settings;
    }

    engine::Context ctx{3};
    engine::NullServices ctxServices{ctx};
    engine::PhysicsWorld physics{ctx};
    engine::NavigationWorld nav{ctx};
    engine::AudioSystem audio{ctx, Silent()};
    engine::GameObject* player = nullptr;
    engine::BoxCollider* playerBox = nullptr;
    engine::GameObject* marker = nullptr;
    AILocationSelectorScript* picker = nullptr;
};

}  // namespace game::test
