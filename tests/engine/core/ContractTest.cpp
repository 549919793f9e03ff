/*
 * Checks that misuse of references and of the transform hierarchy ends the process with a message
 * naming the source file and the broken rule. Each forbidden statement runs in a child process, so
 * the test's own context survives it.
 */
#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

// Broken contracts abort with the contract and where it broke, in every build.
TEST(ContractDeathTest, ReachingThroughADestroyedRefAborts) {
    Context ctx;
    GameObject& object = ctx.world.CreateObject("Gone");
    const Ref<GameObject> ref(object);
    // Destroy alone leaves the object usable; ProcessDestroyed is what removes it and empties the
    // Ref, so both calls are needed before the dereference counts as broken.
    ctx.world.Destroy(object);
    ctx.world.ProcessDestroyed();
    EXPECT_DEATH((void)ref->name, "Ref.h:[0-9]+: broken contract: a Ref is dereferenced only");
}

TEST(ContractDeathTest, ParentingIntoItsOwnSubtreeAborts) {
    Context ctx;
    GameObject& parent = ctx.world.CreateObject("Parent");
    GameObject& child = ctx.world.CreateObject("Child");
    child.transform().SetParent(&parent.transform());
    EXPECT_DEATH(parent.transform().SetParent(&child.transform()),
                 "Transform.cpp:[0-9]+: broken contract: a transform is never parented");
    // The shortest possible cycle, a transform under itself. The previous death left this
    // process's hierarchy unchanged, so the same parent can be used again.
    EXPECT_DEATH(parent.transform().SetParent(&parent.transform()), "broken contract");
}

}  // namespace
}  // namespace engine
