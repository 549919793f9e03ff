/*
 * Adapts the prefs store to automation's interface, wrapping stored values as FieldValue and
 * unwrapping them on the way back.
 */
#include "engine/app/PrefsBinding.h"

#include "engine/prefs/PrefsStore.h"

namespace engine {

std::vector<PrefsAccess::Entry> PrefsBinding::Entries() const {
    std::vector<Entry> entries;
    for (const auto& entry : prefs_.entries()) {
        const std::string& key = entry.first;
        std::visit(
            [&](const auto& v) {
                entries.push_back(Entry{key, FieldValue{v}});
            },
            entry.second);
    }
    return entries;
}

void PrefsBinding::Set(const std::string& key, const FieldValue& value) {
    // A variant holds one alternative at a time, so at most one of these tests succeeds and the
    // key keeps the type it was given.
    if (const int* i = std::get_if<int>(&value)) prefs_.SetInt(key, *i);
    if (const float* f = std::get_if<float>(&value)) prefs_.SetFloat(key, *f);
    if (const std::string* s = std::get_if<std::string>(&value)) prefs_.SetString(key, *s);
}

}  // namespace engine
