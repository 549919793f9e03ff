#pragma once

#include <cstddef>

#include "engine/core/Assert.h"

namespace engine {

/// A Context's slot for one service. Every slot of a running game holds one: the app gives the
/// real services, a test the ones it drives, and engine::NullServices (engine/services) a
/// working stand-in for the rest. Reaching an empty slot is a broken contract, never a silent
/// null, so no caller tests for presence.
template <class T>
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    Service& operator=(T* service) {
        service_ = service;
        return *this;
    }

    T& get() const {
        ENGINE_ASSERT(service_ != nullptr,
                      "every service of a Context is given before use (NullServices fills the "
                      "rest)");
        return *service_;
    }
    T* operator->() const { return &get(); }
    T& operator*() const { return get(); }
    // NOLINTNEXTLINE(google-explicit-constructor): reads like the pointer it replaces
    operator T*() const { return &get(); }

    /// Whether this slot holds `service` (a service leaving its slot empties it).
    bool operator==(const T* service) const { return service_ == service; }
    bool operator==(T* service) const { return service_ == service; }
    bool operator==(std::nullptr_t) const { return service_ == nullptr; }

    /// For whoever assembles a game: whether the slot is still to fill.
    bool empty() const { return service_ == nullptr; }

private:
    T* service_ = nullptr;
};

}  // namespace engine
