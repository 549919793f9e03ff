/*
 * Lists the fields common to graphics, for derived classes' Inspect to include.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Inspector.h"

namespace engine {

void Graphic::InspectGraphic(Inspector& in) {
    in.Field("color", color);
    in.Field("raycastTarget", raycastTarget);
}

}  // namespace engine
