/*
 * Offers LoadScene as a named inspector operation that asks for the "Secret" scene.
 */
#include "game/menus/SecretScript.h"

#include "engine/core/Context.h"
#include "engine/core/Inspector.h"

namespace game {

void SecretScript::Inspect(engine::Inspector& in) {
    in.Operation("LoadScene", this, &SecretScript::LoadScene);
}

void SecretScript::LoadScene() {
    context().scenes.LoadScene("Secret");
}

}  // namespace game
