#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "bot/Percept.h"

namespace bot {

/// Reads what the item slots hold off the screen, as a person does: the HUD shows the name of
/// the selected slot's item, so it selects each slot in turn ("1" to "3") and reads the name
/// ("Nothing" for an empty slot). Used when something may have left a slot unseen, as the
/// bully's take does.
class SlotReader {
public:
    using Slots = std::array<std::string, 3>;
    /// The HUD's text of the selected item's name, and its name for an empty slot.
    static constexpr std::string_view kNameText = "ItemName";
    static constexpr std::string_view kEmpty = "Nothing";
    /// The name shown is read this many frames after the slot's key went down: the game
    /// selects the slot in that frame and the next frame's view shows it.
    static constexpr std::int64_t kSettle = 2;

    /// Starts a reading (again, when one is under way).
    void Start();
    bool reading() const { return slot_ < kSlots; }
    /// One frame of the reading, `frame` its number: the key to press, if any. A frame not
    /// given to the reading (another input may have selected a slot) makes it select the slot
    /// again.
    std::optional<std::string> Step(const Percept& p, std::int64_t frame);
    /// The slots as read ("" for an empty one), once, when the reading is done.
    std::optional<Slots> Done();

private:
    static constexpr std::size_t kSlots = 3;
    std::size_t slot_ = kSlots;
    std::int64_t pressedAt_ = -1;
    std::int64_t lastFrame_ = -1;
    Slots read_;
    bool done_ = false;
};

}  // namespace bot
