#pragma once

#include <string>

namespace engine {
class Input;
}  // namespace engine

namespace game {

class GameControllerScript;

/// The three item slots of the controller: collecting into the first empty slot, losing a
/// slot, moving the selection and keeping every slot picture, the marker and the name shown
/// in step with `item` and `itemSelected`.
class ItemInventory {
public:
    explicit ItemInventory(GameControllerScript& gc) : gc_(gc) {}

    /// Ids outside 0..10 are refused with a log line.
    void Collect(int id);
    /// Slots outside 0..2 are refused with a log line.
    void Lose(int slot);
    void LoseSelected();
    void SelectNext();
    void SelectPrevious();
    void ShowSelection();
    void ShowName();
    /// The wheel and the keys 1 to 3, while time runs.
    void HandleKeys(const engine::Input& input);

    /// The name of item `id`; "" outside 0..10.
    static std::string Name(const GameControllerScript& gc, int id);
    /// The marker's x for `slot`, clamped to 0..2 [canvas units].
    static int MarkerOffset(const GameControllerScript& gc, int slot);

private:
    void SetSlotPicture(int slot, int id);
    void PlaceMarker();

    GameControllerScript& gc_;
};

}  // namespace game
