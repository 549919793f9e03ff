#include "game/world/DoorScript.h"

#include "engine/core/Inspector.h"

namespace game {

void DoorScript::Inspect(engine::Inspector& in) {
    in.Field("bDoorLocked", bDoorLocked);
    in.Field("silentOpens", silentOpens);
    in.Field("lockTime", lockTime);
    in.Operation("LockDoor", this, &DoorScript::LockDoor);
}

void DoorScript::LockDoor(float time) {
    bDoorLocked = true;
    lockTime = time;
}

}  // namespace game
