#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// A value in a range, set by dragging along it with the pointer or by the arrow keys while
/// selected. Its fill stretches and its handle moves to the value.
class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    friend constexpr std::array<Direction, 4> FieldEnumValues(Direction /*unused*/) {
        using enum Direction;
        return {LeftToRight, RightToLeft, BottomToTop, TopToBottom};
    }

    std::string_view TypeName() const override { return "Slider"; }
    void Inspect(Inspector& in) override;
    void UpdateVisuals() override;
    void OnPointerDown(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    /// Steps along its own axis: 1 with whole numbers, else a tenth of the range.
    bool OnMove(MoveDirection direction) override;

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    UiEventOf<float> onValueChanged;

    float value() const;
    /// Clamped to the range (and rounded with whole numbers); listeners hear a change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// The value as a fraction of the range [0..1].
    float normalizedValue() const;
    void SetNormalizedValue(float t);

private:
    float Clamp(float v) const;
    void Set(float v, bool sendCallback);
    bool horizontal() const {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    }
    bool reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }
    void PlaceAlongAxis(RectTransform& rect, float lo, float hi) const;
    void FollowPointer(Vec2 position);

    float value_ = 0.0f;
};

}  // namespace engine
