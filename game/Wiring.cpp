/*
 * Builds one text from the owner's object name, type name and field, then passes it to the log of
 * the owner's context; it keeps no state itself.
 */
#include "game/Wiring.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace game {

void ReportUnwired(const engine::Component& owner, std::string_view field) {
    std::string message = owner.gameObject().name;
    message += ": ";
    message += owner.TypeName();
    message += '.';
    message += field;
    message += " is empty";
    owner.context().log.Diagnostic(message);
}

}  // namespace game
