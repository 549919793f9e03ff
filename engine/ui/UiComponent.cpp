/*
 * Reaches the interface system through the context, whose ui pointer must be set.
 */
#include "engine/ui/UiComponent.h"

#include "engine/core/Context.h"

namespace engine {

UiSystem& UiComponent::ui() const {
    return *context().ui;
}

}  // namespace engine
