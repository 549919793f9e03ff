/*
 * Keeps the controller's `item` array and the display agreeing: the slot pictures, the marker and
 * the name text. A change goes to the controller's state first and the display is then redrawn
 * from it, so nothing is cached here. Id 0 stands for an empty slot.
 */
#include "game/control/ItemInventory.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Context.h"
#include "engine/input/Input.h"
#include "game/control/GameControllerScript.h"

namespace game {

namespace {

constexpr int kSlotCount = GameControllerScript::kSlotCount;

bool IsSlot(int slot) {
    return slot >= 0 && slot < kSlotCount;
}

std::size_t Index(int value) {
    // A negative value would wrap to a huge index, so callers check or clamp the range first.
    return static_cast<std::size_t>(value);
}

}  // namespace

void ItemInventory::Collect(int id) {
    if (id < 0 || id >= GameControllerScript::kItemCount) {
        gc_.context().log.Warning("CollectItem: no item " + std::to_string(id) + " (ids 0..10)");
        return;
    }
    // The selected slot is the fallback for a full inventory: with {4, 7, 1} and slot 1 selected,
    // collecting 9 gives {4, 9, 1} and the 7 is lost. With {4, 0, 0} the loop picks slot 1
    // whatever is selected.
    int slot = gc_.itemSelected;
    for (int i = 0; i < kSlotCount; ++i) {
        if (gc_.item[Index(i)] == 0) {
            slot = i;
            break;
        }
    }
    if (!IsSlot(slot)) return;
    gc_.item[Index(slot)] = id;
    SetSlotPicture(slot, id);
    ShowName();
}

void ItemInventory::Lose(int slot) {
    if (!IsSlot(slot)) {
        gc_.context().log.Warning("LoseItem: no slot " + std::to_string(slot) + " (slots 0..2)");
        return;
    }
    gc_.item[Index(slot)] = 0;
    SetSlotPicture(slot, 0);
    ShowName();
}

void ItemInventory::LoseSelected() {
    Lose(gc_.itemSelected);
}

void ItemInventory::SelectNext() {
    gc_.itemSelected += 1;
    if (gc_.itemSelected >= kSlotCount) gc_.itemSelected = 0;
    ShowSelection();
}

void ItemInventory::SelectPrevious() {
    gc_.itemSelected -= 1;
    // Stepping left from slot 0 gives -1, which wraps to slot 2.
    if (gc_.itemSelected < 0) gc_.itemSelected = kSlotCount - 1;
    ShowSelection();
}

void ItemInventory::ShowSelection() {
    PlaceMarker();
    ShowName();
}

void ItemInventory::ShowName() {
    if (!gc_.itemText || !IsSlot(gc_.itemSelected)) return;
    gc_.itemText->text = Name(gc_, gc_.item[Index(gc_.itemSelected)]);
}

void ItemInventory::HandleKeys(const engine::Input& input) {
    const bool timeRuns = gc_.TimeScale() != 0.0f;
    const float wheel = input.GetAxis("Mouse ScrollWheel");
    // Turning the wheel up moves the selection left.
    if (wheel > 0.0f && timeRuns) {
        SelectPrevious();
    } else if (wheel < 0.0f && timeRuns) {
        SelectNext();
    }
    // The number keys are read after the wheel, so a key pressed in the same frame has the last
    // word.
    if (!timeRuns) return;
    // Sized by kSlotCount but filled by hand, so a larger count needs more keys listed here.
    constexpr std::array<engine::Key, kSlotCount> slotKeys{engine::Key::Alpha1, engine::Key::Alpha2,
                                                           engine::Key::Alpha3};
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (input.GetKeyDown(slotKeys[Index(slot)])) {
            gc_.itemSelected = slot;
            ShowSelection();
            return;
        }
    }
}

std::string ItemInventory::Name(const GameControllerScript& gc, int id) {
    if (id < 0 || id >= GameControllerScript::kItemCount) return "";
    return gc.itemNames[Index(id)];
}

int ItemInventory::MarkerOffset(const GameControllerScript& gc, int slot) {
    return gc.itemSelectOffset[Index(std::clamp(slot, 0, kSlotCount - 1))];
}

void ItemInventory::SetSlotPicture(int slot, int id) {
    const auto& picture = gc_.itemSlot[Index(slot)];
    if (!picture) return;
    const std::size_t index = Index(id);
    // A texture list shorter than the item table clears the picture instead of reading past its
    // end.
    picture->texture = index < gc_.itemTextures.size() ? gc_.itemTextures[index] : nullptr;
}

void ItemInventory::PlaceMarker() {
    if (!gc_.itemSelect || !IsSlot(gc_.itemSelected)) return;
    const auto x = static_cast<float>(gc_.itemSelectOffset[Index(gc_.itemSelected)]);
    gc_.itemSelect->anchoredPosition = {x, GameControllerScript::kItemSelectY};
}

}  // namespace game
