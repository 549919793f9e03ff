/*
 * Edits one line of text held twice: chars_ as code points, where the caret is an index, and text_
 * as the UTF-8 that listeners and callers get. Each edit changes chars_ and then encodes text_
 * again, so the two must not be set apart. Focus starts in ActivateInputField and ends in
 * DeactivateInputField, which sends onEndEdit; OnKeys does nothing outside that span.
 * UpdateVisuals copies the state to the label and placeholder.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Context.h"
#include "engine/core/Inspector.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

// Covers the control ranges on both sides of printable ASCII, so a pasted line break or tab does
// not enter the one-line text.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}
bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

std::string Encode(const std::u32string& chars) {
    std::string out;
    out.reserve(chars.size());
    for (char32_t c : chars) AppendUtf8(out, c);
    return out;
}

}  // namespace

void InputField::Inspect(Inspector& in) {
    InspectSelectable(in);
    // Goes through SetText, so a value set here is cut at the limit and reported like any other; a
    // value that is not a string is refused.
    in.Computed(
        "text", [this] { return FieldValue{text_}; },
        [this](const FieldValue& v) {
            const auto* s = std::get_if<std::string>(&v);
            if (s == nullptr) return false;
            SetText(*s);
            return true;
        });
    in.Field("textComponent", textComponent);
    in.Field("placeholder", placeholder);
    in.Field("characterLimit", characterLimit);
    in.Field("contentType", contentType);
    in.Field("keyboardType", keyboardType);
    in.Field("readOnly", readOnly);
    in.Field("caretBlinkRate", caretBlinkRate);
    in.Field("caretWidth", caretWidth);
    in.ReadOnly("isFocused", focused_);
    in.Field("onValueChanged", onValueChanged);
    in.Field("onEndEdit", onEndEdit);
    in.Field("onSubmit", onSubmit);
    in.Operation("ActivateInputField", this, &InputField::ActivateInputField);
    in.Operation("DeactivateInputField", this, &InputField::DeactivateInputField);
}

void InputField::SetText(std::string value) {
    Assign(std::move(value), true);
}

void InputField::SetTextWithoutNotify(std::string value) {
    Assign(std::move(value), false);
}

// The limit counts code points, not bytes, so "é" counts once. Unlike Insert, this checks neither
// contentType nor readOnly.
void InputField::Assign(std::string value, bool sendCallback) {
    std::vector<char32_t> decoded = DecodeUtf8(value);
    if (characterLimit > 0 && decoded.size() > static_cast<std::size_t>(characterLimit)) {
        decoded.resize(static_cast<std::size_t>(characterLimit));
    }
    std::u32string chars(decoded.begin(), decoded.end());
    // The same text again leaves the caret where it is and sends no event.
    if (chars == chars_) return;
    chars_ = std::move(chars);
    text_ = Encode(chars_);
    // The game appends keypad digits this way; typing carries on after them.
    caret_ = chars_.size();
    if (sendCallback) onValueChanged.Invoke(text_);
}

void InputField::SetCaretPosition(std::size_t position) {
    caret_ = std::min(position, chars_.size());
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    // Set before Select, so that a call coming back through OnSelect stops at the check above.
    focused_ = true;
    caret_ = chars_.size();
    // Kept for Escape, which puts this text back.
    textAtFocus_ = text_;
    focusTime_ = context().time.unscaledTime();
    Select();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again does not cause a
    // second onEndEdit.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnPointerDown(Vec2 position) {
    Selectable::OnPointerDown(position);
    ActivateInputField();
    // Must follow activation, which moves the caret to the end.
    if (focused_ && textComponent) SetCaretPosition(textComponent->CaretIndexAt(position.x));
}

// Order matters: Escape drops the frame's other keys, edits come before caret moves, and Return
// comes after both, so it submits what was typed in the same frame.
void InputField::OnKeys(const InterfaceInput& in) {
    if (!focused_) return;
    if (in.escape) {
        // Restored before the edit ends, so onEndEdit carries the old text.
        Assign(textAtFocus_, true);
        DeactivateInputField();
        return;
    }
    if (!readOnly) {
        Insert(in.typedText);
        if (in.backspace) Backspace();
        if (in.deleteKey) DeleteForward();
    }
    if (in.left && caret_ > 0) --caret_;
    if (in.right && caret_ < chars_.size()) ++caret_;
    if (in.home) caret_ = 0;
    if (in.end) caret_ = chars_.size();
    if (in.submit) {
        DeactivateInputField();
        onSubmit.Invoke(text_);
        return;
    }
    if (in.tab) ui().FocusNextField(*this, in.shiftHeld);
}

bool InputField::Accepts(char32_t c, const std::u32string& before,
                         const std::u32string& after) const {
    const bool atStart = before.empty();
    // With "-5" and the caret at 0, signed_ is true and a second minus is refused.
    const bool signed_ = (!before.empty() && before.front() == U'-') ||
                         (atStart && !after.empty() && after.front() == U'-');
    switch (contentType) {
        case ContentType::IntegerNumber:
            return IsDigit(c) || (c == U'-' && atStart && !signed_);
        case ContentType::DecimalNumber:
            // One point in the whole text, on either side of the caret; a comma is refused.
            if (c == U'.')
                return before.find(U'.') == std::u32string::npos &&
                       after.find(U'.') == std::u32string::npos;
            return IsDigit(c) || (c == U'-' && atStart && !signed_);
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsLetter(c);
        case ContentType::Name:
            // Everything from U+00C0 up passes, which lets in accented and non-Latin letters.
            return IsLetter(c) || c == U' ' || c == U'\'' || c == U'-' || c >= 0xC0;
        case ContentType::EmailAddress:
            return IsDigit(c) || IsLetter(c) ||
                   std::u32string_view(U"@.!#$%&'*+-/=?^_`{|}~").find(c) !=
                       std::u32string_view::npos;
        default:
            return true;
    }
}

void InputField::Insert(std::string_view typed) {
    if (typed.empty()) return;
    const std::size_t limit = characterLimit > 0 ? static_cast<std::size_t>(characterLimit)
                                                 : std::numeric_limits<std::size_t>::max();
    // Only this part grows, and Accepts sees it with the characters taken so far: pasting "1.2.3"
    // into an empty DecimalNumber field gives "1.23".
    std::u32string before = chars_.substr(0, caret_);
    const std::u32string after = chars_.substr(caret_);
    // Built in one pass, so a long paste costs its length, not its length squared; what does
    // not fit under the limit is dropped and the text already there stays.
    for (char32_t c : DecodeUtf8(typed)) {
        if (before.size() + after.size() >= limit) break;
        if (IsControl(c) || !Accepts(c, before, after)) continue;
        before.push_back(c);
    }
    // Nothing was accepted, so no event is sent.
    if (before.size() == caret_) return;
    caret_ = before.size();
    chars_ = before + after;
    Changed();
}

void InputField::Backspace() {
    if (caret_ == 0) return;
    // The caret steps back first: at 3 it becomes 2, and the character at index 2 goes.
    chars_.erase(--caret_, 1);
    Changed();
}

void InputField::DeleteForward() {
    if (caret_ >= chars_.size()) return;
    chars_.erase(caret_, 1);
    Changed();
}

void InputField::Changed() {
    text_ = Encode(chars_);
    onValueChanged.Invoke(text_);
}

std::string InputField::DisplayText() const {
    if (contentType == ContentType::Password || contentType == ContentType::Pin) {
        // One star per code point, not per byte, so the caret index also fits the masked text.
        return std::string(chars_.size(), '*');
    }
    return text_;
}

void InputField::UpdateVisuals() {
    Selectable::UpdateVisuals();
    if (Graphic* p = placeholder.get()) p->SetVisibility(chars_.empty() ? 1.0f : 0.0f);
    Text* label = textComponent.get();
    if (label == nullptr) return;
    label->text = DisplayText();
    Text::EditorView view;
    view.active = true;
    view.caret = caret_;
    // Counted from the moment of focus, so the caret starts out shown. At a rate of 0.85 the cycle
    // is 1.7 s: after 1.0 s it is hidden, after 2.0 s (0.3 into the next cycle) shown.
    const double since = context().time.unscaledTime() - focusTime_;
    view.showCaret = focused_ && (caretBlinkRate <= 0.0f ||
                                  std::fmod(since, 2.0 * caretBlinkRate) < caretBlinkRate);
    view.caretWidth = caretWidth;
    view.caretColor = label->color;
    label->SetEditorView(view);
}

}  // namespace engine
