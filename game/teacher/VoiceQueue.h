#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>

#include "engine/audio/AudioSource.h"

namespace engine {
struct AudioClip;
}  // namespace engine

namespace game {

/// A queue of voice lines kept in a component's own fields: the slots (head at slot 0) and
/// the count. Each clip is played whole, as a one-shot, so a voice line never cuts another.
/// A clip queued while every slot is taken is dropped.
template <std::size_t Slots>
class VoiceQueue {
public:
    using Clips = std::array<std::shared_ptr<engine::AudioClip>, Slots>;

    VoiceQueue(Clips& slots, int& count) : slots_(slots), count_(count) {}

    void Queue(std::shared_ptr<engine::AudioClip> sound) {
        if (count_ >= static_cast<int>(Slots)) return;
        slots_[static_cast<std::size_t>(count_)] = std::move(sound);
        ++count_;
    }

    /// Plays the head on `source` (nothing sounds without one) and drops it from the queue.
    void PlayHead(engine::AudioSource* source) {
        if (count_ <= 0) return;
        if (source != nullptr) source->PlayOneShot(slots_[0]);
        Unqueue();
    }

    void Unqueue() {
        if (count_ <= 0) return;
        std::move(slots_.begin() + 1, slots_.begin() + count_, slots_.begin());
        --count_;
        // The freed slot lets go of its clip.
        slots_[static_cast<std::size_t>(count_)] = nullptr;
    }

    /// Forgets what waits; a line already sounding plays on.
    void Clear() { count_ = 0; }

private:
    Clips& slots_;
    int& count_;
};

}  // namespace game
