#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// Where an interface element sits in its parent, in canvas units (1280x720 reference pixels
/// on a reference screen), y up. Anchors are fractions of the parent's rectangle; the pivot is
/// a fraction of the element's own; `anchoredPosition` is the pivot's offset from the anchor
/// point; `sizeDelta` is the size beyond the anchors' spread.
///
/// The object's Transform mirrors the pivot's place relative to the parent's pivot (its local
/// position), and moving that Transform moves the element at the next layout pass. Parent
/// interface objects with SetParent(parent, false) so the local position stays meaningful.
class RectTransform : public Component {
public:
    std::string_view TypeName() const override { return "RectTransform"; }
    void Inspect(Inspector& in) override;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};

    /// The pivot relative to the parent's pivot [canvas units]; see the class comment.
    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 p);
    /// Size from the last layout pass [canvas units].
    Vec2 rectSize() const { return rectSize_; }

    /// Stretches over the whole parent.
    void StretchToParent();
    /// Anchored at one point of the parent, e.g. (1, 1) for the top-right corner.
    void AnchorAt(Vec2 anchor, Vec2 position, Vec2 size);

    /// Layout: the anchors' reference point for the pivot, relative to the parent's pivot. Adopts
    /// a local position set on the Transform since the last pass; returns the pivot's place.
    Vec2 PlaceInParent(Vec2 anchorReference);
    void SetRectSize(Vec2 size) { rectSize_ = size; }

private:
    std::optional<Vec3> synced_;
    Vec2 rectSize_{0.0f};
};

}  // namespace engine
