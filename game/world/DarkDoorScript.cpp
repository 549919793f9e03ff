/*
 * Each frame copies a door's state onto another renderer by choosing one of three materials; it
 * only reads the door.
 */
#include "game/world/DarkDoorScript.h"

#include "engine/core/Inspector.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/SwingingDoorScript.h"

namespace game {

void DarkDoorScript::Inspect(engine::Inspector& in) {
    in.Field("door", door);
    in.Field("lightDoo0", lightDoo0);
    in.Field("lightDoo60", lightDoo60);
    in.Field("lightDooLock", lightDooLock);
    in.Field("mesh", mesh);
}

void DarkDoorScript::Update() {
    if (!door || !mesh) return;
    // Open is tested before locked, so a door with both flags set shows lightDoo60.
    if (door->bDoorOpen) {
        mesh->material = lightDoo60;
    } else if (door->bDoorLocked) {
        mesh->material = lightDooLock;
    } else {
        mesh->material = lightDoo0;
    }
}

}  // namespace game
