#pragma once

#include <cmath>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/NullServices.h"
#include "game/teacher/AILocationSelectorScript.h"
#include "game/teacher/ObrikScript.h"

namespace game::test {

/// The hearing teacher on open ground at the origin with its agent (no navigation mesh, so it
/// stands where it is put), a wander marker with three points, and a player 20 units north
/// whose box the teacher's sight ray can hit. Headless, silent, 60 frames a second unless said.
struct TeacherRig {
    static constexpr double kFrame = 1.0 / 60.0;

    explicit TeacherRig(float wait = 3.0f) {
        ctx.physics = &physics;
        ctx.audio = &audio;
        ctx.systems = {&physics, &audio};
        engine::World& world = ctx.world;
        world.BeginConstruction();
        player = &world.CreateObject("Player");
        player->tag = "Player";
        player->layer = 8;
        player->transform().SetPosition({0.0f, 4.0f, 20.0f});
        player->AddComponent<engine::BoxCollider>().size = {2.0f, 8.0f, 2.0f};

        engine::GameObject& marker = world.CreateObject("Marker");
        picker = &marker.AddComponent<AILocationSelectorScript>();
        for (int i = 0; i < AILocationSelectorScript::kPointCount; ++i) {
            engine::GameObject& point = world.CreateObject("WanderPoint_" + std::to_string(i));
            point.transform().SetPosition({100.0f + static_cast<float>(i), 0.0f, -50.0f});
            picker->newLocation[static_cast<std::size_t>(i)] = &point;
        }

        engine::GameObject& body = world.CreateObject("Obrik");
        agent = &body.AddComponent<engine::NavMeshAgent>();
        obrik = &body.AddComponent<ObrikScript>();
        obrik->baseTime = 0.0f;
        obrik->speed = 60.0f;
        obrik->obrikWait = wait;
        obrik->obrikSpeedScale = 1.0f;
        obrik->player = player;
        obrik->wanderer = picker;
        obrik->wanderTarget = &marker;
        world.EndConstruction();
    }

    void Frame(int count = 1, double dt = kFrame) {
        for (int i = 0; i < count; ++i) engine::RunFrame(ctx, dt);
    }
    void Seconds(double seconds, double dt = kFrame) {
        Frame(static_cast<int>(std::lround(seconds / dt)), dt);
    }
    /// Takes the player's box away: the teacher's sight ray then finds nothing.
    void HidePlayer() { player->GetComponent<engine::BoxCollider>()->SetEnabled(false); }

    static engine::AudioSettings Silent() {
        engine::AudioSettings settings;
        settings.nullDevice = true;
        return settings;
    }

    engine::Context ctx{11};

    engine::NullServices ctxServices{ctx};
    engine::PhysicsWorld physics{ctx};
    engine::AudioSystem audio{ctx, Silent()};
    engine::GameObject* player = nullptr;
    AILocationSelectorScript* picker = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    ObrikScript* obrik = nullptr;
};

}  // namespace game::test
