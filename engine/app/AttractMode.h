#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Autopilot;
class Context;
class PrefsStore;
class ThrowawayFolder;

/// The title screen's attract mode: a minute on the title without a person's input starts a
/// computer player's game on throwaway prefs, so it never touches the player's scores; a
/// person's key, click, wheel, touch or button, or the end of that game, brings the title back
/// with the player's own prefs.
class AttractMode {
public:
    using BotFactory = std::function<std::unique_ptr<Autopilot>()>;
    /// How long the title must stand idle before a game starts [s of real time].
    static constexpr double kIdleSeconds = 60.0;

    /// `title` names the title scene; with no title or no factory there is no attract mode.
    /// `beforeGame` prepares fresh prefs as a first launch does (may be empty).
    AttractMode(Context& context, PrefsStore& playersPrefs, std::string title, BotFactory makeBot,
                std::function<void(Context&)> beforeGame);
    /// Ends a game being shown, giving the player's prefs back.
    ~AttractMode();
    AttractMode(const AttractMode&) = delete;
    AttractMode& operator=(const AttractMode&) = delete;

    /// Once per windowed frame, before the computer player's step.
    void Step(double frameTime, bool personActed);
    /// The computer player of the game being shown, or null.
    Autopilot* bot() const { return bot_.get(); }
    bool showing() const { return bot_ != nullptr; }

private:
    void StartGame();
    void StopGame();
    /// Puts `to` where `from` served as the context's prefs and as a frame system.
    void SwapPrefs(PrefsStore& from, PrefsStore& to);

    Context& context_;
    PrefsStore& playersPrefs_;
    std::string title_;
    BotFactory makeBot_;
    std::function<void(Context&)> beforeGame_;
    double idleSeconds_ = 0.0;
    std::unique_ptr<ThrowawayFolder> folder_;
    std::unique_ptr<PrefsStore> prefs_;
    std::unique_ptr<Autopilot> bot_;
};

}  // namespace engine
