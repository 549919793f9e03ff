#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "bot/SlotReader.h"

namespace bot {
namespace {

/// The HUD as a person sees it: the selected slot's item name, updated the frame after its key.
struct Hud {
    std::array<std::string, 3> names;
    int selected = 0;
    int pressed = -1;

    Percept Frame() {
        if (pressed >= 0) selected = pressed;
        pressed = -1;
        Percept p;
        p.texts.push_back({"NotebookCount", "3/7 Notebooks"});
        p.texts.push_back(
            {std::string(SlotReader::kNameText), names[static_cast<std::size_t>(selected)]});
        return p;
    }
    void Press(const std::string& key) { pressed = std::stoi(key) - 1; }
};

/// Plays frames until the reading is done; `others` presses that key in the frames it names,
/// frames the reading is not given, as when the bot uses an item meanwhile.
std::optional<SlotReader::Slots> ReadAll(Hud& hud, SlotReader& reader, std::int64_t interrupted,
                                         const std::string& other) {
    reader.Start();
    for (std::int64_t frame = 0; frame < 60; ++frame) {
        const Percept p = hud.Frame();
        if (frame == interrupted) {
            hud.Press(other);
            continue;
        }
        if (const auto key = reader.Step(p, frame)) hud.Press(*key);
        if (auto read = reader.Done()) return read;
    }
    return std::nullopt;
}

TEST(SlotReader, ReadsEverySlotOffTheHudAndAnEmptyOneAsNothing) {
    // The bully took the scissors from the middle slot: the bot's record still holds them.
    Hud hud{{"Quarter", "Nothing", "ZERUR"}, 1};
    SlotReader reader;
    const auto read = ReadAll(hud, reader, -1, "");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, (SlotReader::Slots{"Quarter", "", "ZERUR"}));
    EXPECT_FALSE(reader.reading());
    EXPECT_FALSE(reader.Done().has_value()) << "a reading is handed over once";
}

TEST(SlotReader, AFrameGivenToAnotherInputSelectsTheSlotAgain) {
    // Between a slot's key and the reading of its name another input selects slot 3.
    for (std::int64_t interrupted = 1; interrupted < 8; ++interrupted) {
        Hud hud{{"Nothing", "Safety Scissors", "Energy flavored Duder Bar"}};
        SlotReader reader;
        const auto read = ReadAll(hud, reader, interrupted, "3");
        ASSERT_TRUE(read.has_value()) << "interrupted at frame " << interrupted;
        EXPECT_EQ(*read, (SlotReader::Slots{"", "Safety Scissors", "Energy flavored Duder Bar"}))
            << "interrupted at frame " << interrupted;
    }
}

TEST(SlotReader, WaitsForTheHudToShow) {
    SlotReader reader;
    reader.Start();
    Percept none;
    for (std::int64_t frame = 0; frame < 10; ++frame) reader.Step(none, frame);
    EXPECT_TRUE(reader.reading());
    EXPECT_FALSE(reader.Done().has_value());
}

}  // namespace
}  // namespace bot
