/*
 * Drives two input fields through a test scene and checks focus, typing, editing keys, filters,
 * limits and events. Input set in scene.next is delivered by the following Frame and lasts for
 * that frame only, so a key is set again for each press; Type delivers its text in one call.
 * Typing reaches only the focused field, so tests first click a field or call ActivateInputField.
 * The hook lets a test act from inside the world's update.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace engine::test {
namespace {

class InputFieldTest : public ::testing::Test {
protected:
    InputFieldTest() {
        answer = &MakeField("Answer", {0.0f, 0.0f});
        other = &MakeField("Other", {0.0f, -100.0f});
        hook = &scene.ctx.world.CreateObject("Task").AddComponent<UpdateHook>();
        scene.Frame();
    }
    // The label is a child stretched over the field, and textComponent points to it; there the
    // field shows its text, as stars for a password. Fields made earlier come first in the Tab
    // order.
    InputField& MakeField(const std::string& name, Vec2 at) {
        GameObject& o = scene.ImageElement(name, at, {300.0f, 40.0f});
        GameObject& label = scene.Element(name + " Text", {0.0f, 0.0f}, {0.0f, 0.0f}, &o);
        label.GetComponent<RectTransform>()->StretchToParent();
        auto& field = o.AddComponent<InputField>();
        field.textComponent = &label.AddComponent<Text>();
        return field;
    }

    UiTestScene scene;
    InputField* answer = nullptr;
    InputField* other = nullptr;
    UpdateHook* hook = nullptr;
};

TEST_F(InputFieldTest, FocusedFieldTakesTypedTextAndBackspaceDeletesOne) {
    scene.Click(UiTestScene::Screen({0.0f, 0.0f}));
    ASSERT_TRUE(answer->isFocused());
    scene.Type("12");
    scene.Type("÷3");
    EXPECT_EQ(answer->text(), "12÷3");
    scene.next.backspace = true;
    scene.Frame();
    EXPECT_EQ(answer->text(), "12÷");
    scene.next.backspace = true;
    // The division sign takes two bytes in UTF-8, and one backspace has to remove both.
    scene.Frame();
    EXPECT_EQ(answer->text(), "12");
    EXPECT_EQ(other->text(), "");
}

TEST_F(InputFieldTest, FieldWithoutFocusTakesNothing) {
    scene.Type("5");
    scene.next.backspace = true;
    scene.Frame();
    EXPECT_EQ(answer->text(), "");
    // Setting text from code works without focus; only typing needs it.
    answer->SetText("9");
    scene.Type("5");
    EXPECT_EQ(answer->text(), "9");
}

TEST_F(InputFieldTest, FieldFocusedDuringUpdateTakesTypingFromTheNextFrame) {
    hook->onUpdate = [this] {
        answer->SetText("");
        answer->ActivateInputField();
        // Runs once; otherwise the next frame's update would empty the text again.
        hook->onUpdate = nullptr;
    };
    scene.Type("x");  // the key that opened the task
    EXPECT_TRUE(answer->isFocused());
    EXPECT_EQ(answer->text(), "");
    scene.Type("7");
    EXPECT_EQ(answer->text(), "7");
}

TEST_F(InputFieldTest, ClickedFieldTakesTheTypingOfTheSameFrame) {
    scene.MoveTo(UiTestScene::Screen({0.0f, 0.0f}));
    scene.Press();
    // Set by hand so that the press and the text arrive in the same Frame.
    scene.next.typedText = "4";
    scene.Frame();
    EXPECT_EQ(answer->text(), "4");
}

TEST_F(InputFieldTest, AnyCharacterCanBeTypedInAStandardField) {
    answer->ActivateInputField();
    for (const char* typed : {" 7", "7.0", "0.6666667", "-3", "07", "2 + 2 ÷ ½", "Ωµ✓"}) {
        answer->SetText("");
        scene.Type(typed);
        EXPECT_EQ(answer->text(), typed);
    }
}

TEST_F(InputFieldTest, ContentTypesFilterWhatIsTyped) {
    struct Case {
        InputField::ContentType type;
        const char* typed;
        const char* kept;
    };
    using C = InputField::ContentType;
    // In the integer row a minus counts only at the front, and the point and letter drop out:
    // "-1-2.5a" leaves "-125". The decimal row also keeps the first point. The standard row's
    // literal is split because the hex escape would otherwise swallow the "d".
    const Case cases[] = {{C::IntegerNumber, "-1-2.5a", "-125"},
                          {C::DecimalNumber, "-1.2.5-", "-1.25"},
                          {C::Pin, "12ab34", "1234"},
                          {C::Alphanumeric, "a b_c9", "abc9"},
                          {C::Standard,
                           "a\tb\nc\x7f"
                           "d",
                           "abcd"},
                          {C::Password, "se cret", "se cret"}};
    answer->ActivateInputField();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        answer->contentType = c.type;
        answer->SetText("");
        scene.Type(c.typed);
        EXPECT_EQ(answer->text(), c.kept);
    }
    // The last case leaves the seven characters of "se cret" in a password field, and this frame
    // refreshes the label. The stars are only shown: text() returned the real characters.
    scene.Frame();
    EXPECT_EQ(answer->textComponent->text, "*******");  // a password shows as stars
}

TEST_F(InputFieldTest, LongPasteIsCutAtTheLimitAndKeepsWhatWasThere) {
    answer->characterLimit = 20;
    answer->ActivateInputField();
    scene.Type("ab");
    scene.Type(std::string(10000, '9'));
    // Two characters were there, so 18 of the pasted 10000 fit under the limit of 20.
    EXPECT_EQ(answer->text(), "ab" + std::string(18, '9'));
    scene.Type("more");
    EXPECT_EQ(answer->text().size(), 20u);

    // A limit of 0 means no limit.
    answer->characterLimit = 0;
    answer->SetText("");
    std::string paste;
    for (int i = 0; i < 10000; ++i) paste += static_cast<char>('a' + i % 26);
    paste += "\xff\xfe";  // broken UTF-8 arrives as replacement characters, not a crash
    scene.Type(paste);
    EXPECT_EQ(answer->text().substr(0, 10000), paste.substr(0, 10000));
    OverlayBatch batch;
    scene.ui.BuildOverlay(batch);
    EXPECT_FALSE(batch.draws.empty());
    // The caret counts characters, not bytes: 10000 letters plus one replacement for each of the
    // two broken bytes.
    EXPECT_EQ(answer->caretPosition(), 10002u);
}

TEST_F(InputFieldTest, SetTextIsCutAtTheLimitToo) {
    answer->characterLimit = 3;
    answer->SetText("0.6666667");
    EXPECT_EQ(answer->text(), "0.6");
}

TEST_F(InputFieldTest, ReturnEndsTheEditAndSubmits) {
    std::vector<std::string> heard;
    answer->onEndEdit.AddListener([&](std::string s) { heard.push_back("end " + s); });
    answer->onSubmit.AddListener([&](std::string s) { heard.push_back("submit " + s); });
    answer->ActivateInputField();
    scene.next.typedText = "42";
    scene.next.submit = true;
    scene.Frame();
    EXPECT_FALSE(answer->isFocused());
    // The typed text is taken in before Return acts, so both listeners hear "42", the end of the
    // edit first.
    EXPECT_EQ(heard, (std::vector<std::string>{"end 42", "submit 42"}));
    scene.Type("1");
    EXPECT_EQ(answer->text(), "42");
}

TEST_F(InputFieldTest, EscapeRestoresTheTextFromBeforeTheEdit) {
    answer->SetText("5");
    answer->ActivateInputField();
    // The field now holds "555", so Escape has something to undo.
    scene.Type("55");
    scene.next.escape = true;
    scene.Frame();
    EXPECT_EQ(answer->text(), "5");
    EXPECT_FALSE(answer->isFocused());
}

TEST_F(InputFieldTest, TabMovesTheFocusToTheNextField) {
    answer->ActivateInputField();
    scene.next.tab = true;
    scene.Frame();
    EXPECT_FALSE(answer->isFocused());
    EXPECT_TRUE(other->isFocused());
    EXPECT_EQ(scene.ui.focusedField(), other);
    scene.Type("8");
    EXPECT_EQ(other->text(), "8");
    // From the last field Tab wraps round to the first.
    scene.next.tab = true;
    scene.Frame();
    EXPECT_TRUE(answer->isFocused());
}

TEST_F(InputFieldTest, CaretKeysEditInTheMiddle) {
    answer->ActivateInputField();
    scene.Type("1234");
    // Two steps left put the caret between 2 and 3. Backspace then removes the 2 before it, Delete
    // the 3 after it, and Home moves it to the front for the minus.
    for (int i = 0; i < 2; ++i) {
        scene.next.left = true;
        scene.Frame();
    }
    scene.next.backspace = true;
    scene.Frame();
    EXPECT_EQ(answer->text(), "134");
    scene.next.deleteKey = true;
    scene.Frame();
    EXPECT_EQ(answer->text(), "14");
    scene.next.home = true;
    scene.Frame();
    scene.Type("-");
    EXPECT_EQ(answer->text(), "-14");
}

TEST_F(InputFieldTest, OnScreenKeyboardFollowsTheFocusedField) {
    EXPECT_FALSE(scene.ui.onScreenKeyboard().has_value());
    answer->keyboardType = InputField::KeyboardType::NumberPad;
    answer->ActivateInputField();
    // No frame runs in between: the answer follows the focused field's current setting.
    EXPECT_EQ(scene.ui.onScreenKeyboard(), InputField::KeyboardType::NumberPad);
    // A value of -1 asks for no keyboard, even though the field keeps the focus.
    answer->keyboardType = static_cast<InputField::KeyboardType>(-1);
    EXPECT_FALSE(scene.ui.onScreenKeyboard().has_value());
}

TEST_F(InputFieldTest, InactiveOrNonInteractableFieldCannotTakeTheFocus) {
    answer->interactable = false;
    answer->ActivateInputField();
    EXPECT_FALSE(answer->isFocused());
    answer->interactable = true;
    answer->ActivateInputField();
    // Deactivating the object takes the focus away at once, before any frame runs.
    answer->gameObject().SetActive(false);
    EXPECT_FALSE(answer->isFocused());
    scene.Type("3");
    EXPECT_EQ(answer->text(), "");
}

}  // namespace
}  // namespace engine::test
