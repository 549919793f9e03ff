/*
 * Shows the answer field and the expected number in the inspector; the answering is inherited.
 */
#include "game/schoolwork/SchoolWork_Pi.h"

#include "engine/core/Inspector.h"
#include "engine/ui/InputField.h"

namespace game {

void SchoolWork_Pi::Inspect(engine::Inspector& in) {
    in.Field("playerAnswer", playerAnswer);
    in.Field("answer", answer);
    InspectFrame(in);
}

}  // namespace game
