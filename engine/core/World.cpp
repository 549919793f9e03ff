/*
 * Owns the game objects and takes their components through Awake, OnEnable, Start, the updates,
 * OnDisable and OnDestroy. Changes of state lead to Refresh, which compares what a component
 * should be with its live_ flag and makes the callbacks. Inside a construction scope waking is put
 * off until the outermost EndConstruction, so a builder can finish wiring fields first. Start has
 * its own queue, and only started, live components are updated. Destroy marks and queues;
 * ProcessDestroyed later runs the final callbacks and drops the objects.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Context.h"

namespace engine {

// Makes no OnDisable or OnDestroy calls; DestroyAll is the path that does.
World::~World() {
    // Free the objects while the scheduler still knows their components.
    for (auto& object : objects_) {
        for (const auto& c : object->components()) context_.routines.Forget(*c);
    }
    objects_.clear();
}

GameObject& World::CreateObject(std::string name) {
    auto object = std::make_shared<GameObject>(*this, std::move(name));
    object->creationIndex_ = nextCreation_++;
    GameObject& ref = *object;
    objects_.push_back(std::move(object));
    return ref;
}

GameObject& World::Instantiate(const Template& t) {
    BeginConstruction();
    GameObject& object = t(context_);
    EndConstruction();
    return object;
}

GameObject& World::Instantiate(const Template& t, Vec3 position, Quat rotation) {
    BeginConstruction();
    GameObject& object = t(context_);
    // Placed before the scope closes, so Awake and OnEnable already see the final pose.
    object.transform().SetPosition(position);
    object.transform().SetRotation(rotation);
    EndConstruction();
    return object;
}

// Marks the whole tree but queues only its root. Live components keep getting updates until
// ProcessDestroyed, unless a Refresh disables them earlier. An object already marked through an
// ancestor is ignored.
void World::Destroy(GameObject& object) {
    if (object.destroyPending_) return;
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    for (GameObject* o : tree) o->destroyPending_ = true;
    pendingDestroy_.push_back(&object);
}

// Prefers the first active object of that name and falls back to the first inactive one. The tag
// searches have no such fallback.
GameObject* World::Find(std::string_view name) const {
    GameObject* inactive = nullptr;
    for (const auto& o : objects_) {
        if (o->name != name) continue;
        if (o->activeInHierarchy()) return o.get();
        if (inactive == nullptr) inactive = o.get();
    }
    return inactive;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (o->tag == tag && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& o : objects_) {
        if (o->tag == tag && o->activeInHierarchy()) found.push_back(o.get());
    }
    return found;
}

std::vector<GameObject*> World::Objects() const {
    std::vector<GameObject*> all;
    all.reserve(objects_.size());
    for (const auto& o : objects_) all.push_back(o.get());
    return all;
}

void World::EndConstruction() {
    if (--constructionDepth_ > 0) return;
    std::vector<Component*> batch;
    // Taken out first, because an Awake below may open a construction scope of its own, which then
    // fills and drains a fresh list.
    batch.swap(pendingRefresh_);
    std::sort(batch.begin(), batch.end(), [](const Component* a, const Component* b) {
        return a->creationIndex() < b->creationIndex();
    });
    // A component is queued again by each Refresh during the scope, for example when added and
    // then when its object is switched on. Creation indexes are unique, so the sort has put such
    // repeats side by side.
    batch.erase(std::unique(batch.begin(), batch.end()), batch.end());
    for (Component* c : batch) {
        if (c != nullptr) Refresh(*c);
    }
}

void World::OnComponentAdded(Component& component) {
    component.creationIndex_ = nextCreation_++;
    components_.push_back(&component);
    // Outside a construction scope, Awake and OnEnable can run before this returns.
    Refresh(component);
}

void World::OnActiveChanged(GameObject& object) {
    std::vector<GameObject*> tree;
    // The tree is gathered before any callback, since those may re-parent objects and change the
    // child lists.
    CollectTree(object, tree);
    for (GameObject* o : tree) {
        const bool inactive = !o->activeInHierarchy();
        for (const auto& c : o->components()) {
            // Deactivation ends routines for good: they do not resume on reactivation.
            if (inactive) context_.routines.StopAll(*c);
            Refresh(*c);
        }
    }
}

// Unlike deactivating the object, disabling a component does not stop its routines.
void World::OnEnabledChanged(Component& component) {
    Refresh(component);
}

void World::Refresh(Component& c) {
    const GameObject& object = *c.owner_;
    const bool shouldLive = object.activeInHierarchy() && c.enabled_ && !object.destroyPending_;
    if (c.live_ && !shouldLive) {
        c.live_ = false;
        c.OnDisable();
        return;
    }
    if (!object.activeInHierarchy() || object.destroyPending_) return;
    // Only waking is deferred; the OnDisable branch above runs at once even during construction.
    if (constructing()) {
        pendingRefresh_.push_back(&c);
        return;
    }
    // enabled_ is not tested here, so a disabled component on an active object still gets its one
    // Awake, while OnEnable waits until it is enabled.
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Awake may have switched its own object off.
    if (!c.live_ && c.enabled_ && object.activeInHierarchy() && !object.destroyPending_) {
        // Set before the callback, so an OnEnable that disables its own component gets a matching
        // OnDisable. The live_ test below then keeps its Start out of the queue.
        c.live_ = true;
        c.OnEnable();
        if (!c.started_ && !c.startQueued_ && c.live_) QueueStart(c);
    }
}

void World::QueueStart(Component& c) {
    c.startQueued_ = true;
    pendingStarts_.push_back(QueuedStart{&c, nextQueueIndex_++});
}

// With onlyEarlier, entries numbered from startBarrier_ upward stay queued: a barrier of 5 runs 0
// to 4. Otherwise starts queued by a running Start are reached in this same loop.
void World::RunPendingStarts(bool onlyEarlier) {
    // Start may queue more starts; index access survives the vector growing.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        const QueuedStart entry = pendingStarts_[i];
        if (entry.component == nullptr) continue;
        if (onlyEarlier && entry.queueIndex >= startBarrier_) continue;
        // The slot and the queued flag are cleared before Start is called, so the component can be
        // queued afresh if it is switched off first and enabled later.
        pendingStarts_[i].component = nullptr;
        Component& c = *entry.component;
        c.startQueued_ = false;
        // Switched off before its Start came: it starts when it is next enabled.
        if (!c.live_) continue;
        c.started_ = true;
        c.Start();
    }
    std::erase_if(pendingStarts_, [](const QueuedStart& q) { return q.component == nullptr; });
}

template <class Call>
void World::ForEachRunning(Call call) {
    // Components added during the pass wait for the next one. live_ is read at each turn, so a
    // component switched off by an earlier one is skipped at once.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->started_ && c->live_) call(*c);
    }
}

void World::RunFixedUpdate() {
    ForEachRunning([](Component& c) { c.FixedUpdate(); });
}

void World::RunUpdate() {
    ForEachRunning([](Component& c) { c.Update(); });
}

void World::RunLateUpdate() {
    ForEachRunning([](Component& c) { c.LateUpdate(); });
}

void World::ProcessDestroyed() {
    // OnDestroy may destroy more objects; those go in this same pass.
    while (!pendingDestroy_.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(pendingDestroy_);
        DestroyNow(batch);
    }
}

void World::CollectTree(GameObject& object, std::vector<GameObject*>& out) const {
    out.push_back(&object);
    for (Transform* child : object.transform().children()) CollectTree(child->gameObject(), out);
}

// Works in phases: the doomed components are all disabled before the first OnDestroy, so that
// callback finds none of them live, and the objects are released last.
void World::DestroyNow(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> doomed;
    for (GameObject* root : roots) {
        if (!root->freeing_) CollectTree(*root, doomed);
        for (std::size_t i = 0; i < doomed.size(); ++i) doomed[i]->freeing_ = true;
    }
    // Trees from DestroyAllExceptKept never went through Destroy, so they get the mark here. It
    // stops Refresh from waking them again during the callbacks.
    for (GameObject* o : doomed) o->destroyPending_ = true;
    for (GameObject* o : doomed) {
        for (const auto& c : o->components()) {
            if (c->live_) {
                c->live_ = false;
                c->OnDisable();
            }
        }
    }
    for (GameObject* o : doomed) {
        for (const auto& c : o->components()) {
            // A component whose Awake never ran gets no OnDestroy.
            if (c->awoken_) c->OnDestroy();
            context_.routines.Forget(*c);
        }
    }
    // Reads the owner through the component, so these lists must be purged while the objects still
    // exist.
    const auto freeing = [](const Component* c) { return c != nullptr && c->owner_->freeing_; };
    std::erase_if(components_, freeing);
    std::erase_if(pendingRefresh_, freeing);
    std::erase_if(pendingStarts_, [&](const QueuedStart& q) { return freeing(q.component); });
    std::erase_if(kept_, [](const GameObject* k) { return k->freeing_; });
    std::erase_if(pendingDestroy_, [](const GameObject* o) { return o->freeing_; });
    for (GameObject* root : roots) {
        Transform* parent = root->transform().parent();
        // Takes the root out of a surviving parent's child list, which would otherwise keep a
        // pointer to a freed transform.
        if (parent != nullptr && !parent->gameObject().freeing_)
            root->transform().SetParent(nullptr, false);
    }
    std::erase_if(objects_, [](const std::shared_ptr<GameObject>& o) { return o->freeing_; });
}

void World::DestroyAllExceptKept() {
    // Objects already queued go first, which also drops them from kept_ before it is consulted.
    ProcessDestroyed();
    std::vector<GameObject*> roots;
    for (const auto& o : objects_) {
        if (o->transform().parent() != nullptr) continue;
        if (std::find(kept_.begin(), kept_.end(), o.get()) != kept_.end()) continue;
        roots.push_back(o.get());
    }
    DestroyNow(roots);
}

void World::DestroyAll() {
    ProcessDestroyed();
    kept_.clear();
    DestroyAllExceptKept();
}

// Keeps the topmost ancestor, and with it the whole tree, since DestroyAllExceptKept examines only
// roots.
void World::KeepAcrossLoads(GameObject& object) {
    GameObject* root = &object;
    while (root->transform().parent() != nullptr) root = &root->transform().parent()->gameObject();
    if (std::find(kept_.begin(), kept_.end(), root) == kept_.end()) kept_.push_back(root);
}

}  // namespace engine
