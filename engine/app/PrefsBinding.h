#pragma once

#include "engine/automation/PrefsAccess.h"

namespace engine {

class PrefsStore;

/// The prefs store as automation reads and writes it.
class PrefsBinding : public PrefsAccess {
public:
    explicit PrefsBinding(PrefsStore& prefs) : prefs_(prefs) {}
    std::vector<Entry> Entries() const override;
    void Set(const std::string& key, const FieldValue& value) override;

private:
    PrefsStore& prefs_;
};

}  // namespace engine
