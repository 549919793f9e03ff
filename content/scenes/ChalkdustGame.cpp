#include "content/scenes/ChalkdustGame.h"

#include <memory>

#include "bot/BotPlayer.h"

#include "content/Tuning.h"
#include "content/scenes/SceneRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SettingsStore.h"
#include "game/menus/ControlSettings.h"
#include "game/menus/MenuInputs.h"
#include "game/player/PlayerScript.h"

namespace game {

namespace {

/// A first launch stores what the options screen's controls start at, as the defaults screen
/// does in the menu; a game started straight in the school (`--scene School`) could not turn
/// otherwise, since the player reads a sensitivity of 0 from an empty store.
void WriteFirstLaunchDefaults(engine::Context& ctx) {
    engine::PrefsStore* prefs = ctx.prefs;
    if (prefs->HasKey("OptionsSet")) return;
    prefs->SetInt("OptionsSet", 1);
    prefs->SetFloat("MouseSensitivity", tuning::settings::mouseSensitivityDefault);
    prefs->SetInt("Rumble", tuning::settings::rumbleDefault ? 1 : 0);
    prefs->SetInt("AnalogMove", tuning::settings::analogMoveDefault ? 1 : 0);
}

/// The stored defaults, then the player's own controls over the game's.
void BeforeFirstScene(engine::Context& ctx) {
    WriteFirstLaunchDefaults(ctx);
    ControlSettings(*ctx.settings).Apply(*ctx.input, &ctx.log);
}

/// "Mouse X" per pixel of pointer motion (and per pixel of a 1280-wide touch drag).
constexpr float kTurnPerPixel = 0.001f;
/// "Mouse X" per second with the right stick fully over.
constexpr float kStickTurnPerSecond = 0.9f;
/// "Mouse ScrollWheel" per wheel notch.
constexpr float kScrollPerNotch = 0.1f;

engine::InputSource K(engine::Key key) {
    return engine::InputSource::OfKey(key);
}
engine::InputSource Pad(engine::GamepadButton button) {
    return engine::InputSource::OfPad(button);
}

std::vector<engine::ButtonBinding> Buttons() {
    using engine::GamepadAxis;
    using engine::GamepadButton;
    using engine::InputSource;
    using engine::Key;
    return {
        {"Run", {K(Key::LeftShift), InputSource::OfTrigger(GamepadAxis::RightTrigger)}},
        {"Fire1", {K(Key::E), InputSource::OfMouse(0), Pad(GamepadButton::A)}},
        {"Look Behind",
         {K(Key::Q), InputSource::OfMouse(1), InputSource::OfTrigger(GamepadAxis::LeftTrigger)}},
        {"Pause", {K(Key::Escape), K(Key::P), Pad(GamepadButton::Start)}},
        {"Cancel", {K(Key::Escape), Pad(GamepadButton::B)}},
        // Beyond the touch button: keyboard, mouse and pad players use their items too.
        {"Use Item", {K(Key::F), InputSource::OfMouse(2), Pad(GamepadButton::X)}},
        // The pad steers the menus; the keyboard's arrows, Tab and Return reach them directly.
        {std::string(menus::padUp), {Pad(GamepadButton::DpadUp)}},
        {std::string(menus::padDown), {Pad(GamepadButton::DpadDown)}},
        {std::string(menus::padLeft), {Pad(GamepadButton::DpadLeft)}},
        {std::string(menus::padRight), {Pad(GamepadButton::DpadRight)}},
        {std::string(menus::padSubmit), {Pad(GamepadButton::A)}},
        // The rope game's hop.
        {"Jump", {K(Key::Space), Pad(GamepadButton::Y)}},
    };
}

std::vector<engine::AxisBinding> Axes() {
    using engine::AxisSource;
    using engine::GamepadButton;
    using engine::Key;
    using Kind = AxisSource::Kind;
    return {
        {.name = "Forward",
         .negative = {K(Key::S), K(Key::DownArrow)},
         .positive = {K(Key::W), K(Key::UpArrow)},
         .sources = {AxisSource::Analog(Kind::LeftStickForward),
                     AxisSource::Analog(Kind::TouchStickForward)}},
        {.name = "Strafe",
         .negative = {K(Key::A), K(Key::LeftArrow)},
         .positive = {K(Key::D), K(Key::RightArrow)},
         .sources = {AxisSource::Analog(Kind::LeftStickX), AxisSource::Analog(Kind::TouchStickX)}},
        {.name = "Mouse X",
         .sources = {AxisSource::Analog(Kind::PointerX, kTurnPerPixel),
                     AxisSource::Analog(Kind::RightStickXPerSecond, kStickTurnPerSecond),
                     AxisSource::Analog(Kind::TouchTurn, kTurnPerPixel)}},
        // Wheel up (positive) picks the previous slot, so the left shoulder steps up too.
        {.name = "Mouse ScrollWheel",
         .sources = {AxisSource::Analog(Kind::Wheel, kScrollPerNotch),
                     AxisSource::ButtonSteps(GamepadButton::RightShoulder,
                                             GamepadButton::LeftShoulder, kScrollPerNotch)}},
        {.name = std::string(menus::padX), .sources = {AxisSource::Analog(Kind::LeftStickX)}},
        {.name = std::string(menus::padY), .sources = {AxisSource::Analog(Kind::LeftStickForward)}},
    };
}

/// Scripts turn the player through its own rotation, which it rebuilds every frame.
void SetPlayerYaw(engine::Context& /*ctx*/, engine::GameObject& body, float degrees) {
    PlayerScript* player = body.GetComponent<PlayerScript>();
    if (player == nullptr) {
        engine::Vec3 euler = body.transform().eulerAngles();
        euler.y = engine::WrapDegrees(degrees);
        body.transform().SetEulerAngles(euler);
        return;
    }
    engine::Vec3 euler = engine::QuatToEuler(player->playerRotation);
    euler.y = engine::WrapDegrees(degrees);
    player->playerRotation = engine::EulerToQuat(euler);
    body.transform().SetRotation(player->playerRotation);
}

}  // namespace

engine::InputBindings ChalkdustInputBindings() {
    return {Buttons(), Axes()};
}

engine::TouchLayout ChalkdustTouchLayout() {
    engine::TouchLayout layout;
    layout.stick = engine::TouchLayout::Stick{{200.0f, 200.0f}, 110.0f};
    layout.turnArea = true;
    layout.buttons = {
        {"Fire1", {170.0f, 190.0f}, 70.0f},
        {"Run", {350.0f, 120.0f}, 55.0f},
        {"Look Behind", {170.0f, 380.0f}, 55.0f},
        // Left of the item slots, which hold the top-right corner.
        {"Pause", {250.0f, -60.0f}, 40.0f},
        {"Use Item", {350.0f, 300.0f}, 50.0f},
        // Beside Use Item: the rope game's hop.
        {"Jump", {530.0f, 120.0f}, 55.0f},
    };
    return layout;
}

engine::GameDefinition ChalkdustGame() {
    engine::GameDefinition game;
    game.name = "chalkdust";
    game.version = "0.1.0";
    game.firstScene = "Warning";
    game.bindings = ChalkdustInputBindings();
    game.touchLayout = ChalkdustTouchLayout();
    game.prefOptions = {{"--mode",
                         {"story", "endless"},
                         "CurrentMode",
                         "store the game mode before the first scene loads"}};
    game.playerName = "Player";
    game.registerScenes = RegisterScenes;
    game.beforeFirstScene = BeforeFirstScene;
    game.setPlayerYaw = SetPlayerYaw;
    game.makeAutopilot = [](const engine::AutopilotSetup& setup) {
        return std::make_unique<bot::BotPlayer>(setup);
    };
    game.attractScene = "MainMenu";
    return game;
}

}  // namespace game
