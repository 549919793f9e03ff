#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/RenderSettings.h"

namespace engine {

class Context;
class GameObject;

/// Builds a scene's objects and wires their fields. Runs inside a construction scope.
using SceneBuilder = std::function<void(Context&)>;

/// A background load: done a fixed number of frames after it was asked for.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0.0f;
    bool allowSceneActivation = true;
};

/// Scenes registered by name, loaded at the end of a frame, one at a time.
class SceneManager {
public:
    /// Frames a background load takes, so scripted runs are reproducible to the frame.
    static constexpr int kAsyncLoadFrames = 3;

    explicit SceneManager(Context& context) : context_(context) {}

    void Register(std::string name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return builders_.contains(name); }
    std::vector<std::string> SceneNames() const;

    /// Replaces the scene at the end of this frame. An unknown name is reported and ignored.
    void LoadScene(const std::string& name);
    /// Loads in a later frame; the operation reports when it is done.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    /// Loads at once: for the first scene, before the first frame.
    void LoadNow(const std::string& name);

    const std::string& activeSceneName() const { return active_; }
    RenderSettings& renderSettings() { return renderSettings_; }

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /// Frame step 9: a pending load happens here.
    void ProcessPendingLoad();

private:
    Context& context_;
    std::map<std::string, SceneBuilder> builders_;
    std::string active_;
    std::string pending_;
    struct AsyncLoad {
        std::string name;
        int framesLeft = 0;
        std::shared_ptr<AsyncOperation> operation;
    };
    std::vector<AsyncLoad> async_;
    RenderSettings renderSettings_;
    bool quitRequested_ = false;
};

}  // namespace engine
