#include "game/menus/CaptionScript.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/GameSettings.h"

namespace game {

namespace {

// Half the view either side of straight ahead counts as ahead, the back quarter as behind.
constexpr float kAheadDegrees = 45.0f;
constexpr float kBehindDegrees = 135.0f;
// A source this much placed in the world has a side; a flat one (music, a voice in the
// player's ear) has none.
constexpr float kPlacedBlend = 0.5f;
// A placed sound that reaches the listener fainter than this (about -32 dB, the far end of a
// long hall) is not heard over the game, so it gets no caption either.
constexpr float kFaintestGain = 0.025f;
// The box reaches a little past the words, which average about this share of the em in
// DejaVu Sans.
constexpr float kLetterWidth = 0.56f;
constexpr float kBoxPadding = 24.0f;
constexpr float kLineGap = 1.5f;

}  // namespace

void CaptionScript::Inspect(engine::Inspector& in) {
    in.Field("lines", lines);
    in.Field("backdrops", backdrops);
    in.Field("view", view);
    in.Field("holdTime", holdTime);
    in.Field("fontSize", fontSize);
    using Words = engine::FieldTraits<std::vector<std::string>>;
    in.Computed("captionedSounds", [this] { return Words::Get(table.SoundIds()); });
    in.Computed("shown", [this] { return Words::Get(ShownLines()); });
}

void CaptionScript::OnEnable() {
    listener_ = context().audio->AddSoundStartListener(
        [this](const engine::SoundStart& start) { Heard(start); });
}

void CaptionScript::OnDisable() {
    context().audio->RemoveSoundStartListener(listener_);
    shown_.clear();
    Draw(false);
}

bool CaptionScript::Audible(const engine::AudioSource& source) const {
    const engine::GameObject* ear = view.get();
    if (ear == nullptr || source.spatialBlend < kPlacedBlend) return true;
    // The inverse-distance fall-off the audio system applies, clamped to the source's range.
    const float reference = std::max(source.minDistance, 0.001f);
    const float distance =
        std::clamp(glm::distance(ear->transform().position(), source.transform().position()),
                   reference, std::max(source.maxDistance, reference));
    return reference / distance >= kFaintestGain;
}

void CaptionScript::Heard(const engine::SoundStart& start) {
    if (!Audible(start.source)) return;
    std::optional<SoundCaption> caption = table.Find(start.clip.name, *context().assets);
    if (!caption) return;
    const double now = context().time.unscaledTime();
    const bool looping = !start.oneShot && start.source.loop;
    const double until =
        now + std::max(static_cast<double>(holdTime), static_cast<double>(start.clip.length()));
    // Footsteps and doors repeat; the caption already up is renewed, not stacked.
    const auto same = std::find_if(shown_.begin(), shown_.end(), [&](const Shown& s) {
        return s.caption.source == caption->source && s.caption.text == caption->text;
    });
    if (same != shown_.end()) shown_.erase(same);
    shown_.push_back(Shown{std::move(*caption), start.source, &start.clip, looping, until});
    while (!lines.empty() && shown_.size() > lines.size()) shown_.erase(shown_.begin());
}

bool CaptionScript::StillShown(const Shown& shown, double now) const {
    if (now < shown.until) return true;
    if (!shown.looping) return false;
    const engine::AudioSource* source = shown.from.get();
    return source != nullptr && source->isPlaying() && source->clip.get() == shown.clip;
}

std::string CaptionScript::DirectionOf(engine::Vec3 point) const {
    const engine::GameObject* eye = view.get();
    if (eye == nullptr) return {};
    const engine::Transform& t = eye->transform();
    const engine::Vec3 to = point - t.position();
    const float ahead = glm::dot(to, t.forward());
    const float side = glm::dot(to, t.right());
    const float degrees = std::atan2(side, ahead) * 180.0f / 3.14159265f;
    if (std::abs(degrees) <= kAheadDegrees) return "ahead";
    if (std::abs(degrees) >= kBehindDegrees) return "behind";
    return degrees > 0.0f ? "right" : "left";
}

std::string CaptionScript::LineOf(const Shown& shown) const {
    std::string source = shown.caption.source;
    const engine::AudioSource* from = shown.from.get();
    if (shown.caption.threat && from != nullptr && from->spatialBlend >= kPlacedBlend) {
        const std::string side = DirectionOf(from->transform().position());
        if (!side.empty()) source += " (" + side + ")";
    }
    return source.empty() ? shown.caption.text : source + ": " + shown.caption.text;
}

std::vector<std::string> CaptionScript::ShownLines() const {
    std::vector<std::string> out;
    out.reserve(shown_.size());
    for (const Shown& s : shown_) out.push_back(LineOf(s));
    return out;
}

void CaptionScript::Update() {
    const double now = context().time.unscaledTime();
    std::erase_if(shown_, [&](const Shown& s) { return !StillShown(s, now); });
    Draw(GameSettings(*context().settings).captions());
}

void CaptionScript::Draw(bool on) {
    const GameSettings settings(*context().settings);
    const auto size =
        static_cast<float>(std::lround(static_cast<float>(fontSize) * settings.captionScale()));
    const float box = settings.captionBackground();
    // The newest caption sits on the bottom line; older ones climb above it.
    const std::size_t count = on ? std::min(shown_.size(), lines.size()) : 0;
    float y = 0.0f;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const std::size_t i = lines.size() - 1 - row;
        engine::Text* label = lines[i].get();
        engine::Image* backdrop = i < backdrops.size() ? backdrops[i].get() : nullptr;
        const bool used = row < count;
        const std::string words = used ? LineOf(shown_[shown_.size() - 1 - row]) : "";
        auto* rect =
            label != nullptr ? label->gameObject().GetComponent<engine::RectTransform>() : nullptr;
        const float widest = rect != nullptr ? rect->sizeDelta.x : 0.0f;
        // A long line wraps inside its label; the label and its box grow by as many rows.
        const float wordsWidth = static_cast<float>(words.size()) * size * kLetterWidth;
        const float rows = widest > 0.0f ? std::max(1.0f, std::ceil(wordsWidth / widest)) : 1.0f;
        const float height = rows * size * kLineGap;
        if (label != nullptr) {
            label->text = words;
            label->fontSize = static_cast<int>(size);
            rect->anchoredPosition.y = y;
            rect->sizeDelta.y = height;
        }
        if (backdrop != nullptr) {
            backdrop->color.a = used && box > 0.0f ? box : 0.0f;
            if (auto* back = backdrop->gameObject().GetComponent<engine::RectTransform>()) {
                back->sizeDelta = {std::min(wordsWidth, widest) + kBoxPadding, height};
                back->anchoredPosition.y = y;
            }
        }
        if (used) y += height;
    }
}

}  // namespace game
