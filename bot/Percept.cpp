/*
 * Looks things up in one moment's percept by linear search, giving null when nothing matches. The
 * pointers lead into the percept's own lists, so they hold only while those stay unchanged.
 */
#include "bot/Percept.h"

namespace bot {

const Sighting* Percept::Seen(std::string_view name) const {
    for (const Sighting& s : seen) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

// If a source is listed twice, the louder entry wins; at equal loudness, the first.
const Hearing* Percept::Heard(std::string_view source) const {
    const Hearing* loudest = nullptr;
    for (const Hearing& h : heard) {
        if (h.source == source && (loudest == nullptr || h.loudness > loudest->loudness))
            loudest = &h;
    }
    return loudest;
}

const std::string* Percept::Text(std::string_view element) const {
    for (const ScreenText& t : texts) {
        if (t.element == element) return &t.text;
    }
    return nullptr;
}

const ScreenText* Percept::TextContaining(std::string_view part) const {
    for (const ScreenText& t : texts) {
        if (t.text.find(part) != std::string::npos) return &t;
    }
    return nullptr;
}

}  // namespace bot
