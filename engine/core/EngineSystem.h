#pragma once

namespace engine {

/// A service the frame loop calls at its fixed points (physics, navigation, input, interface,
/// rendering, audio). Systems run in the order they were added to the Context.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    /// Step 2: read the devices; "went down this frame" refers to this poll.
    virtual void PollInput() {}
    /// Step 2, after input: pointer presses and typed text reach the interface.
    virtual void InterfaceStage() {}
    /// Step 3, once per fixed step after every FixedUpdate: move bodies, find overlaps and send
    /// trigger callbacks.
    virtual void PhysicsStep(float /*fixedDeltaTime*/) {}
    /// Step 4: navigation agents move by the scaled frame time.
    virtual void NavigationStep(float /*deltaTime*/) {}
    /// Step 7.
    virtual void Render() {}
    /// After destruction and any scene change: the frame is over.
    virtual void EndFrame() {}
    /// A scene was built and started.
    virtual void SceneLoaded() {}
    /// A scene is about to be torn down (its objects still exist).
    virtual void SceneUnloading() {}
};

}  // namespace engine
