#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"

namespace game {

/// On the first launch opens the options screen for one frame behind a hidden canvas, so the
/// screen's own start and update store the defaults of its controls.
class DefaultSettingsScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "DefaultSettingsScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;

    /// The options screen.
    engine::Ref<engine::GameObject> options;
    /// Hidden while the options write their values.
    engine::Ref<engine::Canvas> canvas;

private:
    engine::Routine CloseAfterThisFrame();
};

}  // namespace game
