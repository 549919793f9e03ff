#pragma once

#include <memory>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"

namespace engine {

/// A weak handle to a game object or to one of its components. It reads as empty once the
/// object has been destroyed (freed at the end of the frame of its Destroy), never dangling.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): reads like a null pointer
    Ref(T* target) { Reset(target); }   // NOLINT(google-explicit-constructor)
    Ref(T& target) { Reset(&target); }  // NOLINT(google-explicit-constructor)

    void Reset(T* target) {
        ptr_ = target;
        owner_.reset();
        if (target == nullptr) return;
        if constexpr (std::is_base_of_v<GameObject, T>) {
            owner_ = target->weak_from_this();
        } else {
            owner_ = target->gameObject().weak_from_this();
        }
    }

    T* get() const { return owner_.expired() ? nullptr : ptr_; }
    /// Reaching through an empty handle is a bug: test it (`if (ref)`) first.
    T* operator->() const {
        T* target = get();
        ENGINE_ASSERT(target != nullptr, "a Ref is dereferenced only while its object lives");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

    /// The object this handle points into, or null once destroyed.
    GameObject* object() const {
        T* p = get();
        if (p == nullptr) return nullptr;
        if constexpr (std::is_base_of_v<GameObject, T>) {
            return p;
        } else {
            return &p->gameObject();
        }
    }

private:
    std::weak_ptr<GameObject> owner_;
    T* ptr_ = nullptr;
};

}  // namespace engine
