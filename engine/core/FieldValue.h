#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;

/// A reference field's target: an object, and the component when the field names one.
struct ObjectLink {
    GameObject* object = nullptr;
    Component* component = nullptr;
    bool operator==(const ObjectLink&) const = default;
};

struct FieldValue;
struct FieldList {
    std::vector<FieldValue> items;
    bool operator==(const FieldList&) const;
};

/// The value of a listed field, as the dump, the console and scripts see it. Colours are Vec4.
struct FieldValue : std::variant<std::monostate, bool, int, float, std::string, Vec3, Vec4,
                                 ObjectLink, FieldList> {
    using variant::variant;
};

inline bool FieldList::operator==(const FieldList& other) const {
    return items == other.items;
}

/// How a field type converts to and from FieldValue. Specialise it for new field types.
/// Set returns false when the value does not fit the field.
template <class T, class Enable = void>
struct FieldTraits;

template <>
struct FieldTraits<bool> {
    static FieldValue Get(const bool& v) { return v; }
    static bool Set(bool& v, const FieldValue& in) {
        if (const auto* b = std::get_if<bool>(&in)) return v = *b, true;
        if (const auto* i = std::get_if<int>(&in)) return v = *i != 0, true;
        return false;
    }
};

template <>
struct FieldTraits<int> {
    static FieldValue Get(const int& v) { return v; }
    static bool Set(int& v, const FieldValue& in) {
        if (const auto* i = std::get_if<int>(&in)) return v = *i, true;
        if (const auto* f = std::get_if<float>(&in)) {
            // Out of range (or NaN) the cast below would be undefined.
            if (!(*f >= -2147483648.0f && *f < 2147483648.0f)) return false;
            if (*f != static_cast<float>(static_cast<int>(*f))) return false;
            return v = static_cast<int>(*f), true;
        }
        return false;
    }
};

template <>
struct FieldTraits<float> {
    static FieldValue Get(const float& v) { return v; }
    static bool Set(float& v, const FieldValue& in) {
        if (const auto* f = std::get_if<float>(&in)) return v = *f, true;
        if (const auto* i = std::get_if<int>(&in)) return v = static_cast<float>(*i), true;
        return false;
    }
};

template <>
struct FieldTraits<double> {
    static FieldValue Get(const double& v) { return static_cast<float>(v); }
    static bool Set(double& v, const FieldValue& in) {
        float f = 0.0f;
        if (!FieldTraits<float>::Set(f, in)) return false;
        v = f;
        return true;
    }
};

template <>
struct FieldTraits<std::string> {
    static FieldValue Get(const std::string& v) { return v; }
    static bool Set(std::string& v, const FieldValue& in) {
        if (const auto* s = std::get_if<std::string>(&in)) return v = *s, true;
        return false;
    }
};

template <>
struct FieldTraits<Vec3> {
    static FieldValue Get(const Vec3& v) { return v; }
    static bool Set(Vec3& v, const FieldValue& in) {
        if (const auto* p = std::get_if<Vec3>(&in)) return v = *p, true;
        return false;
    }
};

/// Two-component vectors (interface positions and sizes) are listed as Vec3 with z = 0.
template <>
struct FieldTraits<Vec2> {
    static FieldValue Get(const Vec2& v) { return Vec3(v, 0.0f); }
    static bool Set(Vec2& v, const FieldValue& in) {
        if (const auto* p = std::get_if<Vec3>(&in)) return v = Vec2(*p), true;
        return false;
    }
};

template <>
struct FieldTraits<Vec4> {
    static FieldValue Get(const Vec4& v) { return v; }
    static bool Set(Vec4& v, const FieldValue& in) {
        if (const auto* p = std::get_if<Vec4>(&in)) return v = *p, true;
        return false;
    }
};

/// Rotations are listed as Euler angles in degrees.
template <>
struct FieldTraits<Quat> {
    static FieldValue Get(const Quat& q) { return QuatToEuler(q); }
    static bool Set(Quat& q, const FieldValue& in) {
        if (const auto* p = std::get_if<Vec3>(&in)) return q = EulerToQuat(*p), true;
        return false;
    }
};

/// An enum that is a field names its values beside its declaration, found by argument-dependent
/// lookup (a hidden friend for an enum inside a class), so a script can never store a value
/// the enum does not have:
///     constexpr std::array<AudioGroup, 2> FieldEnumValues(AudioGroup) { return {...}; }
template <class E>
concept ListedEnum = std::is_enum_v<E> && requires(E e) {
    FieldEnumValues(e);
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static_assert(ListedEnum<E>, "an enum field lists its values with FieldEnumValues(E)");
    static FieldValue Get(const E& v) { return static_cast<int>(v); }
    static bool Set(E& v, const FieldValue& in) {
        int i = 0;
        if (!FieldTraits<int>::Set(i, in)) return false;
        for (const E value : FieldEnumValues(E{})) {
            if (static_cast<int>(value) == i) return v = value, true;
        }
        return false;
    }
};

template <class T>
struct FieldTraits<Ref<T>> {
    static FieldValue Get(const Ref<T>& r) {
        T* p = r.get();
        if (p == nullptr) return ObjectLink{};
        if constexpr (std::is_base_of_v<GameObject, T>) {
            return ObjectLink{p, nullptr};
        } else {
            return ObjectLink{&p->gameObject(), p};
        }
    }
    static bool Set(Ref<T>& r, const FieldValue& in) {
        const auto* link = std::get_if<ObjectLink>(&in);
        if (link == nullptr) return false;
        if (link->object == nullptr) return r.Reset(nullptr), true;
        if constexpr (std::is_base_of_v<GameObject, T>) {
            r.Reset(link->object);
            return true;
        } else {
            T* target = link->component != nullptr ? dynamic_cast<T*>(link->component)
                                                   : link->object->template GetComponent<T>();
            if (target == nullptr) return false;
            r.Reset(target);
            return true;
        }
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static FieldValue Get(const std::vector<T>& v) {
        FieldList list;
        list.items.reserve(v.size());
        for (const T& item : v) list.items.push_back(FieldTraits<T>::Get(item));
        return list;
    }
    static bool Set(std::vector<T>& v, const FieldValue& in) {
        const auto* list = std::get_if<FieldList>(&in);
        if (list == nullptr) return false;
        std::vector<T> out(list->items.size());
        for (std::size_t i = 0; i < out.size(); ++i) {
            if (!FieldTraits<T>::Set(out[i], list->items[i])) return false;
        }
        v = std::move(out);
        return true;
    }
};

template <class T, std::size_t N>
struct FieldTraits<std::array<T, N>> {
    static FieldValue Get(const std::array<T, N>& v) {
        FieldList list;
        for (const T& item : v) list.items.push_back(FieldTraits<T>::Get(item));
        return list;
    }
    static bool Set(std::array<T, N>& v, const FieldValue& in) {
        const auto* list = std::get_if<FieldList>(&in);
        if (list == nullptr || list->items.size() != N) return false;
        std::array<T, N> out{};
        for (std::size_t i = 0; i < N; ++i) {
            if (!FieldTraits<T>::Set(out[i], list->items[i])) return false;
        }
        v = out;
        return true;
    }
};

/// Assets shared by pointer (clips, sprites, materials) list as their name; they are set by
/// scenes, not by scripts. The asset type needs a `name` member.
template <class T>
struct FieldTraits<std::shared_ptr<T>> {
    static FieldValue Get(const std::shared_ptr<T>& p) {
        if (!p) return std::monostate{};
        return std::string(p->name);
    }
    static bool Set(std::shared_ptr<T>& /*p*/, const FieldValue& /*in*/) { return false; }
};

}  // namespace engine
