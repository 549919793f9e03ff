#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Component;
class Context;

/// A template builds a fresh object (and its children) and returns the root.
using Template = std::function<GameObject&(Context&)>;

/// Owns every game object and runs their components' lifecycle in creation order.
class World {
public:
    explicit World(Context& context) : context_(context) {}
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Context& context() const { return context_; }

    /// A new active object at the origin. Inside a construction scope its Awake and OnEnable
    /// wait for the scope's end; outside one they run as components are added.
    GameObject& CreateObject(std::string name);
    /// Builds from a template inside a construction scope; keeps the template's own place
    /// unless one is given.
    GameObject& Instantiate(const Template& t);
    GameObject& Instantiate(const Template& t, Vec3 position, Quat rotation);
    /// Marks the object and its children; they go at the end of the frame.
    void Destroy(GameObject& object);

    /// The object with that name, active ones preferred, then the first created; inactive
    /// objects are found too.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType() const {
        for (Component* c : components_) {
            if (auto* typed = dynamic_cast<T*>(c)) return typed;
        }
        return nullptr;
    }
    /// Every live object, in creation order.
    std::vector<GameObject*> Objects() const;

    /// Objects built inside a scope get Awake and OnEnable when the outermost scope ends, in
    /// creation order, so builders can wire fields first.
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();
    bool constructing() const { return constructionDepth_ > 0; }

    // Frame stages (called by the frame loop).
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    /// Starts queued components. With `onlyEarlier`, only those queued before Update began.
    void RunPendingStarts(bool onlyEarlier);
    void MarkUpdateBegun() { startBarrier_ = nextQueueIndex_; }
    /// Frees everything marked by Destroy.
    void ProcessDestroyed();
    /// Destroys every object at once (scene unload), except those kept across loads.
    void DestroyAllExceptKept();
    void KeepAcrossLoads(GameObject& object);
    /// Destroys every object at once, kept ones too, with OnDisable and OnDestroy: the game is
    /// closing and the services are still there to hear it.
    void DestroyAll();

    // Lifecycle hooks for GameObject and Component.
    void OnComponentAdded(Component& component);
    void OnActiveChanged(GameObject& object);
    void OnEnabledChanged(Component& component);

private:
    void Refresh(Component& c);
    void RefreshTree(GameObject& object);
    void QueueStart(Component& c);
    void DestroyNow(const std::vector<GameObject*>& roots);
    void CollectTree(GameObject& object, std::vector<GameObject*>& out) const;
    template <class Call>
    void ForEachRunning(Call call);

    Context& context_;
    std::vector<std::shared_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // creation order
    struct QueuedStart {
        Component* component;
        std::uint64_t queueIndex;
    };
    std::vector<QueuedStart> pendingStarts_;
    std::vector<Component*> pendingRefresh_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<GameObject*> kept_;
    std::uint64_t nextCreation_ = 1;
    std::uint64_t nextQueueIndex_ = 0;
    std::uint64_t startBarrier_ = 0;
    int constructionDepth_ = 0;
};

}  // namespace engine
