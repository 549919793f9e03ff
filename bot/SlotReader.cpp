/*
 * Presses each slot's key in turn and stores the name shown. Start arms the reading, Step advances
 * it, and Done hands the result over once. pressedAt_ is negative while no key press awaits its
 * name.
 */
#include "bot/SlotReader.h"

namespace bot {

void SlotReader::Start() {
    slot_ = 0;
    pressedAt_ = -1;
    done_ = false;
}

std::optional<std::string> SlotReader::Step(const Percept& p, std::int64_t frame) {
    if (!reading()) return std::nullopt;
    if (frame != lastFrame_ + 1) pressedAt_ = -1;
    lastFrame_ = frame;
    // A key pressed at frame 10 is read at 12, and the next slot's key goes out in that same call.
    if (pressedAt_ >= 0 && frame - pressedAt_ >= kSettle) {
        const std::string* name = p.Text(kNameText);
        if (name == nullptr) {
            // No HUD to read: the reading waits for it.
            pressedAt_ = -1;
            return std::nullopt;
        }
        read_[slot_] = *name == kEmpty ? std::string() : *name;
        pressedAt_ = -1;
        if (++slot_ == kSlots) {
            done_ = true;
            return std::nullopt;
        }
    }
    if (pressedAt_ >= 0) return std::nullopt;
    pressedAt_ = frame;
    return std::to_string(slot_ + 1);
}

std::optional<SlotReader::Slots> SlotReader::Done() {
    if (!done_) return std::nullopt;
    done_ = false;
    return read_;
}

}  // namespace bot
