/*
 * Keeps prefs in a public map that tests can fill or read directly; Entries copies them out in key
 * order, and Set adds or overwrites.
 */
#pragma once

#include <map>

#include "engine/automation/PrefsAccess.h"

namespace automation_test {

class FakePrefs : public engine::PrefsAccess {
public:
    std::vector<Entry> Entries() const override {
        std::vector<Entry> all;
        for (const auto& [key, value] : values) all.push_back({key, value});
        return all;
    }
    void Set(const std::string& key, const engine::FieldValue& value) override {
        values[key] = value;
    }

    std::map<std::string, engine::FieldValue> values;
};

}  // namespace automation_test
