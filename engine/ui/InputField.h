#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// A one-line text entry. It takes the typed text of the frame in the interface stage while it
/// has the focus; focus comes from a click, Tab or ActivateInputField (which takes effect for
/// typing from the next frame's interface stage). Return ends the edit and submits.
class InputField : public Selectable {
public:
    /// What may be typed; the schoolwork fields use Standard, which takes any character.
    enum class ContentType {
        Standard,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin
    };
    /// The platform's on-screen keyboard to show while focused; None (-1) shows none.
    enum class KeyboardType {
        None = -1,
        Default = 0,
        AsciiCapable,
        NumbersAndPunctuation,
        Url,
        NumberPad,
        PhonePad,
        NamePhonePad,
        EmailAddress,
        Social = 9,
        Search,
        DecimalPad
    };
    friend constexpr std::array<ContentType, 8> FieldEnumValues(ContentType /*unused*/) {
        using enum ContentType;
        return {Standard, IntegerNumber, DecimalNumber, Alphanumeric,
                Name,     EmailAddress,  Password,      Pin};
    }
    friend constexpr std::array<KeyboardType, 12> FieldEnumValues(KeyboardType /*unused*/) {
        using enum KeyboardType;
        return {None,         Default,   AsciiCapable, NumbersAndPunctuation,
                Url,          NumberPad, PhonePad,     NamePhonePad,
                EmailAddress, Social,    Search,       DecimalPad};
    }

    std::string_view TypeName() const override { return "InputField"; }
    void Inspect(Inspector& in) override;
    void OnDisable() override;
    void UpdateVisuals() override;
    void OnPointerDown(Vec2 position) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnKeys(const InterfaceInput& input) override;
    bool TakesNavigationKeys() const override { return focused_; }

    /// The label that shows the text.
    Ref<Text> textComponent;
    /// Shown while the text is empty.
    Ref<Graphic> placeholder;
    /// Most characters the text may hold; 0 for no limit.
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    KeyboardType keyboardType = KeyboardType::Default;
    bool readOnly = false;
    /// Seconds the caret shows, then hides; 0 keeps it shown.
    float caretBlinkRate = 0.85f;
    /// [canvas units]
    float caretWidth = 1.0f;
    UiEventOf<std::string> onValueChanged;
    /// The edit ended (Return, Escape, focus lost), with the text.
    UiEventOf<std::string> onEndEdit;
    /// Return pressed, after onEndEdit.
    UiEventOf<std::string> onSubmit;

    const std::string& text() const { return text_; }
    /// Cut at the character limit; the caret goes to the end; listeners hear a change.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    /// Code points before the caret.
    std::size_t caretPosition() const { return caret_; }
    void SetCaretPosition(std::size_t position);

private:
    void Assign(std::string value, bool sendCallback);
    void Insert(std::string_view typed);
    bool Accepts(char32_t c, const std::u32string& before, const std::u32string& after) const;
    void Backspace();
    void DeleteForward();
    std::string DisplayText() const;
    void Changed();

    std::u32string chars_;
    std::string text_;
    std::string textAtFocus_;
    std::size_t caret_ = 0;
    bool focused_ = false;
    double focusTime_ = 0.0;
};

}  // namespace engine
