/*
 * A test component that exposes its fields and operations by name through Inspect, so that scripts
 * can read, set and call them. The operations work on the same members that Inspect registers, so
 * a test can see the effect of a call either through a path or directly on the object.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "TextLabel.h"
#include "engine/core/Context.h"
#include "engine/core/Inspector.h"
#include "engine/core/Ref.h"

namespace automation_test {

/// A component with a field of every kind and a few operations, as scripts see the game's.
class ProbeScript : public engine::Component {
public:
    enum class Mood { Calm, Angry = 3 };
    // Lists the values a script may give mood. The enumerators are 0 and 3, so a number between
    // them, such as 1, can be told apart and refused.
    friend constexpr std::array<Mood, 2> FieldEnumValues(Mood /*unused*/) {
        return {Mood::Calm, Mood::Angry};
    }

    std::string_view TypeName() const override { return "ProbeScript"; }

    // The order here shows in error messages, which list the fields from flag, count and the
    // operations from Add, Twice.
    void Inspect(engine::Inspector& in) override {
        in.Field("flag", flag);
        in.Field("count", count);
        in.Field("speed", speed);
        in.Field("title", title);
        in.Field("home", home);
        in.Field("tint", tint);
        in.Field("label", label);
        in.Field("target", target);
        in.Field("slots", slots);
        in.Field("mood", mood);
        in.ReadOnly("updates", updates);
        in.Operation("Add", this, &ProbeScript::Add);
        in.Operation("Twice", this, &ProbeScript::Twice);
        in.Operation("Rename", this, &ProbeScript::Rename);
        in.Operation("Hear", this, &ProbeScript::Hear);
        in.Operation("DestroySelf", this, &ProbeScript::DestroySelf);
        in.Operation("Roll", this, &ProbeScript::Roll);
    }

    void Update() override { ++updates; }

    void Add(int n) { count += n; }
    float Twice(float x) { return 2.0f * x; }
    void Rename(std::string name) { title = std::move(name); }
    // Replaces count, where Add adds to it.
    void Hear(engine::Vec3 where, int priority) {
        home = where;
        count = priority;
    }
    void DestroySelf() { context().world.Destroy(gameObject()); }
    /// Draws from the game's generator, so a replay shows whether the seed came along.
    void Roll() { speed = context().random.Range(0.0f, 100.0f); }

    bool flag = false;
    int count = 0;
    float speed = 1.5f;
    std::string title;
    engine::Vec3 home{0.0f};
    engine::Vec4 tint{1.0f, 0.5f, 0.25f, 1.0f};
    engine::Ref<TextLabel> label;
    engine::Ref<engine::GameObject> target;
    std::vector<int> slots{0, 0, 0};
    Mood mood = Mood::Calm;
    int updates = 0;
};

}  // namespace automation_test
