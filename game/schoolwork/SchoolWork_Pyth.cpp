#include "game/schoolwork/SchoolWork_Pyth.h"

#include "engine/core/Context.h"
#include "engine/core/Inspector.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace game {

void SchoolWork_Pyth::Inspect(engine::Inspector& in) {
    in.Field("answer", answer);
    in.Field("answerRight", answerRight);
    InspectFrame(in);
}

void SchoolWork_Pyth::ReadTyping() {
    const engine::Input* input = context().input;
    if (!answer) return;
    // Each letter replaces the whole answer with the frame's typed text, so its case follows
    // the keyboard's shift state.
    for (int k = static_cast<int>(engine::Key::A); k <= static_cast<int>(engine::Key::Z); ++k) {
        if (input->GetTypedKeyDown(static_cast<engine::Key>(k)))
            answer->text = input->inputString();
    }
    if (!input->GetTypedKeyDown(engine::Key::Z) && input->GetKeyDown(engine::Key::Backspace)) {
        answer->text = "_";
    }
}

bool SchoolWork_Pyth::AnswerIsRight() const {
    return answer && answer->text == answerRight;
}

}  // namespace game
