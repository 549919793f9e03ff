/*
 * Formats a map error as one line of text.
 */
#include "content/levels/MapError.h"

namespace game {

std::string MapError::Format() const {
    return file + ":" + std::to_string(pos.line) + ":" + std::to_string(pos.column) + ": " +
           message;
}

}  // namespace game
