/*
 * Maps pointer positions and direction keys to a number, and that number to the anchors of a fill
 * and a handle. Input ends in Set, which limits the value, stores it and tells listeners;
 * UpdateVisuals then reads it back as a fraction of the range. The limits are plain fields that
 * can change at any time, so value() limits the stored number again on each read.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Slider::Inspect(Inspector& in) {
    InspectSelectable(in);
    in.Field("fillRect", fillRect);
    in.Field("handleRect", handleRect);
    in.Field("direction", direction);
    in.Field("minValue", minValue);
    in.Field("maxValue", maxValue);
    in.Field("wholeNumbers", wholeNumbers);
    // Goes through SetValue, so a written value is limited and listeners hear a change; one that
    // does not convert to float leaves the slider as it was.
    in.Computed(
        "value", [this] { return FieldValue{value()}; },
        [this](const FieldValue& v) {
            float f = 0.0f;
            if (!FieldTraits<float>::Set(f, v)) return false;
            SetValue(f);
            return true;
        });
    in.Field("onValueChanged", onValueChanged);
}

float Slider::Clamp(float v) const {
    // NaN would pass through std::clamp unchanged, so it is replaced first; infinities become
    // minValue as well.
    if (!std::isfinite(v)) v = minValue;
    // Sorted because std::clamp needs lo <= hi, while minValue may be above maxValue.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::value() const {
    return Clamp(value_);
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool sendCallback) {
    // Compares limited values: if 8 is stored and maxValue drops to 5, a later SetValue(5) invokes
    // nothing.
    const float before = value();
    value_ = Clamp(v);
    if (value_ != before && sendCallback) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    // Holds for a descending range too: from 10 to 0, the value 8 gives -2 / -10 = 0.2.
    return std::clamp((value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::PlaceAlongAxis(RectTransform& rect, float lo, float hi) const {
    const int axis = horizontal() ? 0 : 1;
    rect.anchorMin[axis] = lo;
    rect.anchorMax[axis] = hi;
}

void Slider::UpdateVisuals() {
    Selectable::UpdateVisuals();
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        reversed() ? PlaceAlongAxis(*fill, 1.0f - t, 1.0f) : PlaceAlongAxis(*fill, 0.0f, t);
    }
    if (RectTransform* handle = handleRect.get()) {
        const float at = reversed() ? 1.0f - t : t;
        PlaceAlongAxis(*handle, at, at);
    }
}

void Slider::OnPointerDown(Vec2 position) {
    Selectable::OnPointerDown(position);
    if (IsInteractable()) FollowPointer(position);
}

void Slider::OnDrag(Vec2 position) {
    if (IsInteractable()) FollowPointer(position);
}

void Slider::FollowPointer(Vec2 position) {
    // The track is the area the handle (or the fill) slides in.
    GameObject* track = &gameObject();
    if (RectTransform* h = handleRect.get()) {
        if (Transform* p = h->transform().parent()) track = &p->gameObject();
    } else if (RectTransform* f = fillRect.get()) {
        if (Transform* p = f->transform().parent()) track = &p->gameObject();
    }
    const auto rect = ui().ScreenRect(*track);
    // Keeps the value when the track has no place on screen or no area to divide by.
    if (!rect || rect->width <= 0.0f || rect->height <= 0.0f) return;
    // Screen y grows downward, so a vertical track measures from its bottom: bottom 300, height
    // 100 and a pointer at 275 give 0.25.
    float t = horizontal() ? (position.x - rect->x) / rect->width
                           : (rect->bottom() - position.y) / rect->height;
    if (reversed()) t = 1.0f - t;
    SetNormalizedValue(t);
}

bool Slider::OnMove(MoveDirection direction) {
    const bool alongX = direction == MoveDirection::Left || direction == MoveDirection::Right;
    if (!IsInteractable() || alongX != horizontal()) return false;
    const float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
    const bool more = direction == MoveDirection::Right || direction == MoveDirection::Up;
    // Right lowers the value of a RightToLeft slider, which still moves its handle to the right.
    const float sign = (more ? 1.0f : -1.0f) * (reversed() ? -1.0f : 1.0f);
    SetValue(value() + sign * step);
    return true;
}

}  // namespace engine
