#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class AudioSource;
class Button;
class InputField;
class RawImage;
class Text;
struct AudioClip;
struct Texture;
}  // namespace engine

namespace game {

class GameControllerScript;
class ObrikScript;

/// The learning game: three arithmetic problems read aloud by the teacher's picture, answered
/// on the keypad or the keyboard. A wrong answer starts the hunt and angers the hearing
/// teacher; from the second story notebook on the third problem cannot be solved. One object
/// serves one notebook: shown by the notebook, it stops time while open and has the controller
/// destroy it five real seconds after the last answer.
class MathGameScript : public engine::Component {
public:
    static constexpr std::size_t kQueueSlots = 20;

    std::string_view TypeName() const override { return "MathGameScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;

    engine::Ref<GameControllerScript> gc;
    engine::Ref<ObrikScript> obrikScript;
    /// Where a failed story notebook sends the teacher [world units].
    engine::Vec3 playerPosition{0.0f};
    engine::Ref<engine::GameObject> mathGame;
    /// One mark per problem.
    std::array<engine::Ref<engine::RawImage>, 3> results;
    std::shared_ptr<engine::Texture> correct;
    std::shared_ptr<engine::Texture> incorrect;
    engine::Ref<engine::InputField> playerAnswer;
    engine::Ref<engine::Text> questionText;
    engine::Ref<engine::Text> questionText2;
    engine::Ref<engine::Text> questionText3;
    /// The teacher's picture: bool "talking", trigger "angry".
    engine::Ref<engine::Animator> obrikFeed;
    engine::Ref<engine::GameObject> obrikFeedTransform;
    std::shared_ptr<engine::AudioClip> obrik_plus;
    std::shared_ptr<engine::AudioClip> obrik_minus;
    std::shared_ptr<engine::AudioClip> obrik_times;
    std::shared_ptr<engine::AudioClip> obrik_divided;
    std::shared_ptr<engine::AudioClip> obrik_equals;
    std::shared_ptr<engine::AudioClip> obrik_howto;
    std::shared_ptr<engine::AudioClip> obrik_intro;
    std::shared_ptr<engine::AudioClip> obrik_screech;
    /// Digits 0 to 9, by index.
    std::array<std::shared_ptr<engine::AudioClip>, 10> obrik_numbers{};
    std::array<std::shared_ptr<engine::AudioClip>, 5> obrik_praises{};
    /// "Problem one" to "three", by problem number - 1.
    std::array<std::shared_ptr<engine::AudioClip>, 3> obrik_problems{};
    engine::Ref<engine::Button> firstButton;
    /// Real seconds left before closing, once all three are answered.
    float endDelay = 0.0f;
    /// 1 to 3 while asking, 4 when finished.
    int problem = 0;
    int audioInQueue = 0;
    float num1 = 0.0f;
    float num2 = 0.0f;
    float num3 = 0.0f;
    /// 0 or 1: which operator form the problem or garbled line uses.
    int sign = 0;
    float solution = 0.0f;
    std::array<std::string, 2> hintText{"I GET ANGRIER FOR EVERY PROBLEM YOU GET WRONG",
                                        "I HEAR EVERY DOOR YOU OPEN"};
    std::array<std::string, 2> endlessHintText{"That's more like it...",
                                               "Keep up the good work or see me after class..."};
    /// A problem waits for an answer from the keyboard.
    bool questionInProgress = false;
    /// This game's third problem is the impossible one; it stays set.
    bool impossibleMode = false;
    bool joystickEnabled = false;
    int problemsWrong = 0;
    /// The voice queue; the head is slot 0.
    std::array<std::shared_ptr<engine::AudioClip>, kQueueSlots> audioQueue{};
    engine::Ref<engine::AudioSource> obrikAudio;

    /// The keypad: 0 to 9 add that digit, -1 adds "-", anything else clears the answer.
    void ButtonPress(int value);
    void OKButton();
    void CheckAnswer();
    void NewProblem();
    void ExitGame();
    void QueueAudio(std::shared_ptr<engine::AudioClip> sound);
    void PlayQueue();
    void UnqueueAudio();
    void ClearAudioQueue();
    /// Shows `text` as the only question line at the end of every frame until the game closes.
    engine::Routine CheatText(std::string text);

private:
    void Speak();
    /// Digits, "-" and Backspace from a keyboard act as the keypad does.
    void ReadTyping();
    bool ConfirmPressed() const;
    void CountDownToClose();

    void AskNormal();
    void AskImpossible();
    void Close();
    bool TryAccessCode(const std::string& answer);
    void AnswerRight();
    void AnswerWrong();
    void ShowMark(const std::shared_ptr<engine::Texture>& mark);
    void GrowAngry();

    std::string Answer() const;
    void SetAnswer(std::string text);
    void SetLines(const std::string& first, const std::string& second, const std::string& third);
    bool IsMode(std::string_view name) const;
    int Notebooks() const;
    bool Hunting() const;
    int RoundedDraw(float upTo);
};

}  // namespace game
