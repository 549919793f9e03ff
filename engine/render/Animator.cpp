/*
 * Plays an animator controller as a state machine with one clock. Each advance adds scaled time to
 * time_, takes at most one transition, then writes the pose: a sprite frame to the renderer and
 * curve values to components found by path and type name. Trigger and bool setters only record
 * parameters for the next advance, whereas Play switches and poses at once. Enabling and disabling
 * both go back to the entry state. Warnings pass through reported_, so a problem that recurs every
 * frame is logged once per animator.
 */
#include "engine/render/Animator.h"

#include <cmath>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

// Keys must be in increasing time, as the first key at or after t ends the search. Keys (0, 0) and
// (2, 10) give 2.5 at t = 0.5. Two keys at the same time make a step: the earlier value holds at
// that instant, the later one just after it.
float Sample(const std::vector<Vec2>& keys, float t) {
    if (keys.empty()) return 0.0f;
    if (t <= keys.front().x) return keys.front().y;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].x) {
            const Vec2 a = keys[i - 1], b = keys[i];
            const float span = b.x - a.x;
            return span > 0.0f ? a.y + (b.y - a.y) * (t - a.x) / span : b.y;
        }
    }
    return keys.back().y;
}

/// Writes one float, or one channel of a vector field, through a component's Inspect list.
class FieldWriter : public Inspector {
public:
    // "color.a" splits into the name "color" and channel 3; a field without a dot keeps channel -1
    // and is written as a whole float. name_ is a view into the caller's string, so that string
    // must outlive the writer.
    FieldWriter(std::string_view field, float value) : value_(value) {
        const auto dot = field.find('.');
        name_ = field.substr(0, dot);
        if (dot != std::string_view::npos && dot + 1 < field.size())
            channel_ = Channel(field[dot + 1]);
    }
    bool written() const { return written_; }

protected:
    void OnField(std::string_view name, const FieldAccess& field) override {
        if (written_ || name != name_) return;
        // A channel write reads the whole vector, changes one element and sets it back, so the
        // other channels keep their values. Channel 3 on a Vec3 matches neither branch and leaves
        // written_ false, which ApplyPose reports.
        FieldValue v = field.Get();
        if (channel_ < 0) {
            written_ = field.Set(FieldValue(value_));
        } else if (auto* v3 = std::get_if<Vec3>(&v); v3 != nullptr && channel_ < 3) {
            (*v3)[channel_] = value_;
            written_ = field.Set(v);
        } else if (auto* v4 = std::get_if<Vec4>(&v)) {
            (*v4)[channel_] = value_;
            written_ = field.Set(v);
        }
    }

private:
    static int Channel(char c) {
        switch (c) {
            case 'x':
            case 'r':
                return 0;
            case 'y':
            case 'g':
                return 1;
            case 'z':
            case 'b':
                return 2;
            case 'w':
            case 'a':
                return 3;
            default:
                return -1;
        }
    }

    std::string_view name_;
    int channel_ = -1;
    float value_;
    bool written_ = false;
};

}  // namespace

void Animator::Inspect(Inspector& in) {
    in.ReadOnly("controller", controller);
    in.Field("target", target);
    in.Field("speed", speed);
    in.Field("updateMode", updateMode);
    in.Computed("currentState", [this] { return FieldValue(currentStateName()); });
    in.Computed("currentStateLength", [this] { return FieldValue(currentStateLength()); });
    in.Operation("SetTrigger", this, &Animator::SetTrigger);
    in.Operation("ResetTrigger", this, &Animator::ResetTrigger);
    in.Operation("SetBool", this, &Animator::SetBool);
    in.Operation("Play", this, &Animator::Play);
}

// Posing here shows the entry state at time 0 without waiting for the first LateUpdate.
void Animator::OnEnable() {
    Reset();
    ApplyPose();
}

void Animator::OnDisable() {
    Reset();
}

// The clearing comes before the controller test, so an animator without a controller keeps no old
// state. An entry name that matches nothing falls back to the first state, and a controller
// without states leaves state_ null. state_ points into the controller's own vector, which must
// stay unchanged while that state is current.
void Animator::Reset() {
    triggers_.clear();
    bools_.clear();
    state_ = nullptr;
    time_ = 0.0f;
    if (!controller) return;
    for (const auto& [name, value] : controller->bools) bools_[name] = value;
    const AnimatorState* entry =
        controller->entryState.empty() ? nullptr : controller->FindState(controller->entryState);
    if (entry == nullptr && !controller->states.empty()) entry = &controller->states.front();
    state_ = entry;
}

void Animator::LateUpdate() {
    const Time& time = context().time;
    Advance(updateMode == AnimatorUpdateMode::Normal ? time.deltaTime() : time.unscaledDeltaTime());
}

void Animator::Advance(float seconds) {
    if (!controller) return;
    // Picks up a controller assigned after OnEnable, when there was nothing to enter yet.
    if (state_ == nullptr) Reset();
    if (state_ == nullptr) return;
    time_ += seconds * speed * state_->speed;
    TryTransition();
    ApplyPose();
}

bool Animator::Conditions(const AnimatorTransition& t) const {
    // The conditional yields true on a mismatch: a named source must be the current state, while
    // an empty one excludes only the target, which would otherwise restart itself on each advance.
    if (!t.from.empty() ? t.from != state_->name : t.to == state_->name) return false;
    if (!t.trigger.empty() && !triggers_.contains(t.trigger)) return false;
    for (const auto& [name, value] : t.bools) {
        const auto it = bools_.find(name);
        if (it == bools_.end() || it->second != value) return false;
    }
    if (t.hasExitTime) {
        const float length = StateLength(*state_);
        // time_ is not wrapped by looping, so an exit time of 2.5 on a 1 s loop waits for two and
        // a half rounds. A state of zero length passes at once.
        if (length > 0.0f && time_ < t.exitTime * length) return false;
    }
    return true;
}

bool Animator::TryTransition() {
    // List order is priority: the first transition that holds and has an existing target wins. One
    // with a missing target is skipped and its trigger stays set. Triggers that the winner does
    // not name also remain for later advances.
    for (const AnimatorTransition& t : controller->transitions) {
        if (!Conditions(t)) continue;
        const AnimatorState* next = controller->FindState(t.to);
        if (next == nullptr) {
            if (reported_.insert("state:" + t.to).second) {
                context().log.Warning("animator on \"" + gameObject().name + "\": no state \"" +
                                      t.to + "\"");
            }
            continue;
        }
        if (!t.trigger.empty()) triggers_.erase(t.trigger);
        // The state being left shows where it got to, so a once-through curve ends on its
        // last value even when the frame overshoots it.
        ApplyPose();
        // Time beyond the old state's end is not carried over; the new state starts at 0 and
        // Advance poses it in the same frame.
        Enter(next);
        return true;
    }
    return false;
}

void Animator::Enter(const AnimatorState* state) {
    state_ = state;
    time_ = 0.0f;
}

// Without an override the longer of the two parts counts: 6 frames at 12 per second last 0.5 s,
// but a curve whose last key is at 0.8 makes the state 0.8 s long.
float Animator::StateLength(const AnimatorState& s) const {
    if (s.length > 0.0f) return s.length;
    float length = 0.0f;
    if (!s.frames.empty() && s.frameRate > 0.0f)
        length = static_cast<float>(s.frames.size()) / s.frameRate;
    for (const AnimatorCurve& c : s.curves) {
        if (!c.keys.empty()) length = std::max(length, c.keys.back().x);
    }
    return length;
}

SpriteRenderer* Animator::Target() {
    if (SpriteRenderer* t = target.get()) return t;
    SpriteRenderer* found = gameObject().GetComponentInChildren<SpriteRenderer>(true);
    // Stores the result in the public field, so the search is not repeated while the reference
    // holds.
    if (found != nullptr) target.Reset(found);
    return found;
}

void Animator::ApplyPose() {
    if (state_ == nullptr) return;
    const float length = StateLength(*state_);
    float t = time_;
    // At length 0.5 and time 1.2, a loop shows 0.2 while a once-through state stays at 0.5.
    // Negative time, from a negative speed, shows a loop's start.
    if (length > 0.0f)
        t = state_->loop ? std::fmod(std::max(t, 0.0f), length) : std::min(t, length);
    if (!state_->frames.empty()) {
        const auto count = static_cast<long>(state_->frames.size());
        long index = static_cast<long>(std::floor(t * state_->frameRate));
        // The clamp is needed at the end of a once-through state: 0.5 s at 12 per second gives
        // index 6, one past the last of 6 frames. It also holds the last frame when the length
        // outlasts the frames.
        index = std::clamp(index, 0L, count - 1);
        if (SpriteRenderer* renderer = Target())
            renderer->sprite = state_->frames[static_cast<std::size_t>(index)];
    }
    for (const AnimatorCurve& curve : state_->curves) {
        Transform* holder = curve.path.empty() ? &transform() : transform().Find(curve.path);
        bool written = false;
        if (holder != nullptr) {
            for (const auto& component : holder->gameObject().components()) {
                if (component->TypeName() != curve.component) continue;
                FieldWriter writer(curve.field, Sample(curve.keys, t));
                component->Inspect(writer);
                written = writer.written();
                // Only the first component of that type on the object is tried, even if the write
                // fails.
                break;
            }
        }
        // A missing child, a missing component and a refused write all end here.
        if (!written &&
            reported_.insert("curve:" + curve.path + ":" + curve.component + "." + curve.field)
                .second) {
            context().log.Warning("animator on \"" + gameObject().name + "\": no float field " +
                                  curve.component + "." + curve.field + " at \"" + curve.path +
                                  "\"");
        }
    }
}

// The prefixes keep a trigger and a bool of the same name apart in reported_, so each gets its own
// warning.
bool Animator::Knows(const std::string& name, bool trigger) const {
    bool known = false;
    if (controller) {
        if (trigger) {
            known = std::find(controller->triggers.begin(), controller->triggers.end(), name) !=
                    controller->triggers.end();
        } else {
            for (const auto& [n, v] : controller->bools) known = known || n == name;
        }
    }
    if (!known && reported_.insert(std::string(trigger ? "trigger:" : "bool:") + name).second) {
        context().log.Warning("animator on \"" + gameObject().name + "\": no " +
                              (trigger ? "trigger" : "bool") + " named \"" + name + "\"");
    }
    return known;
}

void Animator::SetTrigger(const std::string& name) {
    if (!gameObject().activeInHierarchy() || !Knows(name, true)) return;
    // The trigger stays set until a transition uses it, ResetTrigger removes it or the animator
    // resets. Setting it twice before then counts once.
    triggers_.insert(name);
}

void Animator::ResetTrigger(const std::string& name) {
    if (!gameObject().activeInHierarchy() || !Knows(name, true)) return;
    triggers_.erase(name);
}

void Animator::SetBool(const std::string& name, bool value) {
    if (!gameObject().activeInHierarchy() || !Knows(name, false)) return;
    bools_[name] = value;
}

bool Animator::GetBool(const std::string& name) const {
    if (!gameObject().activeInHierarchy()) return false;
    const auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::Play(const std::string& stateName) {
    if (!gameObject().activeInHierarchy() || !controller) return;
    if (const AnimatorState* s = controller->FindState(stateName)) {
        // Entering the current state again restarts it. Parameters are left alone, so a pending
        // trigger can still move the animator on at the next advance.
        Enter(s);
        ApplyPose();
    } else if (reported_.insert("state:" + stateName).second) {
        context().log.Warning("animator on \"" + gameObject().name + "\": no state \"" + stateName +
                              "\"");
    }
}

const std::string& Animator::currentStateName() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kNone;
    return state_ != nullptr ? state_->name : kNone;
}

float Animator::currentStateLength() const {
    if (state_ == nullptr) return 0.0f;
    // A 1 s state at speed 2 takes 0.5 s. The sign is dropped so the length is never negative, and
    // a speed of 0 reports the unscaled length instead of dividing by it.
    const float rate = std::abs(speed * state_->speed);
    return rate > 0.0f ? StateLength(*state_) / rate : StateLength(*state_);
}

float Animator::normalizedTime() const {
    if (state_ == nullptr) return 0.0f;
    const float length = StateLength(*state_);
    // Not wrapped or capped: 1.2 s into a 0.5 s state reads 2.4.
    return length > 0.0f ? time_ / length : 0.0f;
}

}  // namespace engine
