#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/core/FieldValue.h"

namespace engine {

/// A listed field, type-erased without allocation: read it, or write it from a FieldValue.
class FieldAccess {
public:
    template <class T>
    static FieldAccess Of(T& value) {
        FieldAccess a;
        a.target_ = &value;
        a.get_ = [](void* t) { return FieldTraits<T>::Get(*static_cast<T*>(t)); };
        a.set_ = [](void* t, const FieldValue& v) { return FieldTraits<T>::Set(*static_cast<T*>(t), v); };
        return a;
    }
    template <class T>
    static FieldAccess ReadOnly(const T& value) {
        FieldAccess a;
        a.target_ = const_cast<T*>(&value);  // NOLINT: never written through, set_ is null
        a.get_ = [](void* t) { return FieldTraits<T>::Get(*static_cast<const T*>(t)); };
        return a;
    }
    /// A computed field (an accessor pair rather than a member).
    static FieldAccess Computed(std::function<FieldValue()> get, std::function<bool(const FieldValue&)> set = {});

    FieldValue Get() const { return computedGet_ ? computedGet_() : get_(target_); }
    /// False when the field is read-only or the value does not fit.
    bool Set(const FieldValue& v) const {
        if (computedGet_) return computedSet_ ? computedSet_(v) : false;
        return set_ != nullptr && set_(target_, v);
    }
    bool writable() const { return computedGet_ ? static_cast<bool>(computedSet_) : set_ != nullptr; }

private:
    void* target_ = nullptr;
    FieldValue (*get_)(void*) = nullptr;
    bool (*set_)(void*, const FieldValue&) = nullptr;
    std::function<FieldValue()> computedGet_;
    std::function<bool(const FieldValue&)> computedSet_;
};

/// An operation a component offers to scripts and the console.
struct OperationAccess {
    std::size_t arity = 0;
    /// Runs the operation; empty when an argument does not fit. Void operations return monostate.
    std::function<std::optional<FieldValue>(std::span<const FieldValue>)> invoke;
};

/// The one visitor over a component's listed fields and operations.
class Inspector {
public:
    virtual ~Inspector() = default;

    template <class T>
    void Field(std::string_view name, T& value) {
        OnField(name, FieldAccess::Of(value));
    }
    template <class T>
    void ReadOnly(std::string_view name, const T& value) {
        OnField(name, FieldAccess::ReadOnly(value));
    }
    void Computed(std::string_view name, std::function<FieldValue()> get,
                  std::function<bool(const FieldValue&)> set = {}) {
        OnField(name, FieldAccess::Computed(std::move(get), std::move(set)));
    }

    template <class Self, class R, class... Args>
    void Operation(std::string_view name, Self* self, R (Self::*method)(Args...)) {
        if (!wantsOperations()) return;
        OperationAccess op;
        op.arity = sizeof...(Args);
        op.invoke = [self, method](std::span<const FieldValue> args) -> std::optional<FieldValue> {
            if (args.size() != sizeof...(Args)) return std::nullopt;
            return CallWith<R, Args...>(self, method, args, std::index_sequence_for<Args...>{});
        };
        OnOperation(name, op);
    }

    /// Whether this visitor looks at operations (building them costs an allocation).
    virtual bool wantsOperations() const { return false; }

protected:
    virtual void OnField(std::string_view name, const FieldAccess& field) = 0;
    virtual void OnOperation(std::string_view /*name*/, const OperationAccess& /*op*/) {}

private:
    template <class R, class... Args, class Self, std::size_t... I>
    static std::optional<FieldValue> CallWith(Self* self, R (Self::*method)(Args...),
                                              [[maybe_unused]] std::span<const FieldValue> args,
                                              std::index_sequence<I...>) {
        std::tuple<std::decay_t<Args>...> values;
        const bool fits = (FieldTraits<std::decay_t<Args>>::Set(std::get<I>(values), args[I]) && ...);
        if (!fits) return std::nullopt;
        if constexpr (std::is_void_v<R>) {
            (self->*method)(std::get<I>(values)...);
            return FieldValue{};
        } else {
            return FieldTraits<std::decay_t<R>>::Get((self->*method)(std::get<I>(values)...));
        }
    }
};

inline FieldAccess FieldAccess::Computed(std::function<FieldValue()> get,
                                         std::function<bool(const FieldValue&)> set) {
    FieldAccess a;
    a.computedGet_ = std::move(get);
    a.computedSet_ = std::move(set);
    return a;
}

}  // namespace engine
