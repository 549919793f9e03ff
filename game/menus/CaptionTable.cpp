/*
 * Decides which sounds are captioned, from a list keyed by clip id and from the asset library's
 * voice entries. Adding the same id or speaker again replaces the earlier entry.
 */
#include "game/menus/CaptionTable.h"

#include "engine/assets/AssetLibrary.h"

namespace game {

void CaptionTable::AddSound(const std::string& clipId, SoundCaption caption) {
    sounds_[clipId] = std::move(caption);
}

void CaptionTable::AddSpeaker(const std::string& speaker, std::string name, bool threat) {
    speakers_[speaker] = Speaker{std::move(name), threat};
}

std::optional<SoundCaption> CaptionTable::Find(const std::string& clipId,
                                               const engine::AssetLibrary& assets) const {
    // The list is asked first, so a listed clip keeps its listed caption even if it is also a
    // voice.
    if (const auto sound = sounds_.find(clipId); sound != sounds_.end()) return sound->second;
    const engine::ManifestEntry* entry = assets.Entry(clipId);
    if (entry == nullptr || entry->kind != "voice" || entry->caption.empty()) return std::nullopt;
    SoundCaption caption{"", entry->caption, false};
    if (const auto param = entry->params.find("speaker"); param != entry->params.end()) {
        const auto speaker = speakers_.find(param->second);
        // A speaker nobody added is shown by the raw parameter value and is no threat.
        caption.source = speaker != speakers_.end() ? speaker->second.name : param->second;
        caption.threat = speaker != speakers_.end() && speaker->second.threat;
    }
    return caption;
}

std::vector<std::string> CaptionTable::SoundIds() const {
    std::vector<std::string> ids;
    ids.reserve(sounds_.size());
    // The map iterates in key order, which gives the sorted result.
    for (const auto& entry : sounds_) ids.push_back(entry.first);
    return ids;
}

}  // namespace game
