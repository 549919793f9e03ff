/*
 * Counts idle time on the title scene and, once it reaches the limit, lets a computer player run
 * on a temporary prefs store. Step drives it all: it either watches a running game for its end or
 * counts towards the next one. StartGame and StopGame mirror each other, and the context must
 * point at the player's store again before the temporary one is destroyed.
 */
#include "engine/app/AttractMode.h"

#include <algorithm>

#include "engine/app/Autopilot.h"
#include "engine/app/ThrowawayFolder.h"
#include "engine/core/Context.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {

AttractMode::AttractMode(Context& context, PrefsStore& playersPrefs, std::string title,
                         BotFactory makeBot, std::function<void(Context&)> beforeGame)
    : context_(context),
      playersPrefs_(playersPrefs),
      title_(std::move(title)),
      makeBot_(std::move(makeBot)),
      beforeGame_(std::move(beforeGame)) {}

AttractMode::~AttractMode() {
    // The computer player reads the scene and the stores; it goes first.
    bot_.reset();
    if (prefs_) SwapPrefs(*prefs_, playersPrefs_);
}

void AttractMode::Step(double frameTime, bool personActed) {
    if (title_.empty() || !makeBot_) return;
    if (bot_) {
        if (personActed || bot_->finished()) StopGame();
        return;
    }
    const bool onTitle = context_.scenes.activeSceneName() == title_;
    idleSeconds_ = onTitle && !personActed ? idleSeconds_ + frameTime : 0.0;
    if (idleSeconds_ >= kIdleSeconds) StartGame();
}

void AttractMode::StartGame() {
    idleSeconds_ = 0.0;
    // Unsaved changes are written while the player's store is still the one in use.
    playersPrefs_.Save();
    folder_ = std::make_unique<ThrowawayFolder>();
    prefs_ = std::make_unique<PrefsStore>(folder_->path(), context_.log);
    prefs_->AttachClock(context_.time);
    SwapPrefs(playersPrefs_, *prefs_);
    // Runs after the swap, so what it prepares through the context lands in the temporary store.
    if (beforeGame_) beforeGame_(context_);
    bot_ = makeBot_();
}

void AttractMode::StopGame() {
    bot_.reset();
    // Whatever the computer player held down must not stay held for the person.
    context_.input->ReleaseAll();
    SwapPrefs(*prefs_, playersPrefs_);
    context_.scenes.LoadScene(title_);
    // The store was opened on the folder's path, so it goes before the folder.
    prefs_.reset();
    folder_.reset();
}

void AttractMode::SwapPrefs(PrefsStore& from, PrefsStore& to) {
    if (context_.prefs == &from) context_.prefs = &to;
    std::replace(context_.systems.begin(), context_.systems.end(),
                 static_cast<EngineSystem*>(&from), static_cast<EngineSystem*>(&to));
}

}  // namespace engine
