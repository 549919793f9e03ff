/*
 * Copies one frame's input into the form the interface reads. Pointer, typed text and most editing
 * keys come from the input's interface snapshot; Delete, Home, End and Shift are asked of the key
 * state directly.
 */
#include "engine/app/InterfaceBridge.h"

#include "engine/input/Input.h"

namespace engine {

UiInput InterfaceInputFrom(const Input& input) {
    const InterfaceInput& in = input.interfaceInput();
    UiInput out;
    out.pointerPosition = in.pointer;
    // A locked pointer turns the player; it points at nothing on the interface.
    out.pointerPresent = !input.cursorLocked();
    out.primaryHeld = in.pointerHeld;
    out.primaryPressed = in.pointerPressed;
    out.primaryReleased = in.pointerReleased;
    out.typedText = in.text;
    out.backspace = in.backspacePressed;
    out.deleteKey = input.GetKeyDown(Key::Delete);
    out.submit = in.returnPressed;
    out.tab = in.tabPressed;
    out.escape = in.escapePressed;
    out.left = in.leftPressed;
    out.right = in.rightPressed;
    out.up = in.upPressed;
    out.down = in.downPressed;
    out.home = input.GetKeyDown(Key::Home);
    out.end = input.GetKeyDown(Key::End);
    // Shift is read with GetKey, not GetKeyDown, because it modifies other keys for as long as it
    // is down.
    out.shiftHeld = input.GetKey(Key::LeftShift) || input.GetKey(Key::RightShift);
    return out;
}

}  // namespace engine
