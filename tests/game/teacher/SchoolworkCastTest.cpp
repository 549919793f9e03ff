/*
 * Checks what AddSchoolwork makes of a world that already holds the level's objects: scripts are
 * added, extra objects appear, and everything is joined to the game controller and the player.
 * Each test builds its own SmallSchool, whose constructor creates the objects, describes them
 * under the same names in a LevelMap and then runs the cast once. The tests look objects up by
 * name and read the wiring at once. They run no frames of their own, so the references must be in
 * place as soon as the cast returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/levels/LevelMap.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/SchoolworkCast.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/Billboard.h"
#include "game/player/PlayerScript.h"
#include "game/teacher/NotebookScript.h"
#include "game/teacher/ObrikRunningScript.h"
#include "game/world/StartTrigger.h"
#include "tests/game/schoolwork/SchoolScene.h"

namespace game {
namespace {

// The index stays -1 for kinds placed without one, such as the teacher's start and the triggers.
PlacedObject Placed(ObjectKind kind, std::string name, engine::Vec3 at, int index = -1) {
    PlacedObject p;
    p.kind = kind;
    p.name = std::move(name);
    p.position = at;
    p.index = index;
    return p;
}

/// The level's side of a small school: two notebooks on the map, one of them built, the
/// running teacher's start and a pair of start triggers.
struct SmallSchool {
    SmallSchool() {
        // The sink goes in before AddSchoolwork runs, or the message about the lost notebook would
        // be missed. It captures this, so a SmallSchool must stay where it was built.
        scene.ctx.log.SetSink(
            [this](engine::Log::Level, std::string_view line) { log.emplace_back(line); });
        engine::World& world = scene.ctx.world;
        // CastPlayer has already run here, because the scene member is initialised before this
        // body starts.
        player = world.Find("Player")->GetComponent<PlayerScript>();
        engine::GameObject& notebook = world.CreateObject("Notebook_Pi");
        notebook.tag = "Notebook";
        notebook.transform().SetPosition({72.0f, 4.0f, 32.0f});
        notebook.AddComponent<engine::SpriteRenderer>();
        // Tied to the notebook by name alone: the cast is expected to find it as the notebook's
        // name plus "_Paper".
        world.CreateObject("Notebook_Pi_Paper").transform().SetPosition({72.0f, 0.0f, 27.0f});
        world.CreateObject("StartTrigger_A");
        world.CreateObject("StartTrigger_B");

        // The 3 must come out as the notebook's schoolWorkID.
        map.objects.push_back(Placed(ObjectKind::Notebook, "Notebook_Pi", {72, 4, 32}, 3));
        // On the map but never created in the world, so the cast has to log it and carry on with
        // the rest.
        map.objects.push_back(Placed(ObjectKind::Notebook, "Notebook_Lost", {0, 4, 0}, 1));
        map.objects.push_back(Placed(ObjectKind::Start, "ObrikRunning", {65, 0, 145}));
        PlacedObject a = Placed(ObjectKind::StartTrigger, "StartTrigger_A", {5, 5, 3});
        // The map pairs triggers by name, each naming the other; the cast turns the names into
        // otherOne references.
        a.pair = "StartTrigger_B";
        PlacedObject b = Placed(ObjectKind::StartTrigger, "StartTrigger_B", {5, 5, -7.5f});
        b.pair = "StartTrigger_A";
        map.objects.push_back(a);
        map.objects.push_back(b);
        AddSchoolwork(scene.ctx, map);
    }
    // Dereferences without a check, so the name must belong to an object that exists.
    engine::GameObject& Get(const std::string& name) { return *scene.ctx.world.Find(name); }

    // The school's own controller and player, then the level's side of the schoolwork.
    test::SchoolScene scene{{}, CastPlayer};
    LevelMap map;
    PlayerScript* player = nullptr;
    std::vector<std::string> log;
};

// Climbs from the inner object through its parents to the root. It starts at the object itself, so
// an object counts as within itself.
bool Within(const engine::GameObject& inner, const engine::GameObject& outer) {
    for (const engine::Transform* t = &inner.transform(); t != nullptr; t = t->parent()) {
        if (&t->gameObject() == &outer) return true;
    }
    return false;
}

TEST(SchoolworkCast, TheRunningTeacherWaitsAtItsStartWiredToTheGame) {
    SmallSchool school;
    engine::GameObject& runner = school.Get("ObrikRunning");
    EXPECT_FALSE(runner.activeSelf());
    EXPECT_EQ(runner.transform().position(), engine::Vec3(65, 0, 145));
    auto* teacher = runner.GetComponent<ObrikRunningScript>();
    ASSERT_NE(teacher, nullptr);
    EXPECT_EQ(school.scene.gc->obrikRunning.get(), &runner);
    // The link runs both ways: the player holds the script, and the script holds the player's
    // object.
    EXPECT_EQ(school.player->brs.get(), teacher);
    EXPECT_EQ(teacher->player.get(), &school.player->gameObject());
    EXPECT_TRUE(teacher->agent);
    EXPECT_TRUE(teacher->anim);
    EXPECT_TRUE(teacher->audioDevice);
}

TEST(SchoolworkCast, TheVerdictSitsBesideTheNotebookWhereHidingItCannotSilenceIt) {
    SmallSchool school;
    engine::GameObject& object = school.Get("Notebook_Pi");
    auto* notebook = object.GetComponent<NotebookScript>();
    ASSERT_NE(notebook, nullptr);
    EXPECT_EQ(notebook->schoolWorkID, 3);
    EXPECT_EQ(notebook->paperPos.get(), &school.Get("Notebook_Pi_Paper"));
    EXPECT_EQ(notebook->gc.get(), school.scene.gc);
    EXPECT_TRUE(static_cast<bool>(notebook->learningGame_PI));
    ASSERT_TRUE(notebook->animAnswer);
    ASSERT_TRUE(notebook->audioDevice);
    // Both must lie outside the notebook's hierarchy, since children go inactive along with their
    // parent and the verdict would be cut off when the notebook is hidden.
    EXPECT_FALSE(Within(notebook->animAnswer->gameObject(), object));
    EXPECT_FALSE(Within(notebook->audioDevice->gameObject(), object));

    // Calling front() on an empty list is undefined, so the test has to stop here if no child was
    // made.
    ASSERT_FALSE(object.transform().children().empty());
    engine::GameObject& picture = object.transform().children().front()->gameObject();
    EXPECT_NE(picture.GetComponent<Billboard>(), nullptr);
    EXPECT_NE(picture.GetComponent<engine::SpriteRenderer>(), nullptr);
    EXPECT_FALSE(object.GetComponent<engine::SpriteRenderer>()->enabled())
        << "the picture child draws the notebook now";
}

TEST(SchoolworkCast, StartTriggersArePairedAndAMissingNotebookIsLogged) {
    SmallSchool school;
    auto* a = school.Get("StartTrigger_A").GetComponent<StartTrigger>();
    auto* b = school.Get("StartTrigger_B").GetComponent<StartTrigger>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->otherOne.get(), b);
    EXPECT_EQ(b->otherOne.get(), a);
    EXPECT_EQ(a->obrikRunning.get(), &school.Get("ObrikRunning"));
    // Looks for the name anywhere in any line, so the wording of the message can change freely.
    bool logged = false;
    for (const std::string& line : school.log) {
        logged = logged || line.find("Notebook_Lost") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace game
