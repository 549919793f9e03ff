/*
 * Checks the three-slot inventory: which slot a pickup lands in, how the selection moves, and
 * whether pictures, marker and name follow. Item ids live in the controller's item array, where 0
 * means an empty slot. The name text belongs to the selected slot, so a pickup elsewhere leaves it
 * alone. Every test runs a frame first, because that is when the quarter, id 5, arrives in slot 0.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "tests/game/control/ControllerFixture.h"

namespace game::test {

using InventoryTest = ControllerFixture;

TEST_F(InventoryTest, EveryGameStartsWithAQuarterInTheFirstSlot) {
    Frame();
    EXPECT_EQ(gc->item, (std::array<int, 3>{5, 0, 0}));
    EXPECT_EQ(gc->itemSelected, 0);
    EXPECT_EQ(Slot(0), "item5");
    EXPECT_EQ(Slot(1), "item0");
    EXPECT_EQ(gc->itemText->text, "Quarter");
}

// The slots before the pickup, with 0 for an empty one, the selected slot, the id picked up, and
// the slots expected after it.
struct CollectCase {
    std::array<int, 3> held;
    int selected;
    int collected;
    std::array<int, 3> expected;
};

void PrintTo(const CollectCase& c, std::ostream* out) {
    *out << "[" << c.held[0] << " " << c.held[1] << " " << c.held[2] << "] selected " << c.selected
         << " collects " << c.collected;
}

class CollectItemTest : public ControllerFixture,
                        public ::testing::WithParamInterface<CollectCase> {};

TEST_P(CollectItemTest, FillsTheFirstEmptySlotOrReplacesTheSelectedOne) {
    const CollectCase& c = GetParam();
    Frame();
    // Fill the slots in order, then empty the ones the case leaves empty.
    for (int slot = 0; slot < 3; ++slot) gc->LoseItem(slot);
    // An empty slot gets item 1 as a placeholder, because CollectItem would otherwise put the next
    // item there. For {5, 0, 7} the slots become [5, 1, 7], and the loop below then clears slot 1.
    for (int held : c.held) gc->CollectItem(held == 0 ? 1 : held);
    for (int slot = 0; slot < 3; ++slot) {
        if (c.held[static_cast<std::size_t>(slot)] == 0) gc->LoseItem(slot);
    }
    gc->itemSelected = c.selected;
    gc->UpdateItemSelection();
    gc->CollectItem(c.collected);
    EXPECT_EQ(gc->item, c.expected);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(Slot(slot), "item" + std::to_string(c.expected[static_cast<std::size_t>(slot)]));
    }
    // The name follows the selected slot, not the one just filled: in the first case item 9 goes
    // to slot 0 while the text names item 3 in slot 2.
    EXPECT_EQ(gc->itemText->text, gc->ItemName(c.expected[static_cast<std::size_t>(c.selected)]));
}

INSTANTIATE_TEST_SUITE_P(SlotChoice, CollectItemTest,
                         ::testing::Values(
                             // Slot 0 empty wins whatever the selection.
                             CollectCase{{0, 2, 3}, 2, 9, {9, 2, 3}},
                             // The first empty slot after full ones.
                             CollectCase{{5, 0, 7}, 0, 1, {5, 1, 7}},
                             CollectCase{{5, 6, 0}, 1, 1, {5, 6, 1}},
                             // A full inventory loses the selected item.
                             CollectCase{{5, 6, 7}, 1, 10, {5, 10, 7}},
                             CollectCase{{5, 6, 7}, 2, 4, {5, 6, 4}}));

// The slots go from [5, 6, 5] to [0, 6, 5] by LoseItem and to [0, 6, 0] by ResetItem, which clears
// the selected slot. Item 4 then lands in slot 0, so the text for slot 2 reads Nothing.
TEST_F(InventoryTest, AQuarterSpentInTheLastSlotBuysIntoTheFirstEmptyOne) {
    Frame();
    gc->LoseItem(0);
    gc->itemSelected = 2;
    gc->CollectItem(5);
    ASSERT_EQ(gc->item, (std::array<int, 3>{5, 0, 0}));
    gc->CollectItem(6);
    gc->CollectItem(5);
    ASSERT_EQ(gc->item, (std::array<int, 3>{5, 6, 5}));
    gc->LoseItem(0);
    gc->ResetItem();  // the quarter in the selected slot 2 is used up
    gc->CollectItem(4);
    EXPECT_EQ(gc->item, (std::array<int, 3>{4, 6, 0}));
    EXPECT_EQ(gc->itemText->text, "Nothing");
}

// One step of the selection, with the slot and the marker's x expected after it.
struct SelectionCase {
    int from;
    bool increase;
    int expected;
    float markerX;
};

void PrintTo(const SelectionCase& c, std::ostream* out) {
    *out << (c.increase ? "increase from " : "decrease from ") << c.from;
}

class ItemSelectionTest : public ControllerFixture,
                          public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(ItemSelectionTest, WrapsAndPlacesTheMarker) {
    const SelectionCase& c = GetParam();
    Frame();
    gc->itemSelected = c.from;
    if (c.increase) {
        gc->IncreaseItemSelection();
    } else {
        gc->DecreaseItemSelection();
    }
    EXPECT_EQ(gc->itemSelected, c.expected);
    EXPECT_FLOAT_EQ(Marker(), c.markerX);
    EXPECT_FLOAT_EQ(gc->itemSelect->anchoredPosition.y, -57.5f);
    // Only slot 0 holds anything at this point, so every other selection must read Nothing.
    EXPECT_EQ(gc->itemText->text, c.expected == 0 ? "Quarter" : "Nothing");
}

// Each slot is left in both directions, including the wraps from 2 to 0 and from 0 to 2. The
// marker stops at -106, -57 and -7, steps of 49 and 50, so its place cannot be computed from one
// even spacing.
INSTANTIATE_TEST_SUITE_P(
    Wrapping, ItemSelectionTest,
    ::testing::Values(SelectionCase{0, true, 1, -57.0f}, SelectionCase{1, true, 2, -7.0f},
                      SelectionCase{2, true, 0, -106.0f}, SelectionCase{0, false, 2, -7.0f},
                      SelectionCase{2, false, 1, -57.0f}, SelectionCase{1, false, 0, -106.0f}));

TEST_F(InventoryTest, WheelAndDigitKeysSelectSlots) {
    Frame();
    ASSERT_TRUE(device.Press("2"));
    Frame();
    EXPECT_EQ(gc->itemSelected, 1);
    EXPECT_FLOAT_EQ(Marker(), -57.0f);
    // Wheel up moves left, down moves right.
    ASSERT_TRUE(device.SetAxis("Mouse ScrollWheel", 0.1f));
    Frame();
    EXPECT_EQ(gc->itemSelected, 0);
    ASSERT_TRUE(device.SetAxis("Mouse ScrollWheel", -0.1f));
    // The axis keeps its value between frames and each frame moves one slot, so two frames go from
    // 0 through 1 to 2.
    Frame(2);
    EXPECT_EQ(gc->itemSelected, 2);
}

TEST_F(InventoryTest, LosingASlotEmptiesItsPictureAndName) {
    Frame();
    gc->LoseItem(0);
    EXPECT_EQ(gc->item[0], 0);
    EXPECT_EQ(Slot(0), "item0");
    EXPECT_EQ(gc->itemText->text, "Nothing");
}

// Valid ids run from 0 to 10 and valid slots from 0 to 2; the calls try values just outside both
// ends. Slots 1 and 2 are empty here, so a wrongly accepted id would show up in the array.
TEST_F(InventoryTest, IdsOutsideTheTableChangeNothing) {
    Frame();
    gc->CollectItem(11);
    gc->CollectItem(-1);
    gc->LoseItem(3);
    gc->LoseItem(-1);
    EXPECT_EQ(gc->item, (std::array<int, 3>{5, 0, 0}));
    EXPECT_EQ(gc->itemText->text, "Quarter");
}

TEST_F(InventoryTest, NamesFollowTheItemTable) {
    // The position in this list is the item id, so Quarter must stay at index 5. A new item needs
    // both an entry here and a higher bound in the loop below.
    const std::vector<std::string> names{"Nothing",
                                         "Energy flavored Duder Bar",
                                         "Yellow Door Lock",
                                         "Principal's Keys",
                                         "ZERUR",
                                         "Quarter",
                                         "Obrik Anti Hearing and Disorienting Tape",
                                         "Alarm Clock",
                                         "DU-DeRadiv (Door Type)",
                                         "Safety Scissors",
                                         "Dov Ed' Ozuvo"};
    for (int id = 0; id < 11; ++id)
        EXPECT_EQ(gc->ItemName(id), names[static_cast<std::size_t>(id)]);
}

}  // namespace game::test
