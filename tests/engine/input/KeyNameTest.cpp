/*
 * Checks the lookups between keys, their names and typed characters, in both directions where
 * there are two.
 */
#include <gtest/gtest.h>

#include "engine/input/Key.h"

namespace engine {
namespace {

TEST(KeyNameTest, EveryKeyHasAUniqueNameThatLeadsBackToIt) {
    // Starts at 1, so value 0 is left out. Two keys sharing a name would fail here, since the
    // lookup can lead back to only one of them.
    for (std::size_t i = 1; i < kKeyCount; ++i) {
        const Key key = static_cast<Key>(i);
        const std::string_view name = KeyName(key);
        ASSERT_FALSE(name.empty()) << "key " << i;
        EXPECT_EQ(KeyFromName(name), key) << name;
    }
}

TEST(KeyNameTest, NamesTheGameUsesResolve) {
    // "enter" means the keypad's key and "return" the main one; case is ignored.
    const std::pair<std::string_view, Key> cases[] = {
        {"return", Key::Return},
        {"enter", Key::KeypadEnter},
        {"Return", Key::Return},
        {"space", Key::Space},
        {"backspace", Key::Backspace},
        {"y", Key::Y},
        {"N", Key::N},
        {"1", Key::Alpha1},
        {"[1]", Key::Keypad1},
        {"escape", Key::Escape},
        {"esc", Key::Escape},
        {"tab", Key::Tab},
        {"up", Key::UpArrow},
        {"left arrow", Key::LeftArrow},
        {"left shift", Key::LeftShift},
        {"keypad enter", Key::KeypadEnter},
    };
    for (const auto& [name, key] : cases) EXPECT_EQ(KeyFromName(name), key) << name;
    // Names of mouse buttons and controls are not key names.
    for (std::string_view bad : {"", "none", "hyper", "mouse 0", "Fire1"})
        EXPECT_FALSE(KeyFromName(bad).has_value()) << bad;
}

TEST(KeyNameTest, CharactersMapToTheirLetterAndDigitKeys) {
    EXPECT_EQ(KeyForCharacter('a'), Key::A);
    EXPECT_EQ(KeyForCharacter('Z'), Key::Z);
    EXPECT_EQ(KeyForCharacter('0'), Key::Alpha0);
    EXPECT_EQ(KeyForCharacter('9'), Key::Alpha9);
    // '\xc3' is negative where char is signed, so it must not be used as a table index unchecked.
    for (char c : {' ', '-', '.', '\n', '\xc3'}) EXPECT_EQ(KeyForCharacter(c), Key::Unknown);
}

}  // namespace
}  // namespace engine
