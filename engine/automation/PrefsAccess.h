#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldValue.h"

namespace engine {

/// The stored preferences as automation sees them: the app binds it to the game's prefs
/// store. Values are int, float or std::string FieldValues.
class PrefsAccess {
public:
    struct Entry {
        std::string key;
        FieldValue value;
    };

    virtual ~PrefsAccess() = default;
    /// Every stored key with its value, in a stable order (the dump lists them so).
    virtual std::vector<Entry> Entries() const = 0;
    /// Stores an int, float or string value under the key.
    virtual void Set(const std::string& key, const FieldValue& value) = 0;
};

}  // namespace engine
