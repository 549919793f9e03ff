#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Inspector.h"

namespace engine {

class Component;

/// Reads a component's one list of fields and operations (its Inspect).
class ComponentFields {
public:
    struct Listed {
        std::string name;
        FieldValue value;
    };

    static std::optional<FieldAccess> FindField(Component& component, std::string_view name);
    static std::optional<OperationAccess> FindOperation(Component& component,
                                                        std::string_view name);
    /// Every listed field with its value, in listing order.
    static std::vector<Listed> Fields(Component& component);
    static std::vector<std::string> FieldNames(Component& component);
    static std::vector<std::string> OperationNames(Component& component);
};

}  // namespace engine
