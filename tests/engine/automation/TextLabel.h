#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Inspector.h"

namespace automation_test {

/// Stands in for the interface's label, which scripts reach as OBJECT/Text.text.
class TextLabel : public engine::Component {
public:
    std::string_view TypeName() const override { return "Text"; }
    void Inspect(engine::Inspector& in) override { in.Field("text", text); }

    std::string text;
};

}  // namespace automation_test
