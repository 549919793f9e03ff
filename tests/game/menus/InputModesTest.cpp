/*
 * Runs the touch and hint behaviour of the menus frame by frame on scripted input and checks which
 * objects end up shown. One group joins a manager that holds the touch flag to a controller that
 * shows or hides two sets of controls. The other puts tagged boxes in front of a player and reads
 * whether the hint object is active. In both, frames must run between an action and its check,
 * since the components react inside a frame.
 */
#include "engine/physics/BoxCollider.h"
#include "game/menus/InputTypeManager.h"
#include "game/menus/MobileController.h"
#include "game/menus/MouseAppearingControllerScript.h"
#include "tests/game/CastRig.h"
#include "tests/game/menus/MenusFixture.h"

namespace game::test {
namespace {

/// The persistent manager and the game's switch of the on-screen controls, started.
class InputModes : public MenusFixture {
public:
    // Both sets start hidden, so a set found active later was switched on during the test. The
    // controller's two references are filled in before the frame that starts it.
    InputModes() {
        manager = &ctx.world.CreateObject("InputTypeManager").AddComponent<InputTypeManager>();
        simple = &ctx.world.CreateObject("SimpleControls");
        pro = &ctx.world.CreateObject("ProControls");
        simple->SetActive(false);
        pro->SetActive(false);
        engine::GameObject& mobile = ctx.world.CreateObject("Mobile");
        auto& controller = mobile.AddComponent<MobileController>();
        controller.simpleControls = simple;
        controller.proControls = pro;
        Frame();
        mobile.SetActive(true);  // the scene shows it once it has hidden itself
    }
    InputTypeManager* manager = nullptr;
    engine::GameObject* simple = nullptr;
    engine::GameObject* pro = nullptr;
};

TEST_F(InputModes, ATouchShowsTheSimpleControlsAndAKeyHidesBothSets) {
    device.TouchDown(0, {900.0f, 300.0f});
    // The second frame leaves room for the controller to follow the flag even if it updates before
    // the manager does.
    Frame(2);
    EXPECT_TRUE(manager->usingTouch);
    EXPECT_TRUE(simple->activeSelf());
    // Without this the last check could pass merely because the set started hidden.
    pro->SetActive(true);  // as the interface would show the full set
    device.Press("e");
    Frame();
    EXPECT_FALSE(manager->usingTouch) << "a key leaves touch even while the finger is down";
    EXPECT_FALSE(simple->activeSelf());
    EXPECT_FALSE(pro->activeSelf());
}

TEST_F(InputModes, AKeyInTheFrameOfTheFirstTouchIsIgnored) {
    // Touch and key are both queued before one Frame(), so they arrive together and the touch has
    // to win.
    device.TouchDown(0, {900.0f, 300.0f});
    device.Press("e");
    Frame();
    EXPECT_TRUE(manager->usingTouch);
    device.TouchUp(0);
    Frame(2);
    device.Tap({300.0f, 300.0f});  // a finger landing is no key
    Frame(2);
    EXPECT_TRUE(manager->usingTouch);
}

TEST_F(InputModes, ASecondManagerDestroysItselfAndTheFirstKeepsItsMode) {
    ctx.scenes.Register("Next", [](engine::Context& c) {
        c.world.CreateObject("InputTypeManager").AddComponent<InputTypeManager>();
    });
    // Set by hand on the first manager, so the static query at the end shows whose mode survived
    // the load.
    manager->usingTouch = true;
    ctx.scenes.LoadScene("Next");
    Frame(2);
    EXPECT_EQ(InputTypeManager::itm(ctx), manager);
    int managers = 0;
    // Counts over the whole world, because a duplicate left alive would not show in itm(), which
    // may still return the first.
    for (engine::GameObject* o : ctx.world.Objects())
        managers += o->GetComponent<InputTypeManager>() != nullptr ? 1 : 0;
    EXPECT_EQ(managers, 1);
    EXPECT_TRUE(InputTypeManager::UsingTouch(ctx));
}

/// The player at the origin looking along +z, the hint and something 12 units ahead.
class InteractHint : public ::testing::Test {
public:
    InteractHint() {
        engine::Context& ctx = rig.scene.ctx;
        hint = &ctx.world.CreateObject("Hint");
        auto& look =
            ctx.world.CreateObject("HintLook").AddComponent<MouseAppearingControllerScript>();
        look.MouseCursor = hint;
        look.playerTransform = rig.player;
    }
    // The tag doubles as the object's name. The box is ten units wide and high but one deep, so it
    // stands across the player's view at distance z.
    engine::GameObject& Thing(const char* tag, float z) {
        engine::GameObject& thing = rig.scene.ctx.world.CreateObject(tag);
        thing.tag = tag;
        thing.transform().SetPosition({0.0f, 5.0f, z});
        thing.AddComponent<engine::BoxCollider>().size = {10.0f, 10.0f, 1.0f};
        return thing;
    }
    CastRig rig;
    engine::GameObject* hint = nullptr;
};

TEST_F(InteractHint, ShowsForADoorAtTwelveUnitsButNotForAnItem) {
    const struct {
        const char* tag;
        bool shown;
    } cases[] = {{"Door", true}, {"Item", false}, {"Notebook", false}, {"Untagged", false}};
    // The door comes first, so the item after it also proves that a hint already shown goes away
    // again. Each box is destroyed and a frame run before the next, or two would stand at the same
    // place.
    for (const auto& c : cases) {
        engine::GameObject& thing = Thing(c.tag, 12.0f);
        rig.scene.Frame(3);
        EXPECT_EQ(hint->activeSelf(), c.shown) << c.tag;
        rig.scene.ctx.world.Destroy(thing);
        rig.scene.Frame();
    }
}

TEST_F(InteractHint, AWallInFrontOfADoorHidesIt) {
    Thing("Door", 12.0f);
    rig.scene.Frame(3);
    EXPECT_TRUE(hint->activeSelf());
    // The door stays at 12 while the wall stands at 6, so the hint can vanish only because the
    // nearer thing counts. The check before it rules out a hint that never showed.
    Thing("Untagged", 6.0f);
    rig.scene.Frame(3);
    EXPECT_FALSE(hint->activeSelf());
}

}  // namespace
}  // namespace game::test
