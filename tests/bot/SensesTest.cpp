/*
 * Checks what the bot can perceive of a world: characters in view, open lines between places,
 * sounds, on-screen texts and the object under the centre of the view. SensesRig builds a small
 * world with a camera and a player; a test adds its objects, then runs one frame before it asks
 * Senses. The expectations tie sight to the view, to walls and to a character's picture, while
 * hearing depends on distance and on whether the sound has a place.
 */
#include <gtest/gtest.h>

#include <memory>

#include "bot/Senses.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/NullServices.h"
#include "engine/ui/Text.h"

namespace bot {
namespace {

/// An eye at the origin looking along +z, and characters and walls placed around it.
struct SensesRig {
    // The eye is at height 5 and separate from the player, which is handed to Sense as the bot's
    // own object.
    SensesRig() {
        ctx.physics = &physics;
        engine::GameObject& eye = ctx.world.CreateObject("Main Camera");
        eye.transform().SetPosition({0.0f, 5.0f, 0.0f});
        eye.AddComponent<engine::Camera>();
        self = &ctx.world.CreateObject("Player");
        self->transform().SetPosition({0.0f, 4.0f, 0.0f});
    }

    // The collider sits on the character and the sprite on its child, so a test can hide the
    // picture and leave the body standing.
    engine::GameObject& Character(const std::string& name, engine::Vec3 at) {
        engine::GameObject& c = ctx.world.CreateObject(name);
        c.transform().SetPosition(at);
        c.AddComponent<engine::NavMeshAgent>();
        c.AddComponent<engine::BoxCollider>().size = {2.0f, 8.0f, 2.0f};
        // Its picture, as the characters' are, on a child of its own.
        engine::GameObject& picture = ctx.world.CreateObject(name + "_Picture");
        picture.transform().SetParent(&c.transform(), false);
        picture.AddComponent<engine::SpriteRenderer>();
        return c;
    }

    void Wall(engine::Vec3 at) {
        engine::GameObject& wall = ctx.world.CreateObject("Wall");
        wall.transform().SetPosition(at);
        wall.AddComponent<engine::BoxCollider>().size = {20.0f, 10.0f, 1.0f};
    }

    // Steps the world by one frame first, then reads it with a new Senses, so nothing carries over
    // from an earlier reading.
    Percept Sense() {
        engine::RunFrame(ctx, 1.0 / 60.0);
        return Senses(ctx).Sense(self);
    }

    // Must stay the first member: the services and the physics world are built from it, and they
    // are destroyed before it.
    engine::Context ctx;
    engine::NullServices ctxServices{ctx};
    engine::PhysicsWorld physics{ctx};
    engine::GameObject* self = nullptr;
};

TEST(Senses, SeesOnlyWhatTheEyeReaches) {
    // The camera looks along +z, so {30, 0, 30} lies 45 degrees to the side and is still seen,
    // while {30, 0, 0} lies at 90 degrees and is not.
    const struct {
        const char* why;
        engine::Vec3 at;
        bool wall;
        bool pictureShown;
        bool seen;
    } cases[] = {
        {"ahead in the open", {0.0f, 0.0f, 30.0f}, false, true, true},
        {"at the edge of the view", {30.0f, 0.0f, 30.0f}, false, true, true},
        {"beside, out of the view", {30.0f, 0.0f, 0.0f}, false, true, false},
        {"behind", {0.0f, 0.0f, -30.0f}, false, true, false},
        {"behind a wall", {0.0f, 0.0f, 30.0f}, true, true, false},
        {"its picture hidden", {0.0f, 0.0f, 30.0f}, false, false, false},
    };
    for (const auto& c : cases) {
        // A new rig for each case keeps the characters and walls of earlier cases out of the
        // world.
        SensesRig rig;
        engine::GameObject& character = rig.Character("Obrik", c.at);
        // Halfway to the character at z = 30, covering x from -10 to 10 and y from 0 to 10, so it
        // crosses the eye's line.
        if (c.wall) rig.Wall({0.0f, 5.0f, 15.0f});
        // The picture is the character's only child, so front() finds it. Give Character another
        // child before it and this would hide the wrong object.
        character.transform().children().front()->gameObject().SetActive(c.pictureShown);
        const Percept p = rig.Sense();
        EXPECT_EQ(p.Seen("Obrik") != nullptr, c.seen) << c.why;
    }
}

TEST(Senses, JudgesWhetherALineBetweenTwoPlacesIsOpen) {
    // Whether someone standing at one place could see the other: what the bot asks before it
    // runs where the principal may watch, or steps off a spell's line.
    const struct {
        const char* why;
        bool wall;
        engine::Vec3 wallAt;
        bool clear;
    } cases[] = {
        {"nothing between", false, {}, true},
        {"a wall halfway", true, {0.0f, 5.0f, 15.0f}, false},
        {"a wall beyond the far place", true, {0.0f, 5.0f, 40.0f}, true},
        {"a wall behind the near place", true, {0.0f, 5.0f, -10.0f}, true},
    };
    for (const auto& c : cases) {
        SensesRig rig;
        if (c.wall) rig.Wall(c.wallAt);
        // LineClear is asked directly here, without the rig's Sense, so the frame has to be run by
        // hand.
        engine::RunFrame(rig.ctx, 1.0 / 60.0);
        const Senses senses(rig.ctx);
        EXPECT_EQ(senses.LineClear({0.0f, 5.0f, 0.0f}, {0.0f, 5.0f, 30.0f}), c.clear) << c.why;
        // The same answer must hold from the other end. Walls at z = 40 and z = -10 show that only
        // the stretch between the two places counts.
        EXPECT_EQ(senses.LineClear({0.0f, 5.0f, 30.0f}, {0.0f, 5.0f, 0.0f}), c.clear) << c.why;
    }
}

TEST(Senses, HearsPlacedSoundsWithinEarshotThroughWalls) {
    SensesRig rig;
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "snd_steps";
    // Long enough at any usual sample rate to be still playing after the sixtieth of a second that
    // Sense runs.
    clip->samples.assign(44100, 1000);
    const auto sound = [&](const std::string& name, engine::Vec3 at, float blend) {
        engine::GameObject& o = rig.ctx.world.CreateObject(name);
        o.transform().SetPosition(at);
        auto& source = o.AddComponent<engine::AudioSource>();
        source.clip = clip;
        source.minDistance = 2.0f;
        source.spatialBlend = blend;
        source.Play();
    };
    rig.Wall({0.0f, 5.0f, 15.0f});
    sound("Near", {0.0f, 0.0f, 40.0f}, 1.0f);
    sound("Far", {0.0f, 0.0f, 400.0f}, 1.0f);
    // Same place as "Near"; only the blend of 0 differs, so that alone must keep it from being
    // heard.
    sound("Music", {0.0f, 0.0f, 40.0f}, 0.0f);
    const Percept p = rig.Sense();
    ASSERT_NE(p.Heard("Near"), nullptr) << "walls do not stop a sound";
    EXPECT_EQ(p.Heard("Near")->FirstClip(), "snd_steps");
    // Loudness falls as minDistance over distance: 2 / 40 = 0.05. The tolerance takes up the small
    // height difference to the listener.
    EXPECT_NEAR(p.Heard("Near")->loudness, 0.05f, 0.001f);
    EXPECT_EQ(p.Heard("Far"), nullptr) << "out of earshot";
    EXPECT_EQ(p.Heard("Music"), nullptr) << "a sound from nowhere tells no place";
}

TEST(Senses, ReadsTheTextsOnScreenAndWhatTheCentreRayMeets) {
    SensesRig rig;
    engine::GameObject& label = rig.ctx.world.CreateObject("Counter");
    label.AddComponent<engine::Text>().text = "2/7 SchoolWorks";
    engine::GameObject& hidden = rig.ctx.world.CreateObject("Hidden");
    hidden.AddComponent<engine::Text>().text = "WRONG!";
    hidden.SetActive(false);
    engine::GameObject& door = rig.ctx.world.CreateObject("Door_A");
    door.tag = "Door";
    // At the eye's height and straight ahead, so the centre ray meets it.
    door.transform().SetPosition({0.0f, 5.0f, 6.0f});
    door.AddComponent<engine::BoxCollider>().size = {6.0f, 8.0f, 1.0f};
    const Percept p = rig.Sense();
    ASSERT_NE(p.Text("Counter"), nullptr);
    EXPECT_EQ(*p.Text("Counter"), "2/7 SchoolWorks");
    EXPECT_EQ(p.TextContaining("WRONG"), nullptr);
    EXPECT_EQ(p.centreName, "Door_A");
    EXPECT_EQ(p.centreTag, "Door");
    // The distance is to the near face, not the centre: 6 less half the depth of 1 gives 5.5.
    EXPECT_NEAR(p.centreDistance, 5.5f, 0.01f);
}

}  // namespace
}  // namespace bot
