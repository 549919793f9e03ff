/*
 * Counts an answer right only if the field exists and its text matches.
 */
#include "game/schoolwork/NumberAnswerTask.h"

namespace game {

bool NumberAnswerTask::AnswerIsRight() const {
    return TypedEquals(playerAnswer.get(), answer);
}

}  // namespace game
