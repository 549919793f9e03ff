/*
 * Builds the learning game screens, one for each endless notebook on the map, and connects them to
 * their notebooks. A screen is a canvas with the game script and keypad navigation on its root and
 * a board of parts below; helpers create those parts and store pointers to them in the script. The
 * screen is switched off once complete, so it waits until something activates it. The controller's
 * teacher link is copied while building, so the teacher should be cast first. The answer field
 * must exist before the navigation is given it.
 */
#include "content/scenes/LearningGameCast.h"

#include <array>
#include <memory>
#include <string>

#include "content/Tuning.h"
#include "content/levels/CharacterNames.h"
#include "content/levels/LevelMap.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/CastParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "game/control/GameControllerScript.h"
#include "game/player/PlayerScript.h"
#include "game/rules/GameRules.h"
#include "game/teacher/EndlessNotebookScript.h"
#include "game/teacher/KeypadNavigation.h"
#include "game/teacher/MathGameScript.h"

namespace game {

// Checked when compiling. The flipped player's height is its capsule's middle, so adding half the
// capsule gives the top of the head, which must stay below the door height. Raising either value
// or lowering the doors too far stops the build here.
static_assert(rules::flippedPlayerHeight + 0.5f * rules::flippedCapsuleHeight <
                  tuning::level::classroomDoorHeight,
              "the flipped player must pass under the doorways' lintels");

namespace {

using engine::GameObject;
using engine::UiPlace;
using engine::Vec2;
using engine::Vec4;

// Over the HUD and the touch controls, like a task: the game stands still behind it.
constexpr int kSortingOrder = 50;
using engine::kCentre;
// Colours are red, green, blue and alpha, from 0 to 1.
const Vec4 kChalk{0.95f, 0.95f, 0.9f, 1.0f};
const Vec4 kDim{0.0f, 0.0f, 0.0f, 0.55f};
const Vec4 kAnswerBoard{0.12f, 0.2f, 0.16f, 1.0f};
// White with no alpha: invisible, yet shows a picture in its own colours once alpha is raised.
const Vec4 kClear{1.0f, 1.0f, 1.0f, 0.0f};
// Whole multiples of the pictures' pixels: 64 for the teacher, 24 for a key.
constexpr float kFeedSize = 192.0f;
// Three times the key picture's 24 pixels, as 192 is three times the teacher's 64. Another factor
// should stay whole.
constexpr Vec2 kKeySize{72.0f, 72.0f};
// From one key to the next; with keys 72 wide this leaves a gap of 14.
constexpr float kKeyPitch = 86.0f;
// Place of the key 1, measured from the board's centre. The other keys and OK are offset from it,
// so moving this moves the whole keypad.
constexpr Vec2 kKeypadTopLeft{360.0f, 190.0f};
constexpr int kKeypadColumns = 3;
// A value outside the digits and the minus: the keypad's clear key.
constexpr int kClearKey = 10;
// The picture's frames swap this often while it talks, and while it is angry [s].
constexpr float kTalkFrame = 0.15f;
constexpr float kAngryFrame = 0.12f;
// Ten steps of 0.12 s, so each of the two angry frames shows five times. Keep it a whole number of
// steps.
constexpr float kAngryLength = 1.2f;

// Places an element by its offset from the centre of its parent, with y growing upwards.
UiPlace At(Vec2 position, Vec2 size) {
    return {kCentre, position, size};
}

/// Keys that show `frame` of four for each step of `step` seconds, over `length`.
engine::AnimatorCurve Shows(const std::string& child, int frame, int frames, float step,
                            float length) {
    engine::AnimatorCurve curve{.path = child, .component = "Image", .field = "color.a"};
    // The small margin keeps rounding from adding a step at the very end. With steps of 0.15 over
    // 0.3, i = 0 and 1 pass, while i = 2 gives 0.3, which is not below 0.2999.
    for (int i = 0; static_cast<float>(i) * step < length - 1e-4f; ++i) {
        const float t = static_cast<float>(i) * step;
        // Alpha is 1 on this picture's turns and 0 on the others. With two frames, frame 0 shows
        // on steps 0, 2, 4 and frame 1 on steps 1, 3, 5.
        const float a = i % frames == frame ? 1.0f : 0.0f;
        curve.keys.emplace_back(t, a);
        // A second key 1 ms before the step ends holds the value, so pictures swap sharply instead
        // of fading. A 0.15 s step has keys at 0 and 0.149, and the next starts at 0.15.
        curve.keys.emplace_back(t + step - 1e-3f, a);
    }
    return curve;
}

// A single key keeps the picture invisible for the whole state. States name the pictures they hide
// too, so none is left showing from the state before.
engine::AnimatorCurve Hidden(const std::string& child) {
    return {.path = child, .component = "Image", .field = "color.a", .keys = {{0.0f, 0.0f}}};
}

// The counterpart of Hidden: one key keeps the picture fully visible.
engine::AnimatorCurve Held(const std::string& child) {
    return {.path = child, .component = "Image", .field = "color.a", .keys = {{0.0f, 1.0f}}};
}

/// Still, talking (two mouths in turn), angry for a moment (two frames in turn) and still
/// again. It runs on real time: the learning game stops game time.
std::shared_ptr<engine::AnimatorController> FeedLook() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "TeacherFeed";
    c->states = {
        {.name = "Idle",
         .loop = false,
         .curves = {Held("Talk1"), Hidden("Talk2"), Hidden("Angry1"), Hidden("Angry2")}},
        {.name = "Talking",
         .curves = {Shows("Talk1", 0, 2, kTalkFrame, 2 * kTalkFrame),
                    Shows("Talk2", 1, 2, kTalkFrame, 2 * kTalkFrame), Hidden("Angry1"),
                    Hidden("Angry2")},
         .length = 2 * kTalkFrame},
        {.name = "Angry",
         .loop = false,
         .curves = {Hidden("Talk1"), Hidden("Talk2"),
                    Shows("Angry1", 0, 2, kAngryFrame, kAngryLength),
                    Shows("Angry2", 1, 2, kAngryFrame, kAngryLength)},
         .length = kAngryLength},
    };
    // The first transition has no source state, so anger interrupts talking as well as idling. It
    // ends in Idle after one full run, and if "talking" is still true the feed moves on to Talking
    // from there.
    c->transitions = {
        {.to = "Angry", .trigger = "angry"},
        {.from = "Idle", .to = "Talking", .bools = {{"talking", true}}},
        {.from = "Talking", .to = "Idle", .bools = {{"talking", false}}},
        {.from = "Angry", .to = "Idle", .hasExitTime = true, .exitTime = 1.0f},
    };
    c->triggers = {"angry"};
    // Starts silent. The names here must match those in the transitions and the ones the game
    // script sets.
    c->bools = {{"talking", false}};
    return c;
}

// Stacks four full-size pictures in one element and lets the animator choose between them by
// alpha.
void AddFeed(CastContext& cast, GameObject& board, MathGameScript& game) {
    GameObject& feed = engine::MakeElement(cast.ctx, board, "ObrikFeed",
                                           At({-400.0f, 140.0f}, {kFeedSize, kFeedSize}));
    // The first name of each pair is the child's name, which the curves in FeedLook use as their
    // path. Rename one and the other must follow, or that picture is no longer animated.
    const std::array<std::array<const char*, 2>, 4> frames{{{"Talk1", "ui_teacher_feed_talk1"},
                                                            {"Talk2", "ui_teacher_feed_talk2"},
                                                            {"Angry1", "ui_teacher_feed_angry1"},
                                                            {"Angry2", "ui_teacher_feed_angry2"}}};
    for (const auto& [child, picture] : frames) {
        engine::MakeFullImage(cast.ctx, feed, child, cast.assets.Sprite(picture));
    }
    auto& animator = feed.AddComponent<engine::Animator>();
    animator.controller = FeedLook();
    animator.updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    game.obrikFeed = &animator;
    game.obrikFeedTransform = &feed;
}

// Three labels in one style, 100 units apart. Text is aligned to the top left, so a question
// starts at the same corner whatever its length.
void AddQuestions(CastContext& cast, GameObject& board, MathGameScript& game) {
    const engine::LabelStyle lines{
        .fontSize = 36, .colour = kChalk, .alignment = engine::TextAnchor::UpperLeft};
    game.questionText = &engine::MakeLabel(cast.ctx, board, "QuestionText",
                                           At({10.0f, 180.0f}, {600.0f, 180.0f}), "", lines);
    game.questionText2 = &engine::MakeLabel(cast.ctx, board, "QuestionText2",
                                            At({10.0f, 80.0f}, {600.0f, 180.0f}), "", lines);
    game.questionText3 = &engine::MakeLabel(cast.ctx, board, "QuestionText3",
                                            At({10.0f, -20.0f}, {600.0f, 180.0f}), "", lines);
}

/// The typed answer. The game itself takes the keys, so the field only shows them and holds
/// the focus while no keypad button does.
void AddAnswer(CastContext& cast, GameObject& board, MathGameScript& game) {
    // Made without a picture, so only the colour fills the board behind the answer. The input
    // field sits on this same object.
    auto& background = engine::MakeImage(cast.ctx, board, "PlayerAnswer",
                                         At({-10.0f, -150.0f}, {420.0f, 80.0f}), nullptr);
    background.color = kAnswerBoard;
    GameObject& o = background.gameObject();
    auto& field = o.AddComponent<engine::InputField>();
    field.targetGraphic = &background;
    field.readOnly = true;
    field.contentType = engine::InputField::ContentType::IntegerNumber;
    field.keyboardType = engine::InputField::KeyboardType::NumberPad;
    // The label is a child of the field and starts empty; the field writes the typed digits into
    // it.
    field.textComponent = &engine::MakeLabel(cast.ctx, o, "Text", At({0.0f, 0.0f}, {400.0f, 80.0f}),
                                             "", {.fontSize = 48, .colour = kChalk});
    game.playerAnswer = &field;
}

// One mark for each of the three questions, in a row 80 apart: x is -480, -400 and -320.
void AddResults(CastContext& cast, GameObject& board, MathGameScript& game) {
    for (int i = 0; i < 3; ++i) {
        auto& mark = engine::MakePicture(
            cast.ctx, board, "Result" + std::to_string(i),
            At({-480.0f + 80.0f * static_cast<float>(i), -50.0f}, {64.0f, 64.0f}), nullptr);
        // The marks have no texture yet, so they stay invisible until the game gives them the
        // right or wrong picture.
        mark.color = kClear;
        game.results[static_cast<std::size_t>(i)] = &mark;
    }
    game.correct = cast.assets.Texture("ui_learn_right");
    game.incorrect = cast.assets.Texture("ui_learn_wrong");
}

// The label is left empty because the face picture carries the symbol.
engine::Button& Key(CastContext& cast, GameObject& board, const std::string& name, Vec2 at,
                    Vec2 size, const std::string& face) {
    engine::ButtonLook look;
    look.face = cast.assets.Sprite(face);
    return engine::MakeButton(cast.ctx, board, name, At(at, size), "", look);
}

/// 1 2 3 / 4 5 6 / 7 8 9 / - 0 C, then OK across the bottom.
void AddKeypad(CastContext& cast, GameObject& board, MathGameScript& game,
               KeypadNavigation& navigation) {
    // The order is the layout: the index decides a key's row and column as well as its place in
    // the navigation. -1 stands for the minus key, and these values are what ButtonPress receives.
    const std::array<int, 12> values{1, 2, 3, 4, 5, 6, 7, 8, 9, -1, 0, kClearKey};
    // Captured by value in the listeners and tested at each press, so a key does nothing once the
    // game is gone. A captured C++ reference could not be tested that way.
    const engine::Ref<MathGameScript> target(game);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int value = values[i];
        // The word names both the button and its picture, such as "Key_minus" and
        // "ui_keypad_kminus".
        const std::string word = value == -1          ? "minus"
                                 : value == kClearKey ? "clear"
                                                      : std::to_string(value);
        // For the 0, i is 10, which gives row 3 and column 1. It lands at x = 360 + 86 = 446 and y
        // = 190 - 258 = -68.
        const std::size_t row = i / kKeypadColumns;
        const std::size_t column = i % kKeypadColumns;
        const Vec2 at = kKeypadTopLeft + Vec2{kKeyPitch * static_cast<float>(column),
                                              -kKeyPitch * static_cast<float>(row)};
        engine::Button& key = Key(cast, board, "Key_" + word, at, kKeySize, "ui_keypad_k" + word);
        key.onClick.AddListener([target, value] {
            if (target) target->ButtonPress(value);
        });
        // Added in reading order, row by row, which is what the column count set below relies on.
        navigation.keys.emplace_back(key);
        // Index 0 is the key 1.
        if (i == 0) game.firstButton = &key;
    }
    // Under the 0, the key a keypad player's thumb leaves last.
    const Vec2 okAt = kKeypadTopLeft + Vec2{kKeyPitch, -4.0f * kKeyPitch};
    // At x = 446 and y = 190 - 344 = -154, one step below the 0. It joins the navigation last,
    // after the twelve keys.
    engine::Button& ok = Key(cast, board, "OK", okAt, kKeySize, "ui_keypad_kok");
    ok.onClick.AddListener(game, &MathGameScript::OKButton);
    navigation.keys.emplace_back(ok);
    navigation.columns = kKeypadColumns;
}

// The source sits on the root and starts without a clip, since the game picks one as it speaks.
void AddVoice(CastContext& cast, GameObject& root, MathGameScript& game) {
    game.obrikAudio = &FlatSource(root, nullptr, false, engine::AudioGroup::Effects);
    const SceneAssets& a = cast.assets;
    game.obrik_plus = a.Clip("vo_teacher_plus");
    game.obrik_minus = a.Clip("vo_teacher_minus");
    game.obrik_times = a.Clip("vo_teacher_times");
    game.obrik_divided = a.Clip("vo_teacher_divided");
    game.obrik_equals = a.Clip("vo_teacher_equals");
    game.obrik_howto = a.Clip("vo_teacher_howto");
    game.obrik_intro = a.Clip("vo_teacher_intro");
    game.obrik_screech = a.Clip("snd_screech");
    // Numbers count from 0, so the index is the number spoken. Praises and problems below count
    // from 1, so their index 0 loads the clip ending in "_1". The arrays' sizes set how many clips
    // are asked for.
    for (std::size_t i = 0; i < game.obrik_numbers.size(); ++i) {
        game.obrik_numbers[i] = a.Clip("vo_teacher_num_" + std::to_string(i));
    }
    for (std::size_t i = 0; i < game.obrik_praises.size(); ++i) {
        game.obrik_praises[i] = a.Clip("vo_teacher_praise_" + std::to_string(i + 1));
    }
    for (std::size_t i = 0; i < game.obrik_problems.size(); ++i) {
        game.obrik_problems[i] = a.Clip("vo_teacher_problem_" + std::to_string(i + 1));
    }
}

// The map's marked place for the game's noise, or the world's origin if the map has none.
engine::Vec3 NoiseSpot(const CastContext& cast) {
    const PlacedObject* spot = cast.map.FindObject("LearningGameNoise");
    return spot != nullptr ? spot->position : engine::Vec3{0.0f};
}

// Any mode other than "endless" counts as a story game. The mode is read from the saved
// preferences, so it must be stored before the scene is cast.
bool EndlessGame(const CastContext& cast) {
    return cast.ctx.prefs->GetString("CurrentMode") == "endless";
}

}  // namespace

// The name has to differ between screens if they are to be told apart in the world. The caller
// gets the root, already inactive, and the game script on it keeps a pointer to that same root.
GameObject& BuildLearningGame(CastContext& cast, const std::string& name) {
    GameObject& root = engine::MakeCanvas(cast.ctx, name, kSortingOrder);
    auto& game = root.AddComponent<MathGameScript>();
    auto& navigation = root.AddComponent<KeypadNavigation>();
    game.gc = cast.controller;
    // A scene without a controller can still build the screen. With one, the teacher link is
    // copied as it is now, and may be null.
    if (cast.controller != nullptr) game.obrikScript = cast.controller->obrikScrpt;
    // Despite the field's name, this is the noise spot from the map, not where the player stands.
    game.playerPosition = NoiseSpot(cast);
    game.mathGame = &root;

    engine::MakeFullImage(cast.ctx, root, "Dim", nullptr).color = kDim;
    GameObject& board =
        engine::MakeElement(cast.ctx, root, "Board", At({0.0f, 0.0f}, {1220.0f, 680.0f}));
    engine::MakePicture(cast.ctx, board, "Frame", At({0.0f, 0.0f}, {1220.0f, 680.0f}),
                        cast.assets.Texture("ui_panel"))
        .raycastTarget = false;
    AddFeed(cast, board, game);
    AddQuestions(cast, board, game);
    AddAnswer(cast, board, game);
    AddResults(cast, board, game);
    AddKeypad(cast, board, game, navigation);
    // Must come after AddAnswer, which sets playerAnswer. The navigation gets the answer field as
    // the object to focus when no key is.
    navigation.dummy = &game.playerAnswer->gameObject();
    engine::MakeLabel(cast.ctx, board, "Hint", At({-10.0f, -270.0f}, {760.0f, 40.0f}),
                      "Type or tap the answer, then press Enter or OK.",
                      {.fontSize = 24, .colour = kChalk});
    AddVoice(cast, root, game);
    // Last, when the parts are in place. The screen covers the view, so it must not be active when
    // the scene starts.
    root.SetActive(false);
    return root;
}

// Needs the controller, the teacher and the player cast before it, as their links are copied here.
// Notebooks missing from the level are skipped and get no screen.
void CastLearningGames(CastContext& cast) {
    const bool endless = EndlessGame(cast);
    for (const PlacedObject& placed : cast.map.objects) {
        if (placed.kind != ObjectKind::EndlessNotebook) continue;
        GameObject* object = cast.Level(placed.name);
        if (object == nullptr) continue;
        auto& notebook = ComponentOn<EndlessNotebookScript>(*object);
        notebook.openingDistance = rules::notebookReach;
        notebook.gc = cast.controller;
        if (cast.player != nullptr) notebook.player = &cast.player->gameObject();
        // Each notebook owns a separate screen, named after it: one placed as "Book" gets
        // "LearningGame_Book".
        notebook.learningGame = &BuildLearningGame(cast, "LearningGame_" + placed.name);
        // A story game holds none: the hunt they start would sink the gates before the chase.
        if (endless) object->SetActive(true);
    }
}

}  // namespace game
