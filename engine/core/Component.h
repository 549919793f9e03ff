#pragma once

#include <string_view>

#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

class Collider;
class Context;
class GameObject;
class Inspector;
class Transform;

/// The base of every behaviour. The frame loop calls the callbacks in the order of
/// engine-semantics (see docs/engine.md); every component names its type and lists its fields
/// once in Inspect, which feeds the state dump, the console and scripted get/set/call.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The class name scripts use to reach the component ("PlayerScript").
    virtual std::string_view TypeName() const = 0;
    /// Lists the component's fields and operations, in the order of its data model.
    virtual void Inspect(Inspector& inspector);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Context& context() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    /// Calls one of this component's own operations after `seconds` of game time.
    template <class T>
    void Invoke(void (T::*method)(), float seconds) {
        T* self = static_cast<T*>(this);
        Scheduler().Invoke(
            *this, [self, method] { (self->*method)(); }, seconds);
    }
    template <class T>
    void InvokeRepeating(void (T::*method)(), float seconds, float repeat) {
        T* self = static_cast<T*>(this);
        Scheduler().Invoke(
            *this, [self, method] { (self->*method)(); }, seconds, repeat);
    }
    void CancelInvoke();
    bool IsInvoking() const;

    /// Position in creation order across the whole game.
    std::uint64_t creationIndex() const { return creationIndex_; }
    bool started() const { return started_; }

private:
    friend class World;
    friend class GameObject;

    RoutineScheduler& Scheduler() const;

    GameObject* owner_ = nullptr;
    std::uint64_t creationIndex_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable called without a matching OnDisable
    bool started_ = false;
    bool startQueued_ = false;
};

}  // namespace engine
