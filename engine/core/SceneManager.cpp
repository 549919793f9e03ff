/*
 * Swaps one named scene for another. LoadScene and LoadSceneAsync only record a request;
 * ProcessPendingLoad turns at most one of them into a LoadNow, which clears the world and runs the
 * registered builder.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Context.h"

namespace engine {

void SceneManager::Register(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

std::vector<std::string> SceneManager::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_) names.push_back(name);
    return names;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        context_.log.Error("no scene named \"" + name + "\"");
        return;
    }
    pending_ = name;
}

// An unknown name still gives a non-null operation, but it is not queued, so its progress stays at
// 0.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!HasScene(name)) {
        context_.log.Error("no scene named \"" + name + "\"");
        return operation;
    }
    async_.push_back(AsyncLoad{name, kAsyncLoadFrames, operation});
    return operation;
}

void SceneManager::ProcessPendingLoad() {
    for (auto& load : async_) {
        if (load.framesLeft > 0) --load.framesLeft;
        // With three frames, progress reads 0.3, 0.6 and 0.9, then 1 on activation. A finished
        // load holds at 0.9 while activation is disallowed or another scene already occupies
        // pending_.
        load.operation->progress =
            load.framesLeft > 0 ? 0.9f * (1.0f - float(load.framesLeft) / kAsyncLoadFrames) : 0.9f;
        if (load.framesLeft == 0 && load.operation->allowSceneActivation && pending_.empty()) {
            pending_ = load.name;
            load.operation->progress = 1.0f;
            load.operation->isDone = true;
        }
    }
    std::erase_if(async_, [](const AsyncLoad& l) { return l.operation->isDone; });
    if (pending_.empty()) return;
    std::string next;
    // Emptied before loading, so a LoadScene called by the builder or by a Start is kept for the
    // next pass.
    next.swap(pending_);
    LoadNow(next);
}

void SceneManager::LoadNow(const std::string& name) {
    const auto it = builders_.find(name);
    if (it == builders_.end()) {
        context_.log.Error("no scene named \"" + name + "\"");
        return;
    }
    // Systems are told while the old objects still exist.
    for (EngineSystem* system : context_.systems) system->SceneUnloading();
    context_.world.DestroyAllExceptKept();
    renderSettings_ = RenderSettings{};
    active_ = name;
    context_.world.BeginConstruction();
    it->second(context_);
    context_.world.EndConstruction();
    // Every Start of a fresh scene runs before its first frame.
    context_.world.RunPendingStarts(false);
    for (EngineSystem* system : context_.systems) system->SceneLoaded();
}

}  // namespace engine
