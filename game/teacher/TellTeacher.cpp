/*
 * Passes a noise on to Hear, where deafness and priority decide whether the teacher follows it.
 */
#include "game/teacher/TellTeacher.h"

#include "game/teacher/ObrikScript.h"

namespace game {

void TellTeacher(const engine::Ref<ObrikScript>& teacher, engine::Vec3 position, float priority) {
    if (!teacher || !teacher->isActiveAndEnabled()) return;
    teacher->Hear(position, priority);
}

}  // namespace game
