/*
 * Holds an element's anchors and offsets and keeps them in step with the object's Transform.
 * PlaceInParent does this in both directions on each layout pass, with synced_ as the last
 * position it agreed on.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"

namespace engine {

void RectTransform::Inspect(Inspector& in) {
    in.Field("anchorMin", anchorMin);
    in.Field("anchorMax", anchorMax);
    in.Field("pivot", pivot);
    in.Field("anchoredPosition", anchoredPosition);
    in.Field("sizeDelta", sizeDelta);
    in.Computed(
        "localPosition", [this] { return FieldValue{localPosition()}; },
        [this](const FieldValue& v) {
            if (const auto* p = std::get_if<Vec3>(&v)) return SetLocalPosition(*p), true;
            return false;
        });
}

Vec3 RectTransform::localPosition() const {
    return gameObject().transform().localPosition();
}

void RectTransform::SetLocalPosition(Vec3 p) {
    gameObject().transform().SetLocalPosition(p);
}

void RectTransform::StretchToParent() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = {0.0f, 0.0f};
    sizeDelta = {0.0f, 0.0f};
}

void RectTransform::AnchorAt(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchor;
    anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

Vec2 RectTransform::PlaceInParent(Vec2 anchorReference) {
    Transform& t = gameObject().transform();
    const Vec3 local = t.localPosition();
    // Before the first pass, a Transform moved away from the origin was placed on purpose.
    const bool moved = synced_ ? local != *synced_ : (local.x != 0.0f || local.y != 0.0f);
    if (moved) anchoredPosition = Vec2(local) - anchorReference;
    const Vec2 pivotPlace = anchorReference + anchoredPosition;
    // Layout decides x and y only; z stays as the Transform has it.
    const Vec3 wanted(pivotPlace, local.z);
    if (wanted != local) t.SetLocalPosition(wanted);
    synced_ = wanted;
    return pivotPlace;
}

}  // namespace engine
