/*
 * Lets tests observe the order of engine callbacks: a component writes each callback it receives
 * into a log owned by the test, and a helper loads a one-off scene to put such components in.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Context.h"

namespace engine::test {

/// Appends "name.Callback" to a shared log for every callback it gets.
class Recorder : public Component {
public:
    // The log is kept by reference, so several recorders can share one list and the test can clear
    // it between frames. It must exist whenever a callback runs.
    Recorder(std::vector<std::string>& log, std::string label)
        : log_(log), label_(std::move(label)) {}
    std::string_view TypeName() const override { return "Recorder"; }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // Notes itself before calling the hook, so callbacks triggered by the hook appear after this
    // Update in the log.
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    std::function<void()> onUpdate;

private:
    void Note(const char* what) { log_.push_back(label_ + "." + what); }

    std::vector<std::string>& log_;
    std::string label_;
};

/// Loads a scene built by `build` into a fresh context.
inline void LoadScene(Context& ctx, std::function<void(Context&)> build) {
    // Registering comes first because LoadNow finds the builder by name.
    ctx.scenes.Register("Test", std::move(build));
    ctx.scenes.LoadNow("Test");
}

}  // namespace engine::test
