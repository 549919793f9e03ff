/*
 * Sets a trigger on a screen's animator, then runs a coroutine that blocks the screen's buttons,
 * waits in real time and releases them. Opening and closing share the coroutine; closing also
 * deactivates the object at the end.
 */
#include "game/menus/DitherTransition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"

namespace game {

void SetButtonsInteractable(engine::GameObject& root, bool interactable) {
    for (engine::Button* button : root.GetComponents<engine::Button>())
        button->interactable = interactable;
    for (engine::Transform* child : root.transform().children())
        SetButtonsInteractable(child->gameObject(), interactable);
}

void DitherTransition::Inspect(engine::Inspector& /*in*/) {}

void DitherTransition::Open(engine::Animator& currentAnim) {
    currentAnim.SetTrigger("Open");
    StartCoroutine(Transition(&currentAnim, false));
}

void DitherTransition::Close(engine::Animator& currentAnim) {
    currentAnim.SetTrigger("Close");
    StartCoroutine(Transition(&currentAnim, true));
}

// The wait is the state the animator is in when the trigger is set, before its transition.
engine::Routine DitherTransition::Transition(engine::Ref<engine::Animator> anim, bool hideAfter) {
    SetButtonsInteractable(anim->gameObject(), false);
    co_await engine::WaitForSecondsRealtime(anim->currentStateLength());
    // The animator may be destroyed during the wait; then there is nothing left to restore.
    if (!anim) co_return;
    // Switches on all buttons below the object, whatever their state before the wait, and does so
    // before hiding it.
    SetButtonsInteractable(anim->gameObject(), true);
    if (hideAfter) anim->gameObject().SetActive(false);
}

}  // namespace game
