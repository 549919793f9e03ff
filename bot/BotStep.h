#pragma once

#include <string>

namespace bot {

/// One input of a sequence the bot plays a frame apart: a click on an interface element, a
/// typed text or a pressed key.
struct BotStep {
    enum class Kind { Click, Type, Press };
    Kind kind = Kind::Press;
    std::string what;
};

}  // namespace bot
