#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// Underlines a menu entry's label while it is hovered or selected.
class TextUnderliner : public engine::Component {
public:
    std::string_view TypeName() const override { return "TextUnderliner"; }
    void Inspect(engine::Inspector& in) override;

    void Underline();
    void Ununderline();

    engine::Ref<engine::Text> text;
};

}  // namespace game
