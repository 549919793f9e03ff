/*
 * Runs one learning game from its first problem to its closing. NewProblem moves the count on and
 * asks; a submitted answer goes through CheckAnswer to AnswerRight or AnswerWrong, and both call
 * NewProblem again. Once the count passes the last problem, Close writes a remark and sets the
 * delay that Update counts down to ExitGame. The spoken lines wait in a queue that Update feeds to
 * the audio source whenever it is silent.
 */
#include "game/teacher/MathGameScript.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/NumberText.h"
#include "engine/input/Input.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/Switches.h"
#include "game/Wiring.h"
#include "game/control/GameControllerScript.h"
#include "game/rules/GameRules.h"
#include "game/teacher/LearningProblems.h"
#include "game/teacher/ObrikScript.h"
#include "game/teacher/TellTeacher.h"
#include "game/teacher/VoiceQueue.h"

namespace game {

namespace {

constexpr int kMinusKey = -1;
constexpr float kLargestDigit = 9.0f;
constexpr float kSmallestGarbled = 1.0f;
constexpr float kLargestGarbled = 9999.0f;
constexpr float kFailedNotebookPriority = 7.0f;
constexpr float kWrongAnger = 1.0f;
constexpr float kWrongTempAnger = 0.25f;
constexpr float kPerfectCalm = -1.0f;
// The closing delay ends within a microsecond of 0, as the engine's own waits do, so 300
// frames of 1/60 s are five seconds.
constexpr float kCloseTolerance = 1e-6f;
const engine::Vec3 kOutOfView{-1000.0f, -1000.0f, 0.0f};

// TryAccessCode compares these with the whole typed answer, so one digit too many or too few is no
// match.
const std::string kAccessTestRoom = "46290";
const std::string kAccessCeiling = "27194863";

template <class Clips>
const std::shared_ptr<engine::AudioClip>& At(const Clips& clips, int index) {
    // The caller must keep the index inside the array; the cast only turns int into the array's
    // size type.
    return clips[static_cast<std::size_t>(index)];
}

}  // namespace

void MathGameScript::Inspect(engine::Inspector& in) {
    in.Field("gc", gc);
    in.Field("obrikScript", obrikScript);
    in.Field("playerPosition", playerPosition);
    in.Field("mathGame", mathGame);
    in.Field("results", results);
    in.Field("correct", correct);
    in.Field("incorrect", incorrect);
    in.Field("playerAnswer", playerAnswer);
    in.Field("questionText", questionText);
    in.Field("questionText2", questionText2);
    in.Field("questionText3", questionText3);
    in.Field("obrikFeed", obrikFeed);
    in.Field("obrikFeedTransform", obrikFeedTransform);
    in.Field("obrik_plus", obrik_plus);
    in.Field("obrik_minus", obrik_minus);
    in.Field("obrik_times", obrik_times);
    in.Field("obrik_divided", obrik_divided);
    in.Field("obrik_equals", obrik_equals);
    in.Field("obrik_howto", obrik_howto);
    in.Field("obrik_intro", obrik_intro);
    in.Field("obrik_screech", obrik_screech);
    in.Field("obrik_numbers", obrik_numbers);
    in.Field("obrik_praises", obrik_praises);
    in.Field("obrik_problems", obrik_problems);
    in.Field("firstButton", firstButton);
    in.Field("endDelay", endDelay);
    in.Field("problem", problem);
    in.Field("audioInQueue", audioInQueue);
    in.Field("num1", num1);
    in.Field("num2", num2);
    in.Field("num3", num3);
    in.Field("sign", sign);
    in.Field("solution", solution);
    in.Field("hintText", hintText);
    in.Field("endlessHintText", endlessHintText);
    in.Field("questionInProgress", questionInProgress);
    in.Field("impossibleMode", impossibleMode);
    in.Field("joystickEnabled", joystickEnabled);
    in.Field("problemsWrong", problemsWrong);
    in.Field("audioQueue", audioQueue);
    in.Field("obrikAudio", obrikAudio);
    in.Operation("ButtonPress", this, &MathGameScript::ButtonPress);
    in.Operation("OKButton", this, &MathGameScript::OKButton);
    in.Operation("CheckAnswer", this, &MathGameScript::CheckAnswer);
    in.Operation("NewProblem", this, &MathGameScript::NewProblem);
    in.Operation("ExitGame", this, &MathGameScript::ExitGame);
    in.Operation("PlayQueue", this, &MathGameScript::PlayQueue);
    in.Operation("UnqueueAudio", this, &MathGameScript::UnqueueAudio);
    in.Operation("ClearAudioQueue", this, &MathGameScript::ClearAudioQueue);
}

void MathGameScript::Start() {
    if (Wired(*this, gc, "gc")) gc->ActivateLearningGame();
    // The introduction belongs to the game's first notebook only.
    if (Notebooks() == 1) {
        // Queued before NewProblem runs, so the introduction comes ahead of the first problem's
        // lines.
        QueueAudio(obrik_intro);
        QueueAudio(obrik_howto);
    }
    NewProblem();
    // Once the hunt is on the teacher is out there, not on the screen.
    if (Hunting() && obrikFeedTransform)
        obrikFeedTransform->transform().SetLocalPosition(kOutOfView);
}

void MathGameScript::Update() {
    Speak();
    // Typing is read before the confirm key, so a digit arriving in the same frame as Return still
    // counts.
    ReadTyping();
    if (ConfirmPressed() && questionInProgress) {
        // Cleared before the check, because CheckAnswer goes on to NewProblem, which sets it again
        // for the next question. Clearing it afterwards would shut the keyboard out of that
        // question.
        questionInProgress = false;
        CheckAnswer();
    }
    CountDownToClose();
}

void MathGameScript::Speak() {
    if (obrikAudio && obrikAudio->isPlaying()) {
        if (obrikFeed) obrikFeed->SetBool("talking", true);
        return;
    }
    // Once the hunt is on the queued lines are never heard.
    if (audioInQueue > 0 && !Hunting()) PlayQueue();
    // This also runs in the frame that starts a clip; the picture begins to talk in the next one,
    // when the clip is found playing.
    if (obrikFeed) obrikFeed->SetBool("talking", false);
}

void MathGameScript::ReadTyping() {
    const engine::Input* input = context().input;
    for (const char c : input->inputString()) {
        // Other characters are skipped here, since ButtonPress clears the answer on a value it
        // doesn't know.
        if (c >= '0' && c <= '9') ButtonPress(c - '0');
        if (c == '-') ButtonPress(kMinusKey);
    }
    if (input->GetKeyDown(engine::Key::Backspace)) {
        std::string answer = Answer();
        // pop_back on an empty string is undefined, so Backspace with nothing typed must do
        // nothing.
        if (!answer.empty()) answer.pop_back();
        SetAnswer(std::move(answer));
    }
}

bool MathGameScript::ConfirmPressed() const {
    const engine::Input* input = context().input;
    return input->GetKeyDown("return") || input->GetKeyDown("enter");
}

void MathGameScript::CountDownToClose() {
    // NewProblem leaves the count one past the last problem when the game is finished; until then
    // no delay runs.
    if (problem < rules::learningGameProblems + 1) return;
    // Unscaled time, because game time stands still while the learning game is open.
    endDelay -= context().time.unscaledDeltaTime();
    if (endDelay <= kCloseTolerance) ExitGame();
}

void MathGameScript::ButtonPress(int value) {
    if (value >= 0 && value <= 9) {
        SetAnswer(Answer() + engine::NumberText(value));
    } else if (value == kMinusKey) {
        // Added at the end like a digit, not a switch of sign, so a negative answer needs its
        // minus typed first.
        SetAnswer(Answer() + "-");
    } else {
        SetAnswer("");
    }
}

void MathGameScript::OKButton() {
    // Unlike the confirm key, the button doesn't look at questionInProgress; CheckAnswer itself
    // stops judging after the last problem.
    CheckAnswer();
}

void MathGameScript::NewProblem() {
    SetAnswer("");
    // From here on the count means the next question. ShowMark and GrowAngry need the number of
    // the one just answered, which is why both answer handlers call NewProblem last.
    ++problem;
    if (playerAnswer) playerAnswer->ActivateInputField();
    if (problem > rules::learningGameProblems) {
        Close();
        return;
    }
    QueueAudio(At(obrik_problems, problem - 1));
    // Without a controller the mode is empty, which IsImpossibleProblem matches to no normal
    // problem.
    const std::string mode = gc ? gc->mode : std::string();
    if (IsImpossibleProblem(mode, problem, Notebooks())) {
        AskImpossible();
    } else {
        AskNormal();
    }
}

void MathGameScript::AskNormal() {
    num1 = static_cast<float>(RoundedDraw(kLargestDigit));
    num2 = static_cast<float>(RoundedDraw(kLargestDigit));
    sign = RoundedDraw(1.0f);
    // The draws are whole numbers from 0 to 9, so they serve directly as indexes into the ten
    // number clips.
    QueueAudio(At(obrik_numbers, static_cast<int>(num1)));
    // The result can be negative: 3 and 5 with sign 1 give -2.
    solution = sign == 0 ? num1 + num2 : num1 - num2;
    if (questionText) questionText->text = NormalProblemText(problem, num1, num2, sign);
    // The clips are queued in reading order, for example problem one, 3, plus, 4, equals.
    QueueAudio(sign == 0 ? obrik_plus : obrik_minus);
    QueueAudio(At(obrik_numbers, static_cast<int>(num2)));
    QueueAudio(obrik_equals);
    questionInProgress = true;
}

void MathGameScript::AskImpossible() {
    // No solution is worked out here, so `solution` still holds the previous problem's result;
    // this flag is what keeps CheckAnswer from accepting it.
    impossibleMode = true;
    QueueAudio(obrik_screech);
    engine::Random& random = context().random;
    std::array<std::string, 3> lines;
    int firstSign = 0;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        num1 = random.Range(kSmallestGarbled, kLargestGarbled);
        num2 = random.Range(kSmallestGarbled, kLargestGarbled);
        num3 = random.Range(kSmallestGarbled, kLargestGarbled);
        sign = RoundedDraw(1.0f);
        // Each pass overwrites `sign`, but the clips queued below must match the first line, so
        // its sign is kept apart.
        if (line == 0) firstSign = sign;
        lines[line] = ImpossibleLineText(problem, num1, num2, num3, sign);
    }
    SetLines(lines[0], lines[1], lines[2]);
    // Only the first line is read, and it breaks up.
    if (firstSign == 0) {
        QueueAudio(obrik_plus);
        QueueAudio(obrik_screech);
        QueueAudio(obrik_times);
    } else {
        QueueAudio(obrik_divided);
        QueueAudio(obrik_screech);
        QueueAudio(obrik_plus);
    }
    QueueAudio(obrik_screech);
    QueueAudio(obrik_equals);
    questionInProgress = true;
}

void MathGameScript::Close() {
    // The delay is 0 by default, so without this the countdown would end at once and the remark
    // would hardly be seen. It stands before the switch because each case returns.
    endDelay = rules::learningGameCloseDelay;
    const std::string mode = gc ? gc->mode : std::string();
    switch (ChooseClosingRemark(Hunting(), mode, problemsWrong)) {
        case ClosingRemark::YouExist:
            if (questionText) questionText->text = "WOW! YOU EXIST!";
            return;
        case ClosingRemark::EndlessPraise:
            // The first line is enough: an impossible problem always counts as wrong, so in a
            // perfect game none has filled the other two.
            if (questionText)
                questionText->text = endlessHintText[static_cast<std::size_t>(RoundedDraw(1.0f))];
            return;
        case ClosingRemark::HeardThatBad:
            // A garbled third problem leaves text in the second and third lines, so they are
            // blanked here and for the hint below.
            SetLines("I HEAR MATH THAT BAD", "", "");
            TellTeacher(obrikScript, playerPosition, kFailedNotebookPriority);
            if (gc) gc->failedNotebooks += 1;
            return;
        case ClosingRemark::Hint:
            // The draw gives 0 or 1, one index for each of the two hints.
            SetLines(hintText[static_cast<std::size_t>(RoundedDraw(1.0f))], "", "");
            return;
    }
}

void MathGameScript::CheckAnswer() {
    const std::string answer = Answer();
    // Tried before the test for a finished game, so a code still works while the closing remark is
    // showing.
    TryAccessCode(answer);
    // A code is an answer too: while a problem is open it is judged like any other.
    if (problem > rules::learningGameProblems) return;
    // Compared as text, so the answer must be spelled just as NumberText writes the solution: for
    // 7, "07" or an empty answer is wrong.
    if (answer == engine::NumberText(solution) && !impossibleMode) {
        AnswerRight();
    } else {
        AnswerWrong();
    }
}

bool MathGameScript::TryAccessCode(const std::string& answer) {
    if (answer == kAccessTestRoom) {
        StartCoroutine(CheatText("THIS IS WHERE IT ALL BEGAN"));
        context().scenes.LoadSceneAsync("TestRoom");
        return true;
    }
    if (answer == kAccessCeiling) {
        StartCoroutine(CheatText("USE THESE TO STICK TO THE CEILING!"));
        if (Wired(*this, gc, "gc")) gc->Fliparoo();
        return true;
    }
    return false;
}

void MathGameScript::AnswerRight() {
    ShowMark(correct);
    // The old problem's sound and waiting lines go first, so the praise is next in the queue and
    // NewProblem's lines follow it. Clearing after queueing the praise would drop it too.
    Stop(obrikAudio);
    ClearAudioQueue();
    QueueAudio(At(obrik_praises, RoundedDraw(4.0f)));
    NewProblem();
}

void MathGameScript::AnswerWrong() {
    // Counted before NewProblem, because after the last problem that call runs Close, which picks
    // its remark by this number.
    problemsWrong += 1;
    ShowMark(incorrect);
    // Asked before the hunt is started, so the angry trigger belongs to the answer that sets it
    // off and not to later mistakes.
    if (!Hunting()) {
        if (obrikFeed) obrikFeed->SetTrigger("angry");
        if (gc) gc->ActivateSpoopMode();
    }
    GrowAngry();
    ClearAudioQueue();
    Stop(obrikAudio);
    NewProblem();
}

void MathGameScript::ShowMark(const std::shared_ptr<engine::Texture>& mark) {
    // Problems count from 1 and slots from 0. CheckAnswer returns early once the count is 4, which
    // would index past the three slots.
    const engine::Ref<engine::RawImage>& slot = results[static_cast<std::size_t>(problem - 1)];
    if (!slot) return;
    slot->texture = mark;
    // The slots stand empty and clear until their answer comes.
    slot->color = {1.0f, 1.0f, 1.0f, 1.0f};
}

void MathGameScript::GrowAngry() {
    if (!Wired(*this, obrikScript, "obrikScript")) return;
    // Story mode forgives the first two problems soon; only the third leaves lasting anger.
    if (IsMode("story") && problem < rules::learningGameProblems) {
        obrikScript->GetTempAngry(kWrongTempAnger);
    } else {
        // Reached by the last story problem and by each wrong answer outside story mode.
        obrikScript->GetAngry(kWrongAnger);
    }
}

void MathGameScript::ExitGame() {
    if (IsMode("endless") && problemsWrong <= 0 && Wired(*this, obrikScript, "obrikScript")) {
        // A perfect endless notebook passes the exact opposite of what one lasting mistake passes.
        obrikScript->GetAngry(kPerfectCalm);
    }
    if (Wired(*this, gc, "gc")) {
        // The controller is handed this object to close; with no controller the object has to
        // destroy itself, or the game would stay on screen.
        gc->DeactivateLearningGame(engine::Ref<engine::GameObject>(gameObject()));
    } else {
        context().world.Destroy(gameObject());
    }
}

void MathGameScript::QueueAudio(std::shared_ptr<engine::AudioClip> sound) {
    // The VoiceQueue is a temporary, gone at the end of the statement; what lasts between calls is
    // in audioQueue and audioInQueue. The three methods below work the same way.
    VoiceQueue<kQueueSlots>(audioQueue, audioInQueue).Queue(std::move(sound));
}

void MathGameScript::PlayQueue() {
    VoiceQueue<kQueueSlots>(audioQueue, audioInQueue).PlayHead(obrikAudio.get());
}

void MathGameScript::UnqueueAudio() {
    VoiceQueue<kQueueSlots>(audioQueue, audioInQueue).Unqueue();
}

void MathGameScript::ClearAudioQueue() {
    VoiceQueue<kQueueSlots>(audioQueue, audioInQueue).Clear();
}

// The text is taken by value so that the coroutine has its own copy after the call that started it
// has returned.
engine::Routine MathGameScript::CheatText(std::string text) {
    // Ends with the object: the controller destroys it when the game closes.
    for (;;) {
        // Writing at the end of the frame puts the message over whatever NewProblem or Close wrote
        // during it; a code is judged as an answer too, so the next question would otherwise cover
        // it.
        co_await engine::WaitForEndOfFrame();
        SetLines(text, "", "");
    }
}

std::string MathGameScript::Answer() const {
    // A missing field reads as an empty answer.
    return playerAnswer ? playerAnswer->text() : std::string();
}

void MathGameScript::SetAnswer(std::string text) {
    if (Wired(*this, playerAnswer, "playerAnswer")) playerAnswer->SetText(std::move(text));
}

void MathGameScript::SetLines(const std::string& first, const std::string& second,
                              const std::string& third) {
    if (questionText) questionText->text = first;
    if (questionText2) questionText2->text = second;
    if (questionText3) questionText3->text = third;
}

bool MathGameScript::IsMode(std::string_view name) const {
    // Without a controller no mode matches, and the two helpers below report 0 notebooks and no
    // hunt.
    return gc && gc->mode == name;
}

int MathGameScript::Notebooks() const {
    return gc ? gc->notebooks : 0;
}

bool MathGameScript::Hunting() const {
    return gc && gc->spoopMode;
}

int MathGameScript::RoundedDraw(float upTo) {
    // Rounding an even draw makes both ends half as likely as the rest: with 9, only draws up to
    // 0.5 give 0, while 0.5 to 1.5 gives 1. With 1, the results 0 and 1 are equally likely.
    return engine::RoundHalfEvenToInt(context().random.Range(0.0f, upTo));
}

}  // namespace game
