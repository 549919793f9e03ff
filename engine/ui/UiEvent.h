#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/FieldValue.h"
#include "engine/core/Ref.h"

namespace engine {

/// A list of callbacks wired by a scene: a button's clicks, a hover script's events, a slider's
/// changes. Listeners run in the order they were added; one added or removed while the event
/// runs takes effect from its next run.
template <class... Args>
class UiEventOf {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }

    /// Calls `method` on `target` for as long as the target's object exists.
    template <class T>
    void AddListener(T& target, void (T::*method)(Args...)) {
        Ref<T> ref(target);
        listeners_.push_back([ref, method](Args... args) {
            if (T* t = ref.get()) (t->*method)(args...);
        });
    }

    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        const std::vector<Listener> snapshot = listeners_;
        for (const Listener& l : snapshot) {
            if (l) l(args...);
        }
    }

private:
    std::vector<Listener> listeners_;
};

using UiEvent = UiEventOf<>;

/// Events list as their number of listeners; scenes wire them in code, not through fields.
template <class... Args>
struct FieldTraits<UiEventOf<Args...>> {
    static FieldValue Get(const UiEventOf<Args...>& e) { return e.listenerCount(); }
    static bool Set(UiEventOf<Args...>& /*e*/, const FieldValue& /*in*/) { return false; }
};

}  // namespace engine
